#include "core/games/Generer.hpp"

#include <algorithm>
#include <bit>

namespace ryx::games {

const char* const kTropPeuDeNumeros =
    "Il faut au moins six numéros différents pour faire une grille : sélectionnez d'autres numéros.";
const char* const kGenerationAbandonnee =
    "Aucune grille de cette sélection ne passe les tests d'équilibre : la génération est arrêtée.";

bool TestParite(const Grille& g) {
  int pairs = 0;
  for (int n : g) pairs += (n % 2 == 0);
  return pairs >= 2 && pairs <= 4;
}

bool TestSomme(const Grille& g) {
  const int somme = g[0] + g[1] + g[2] + g[3] + g[4] + g[5];
  return somme >= 123 && somme <= 183;
}

bool TestEcart(const Grille& g) {
  unsigned tenus = 0;
  for (int n : g) tenus |= 1u << (n / 10);
  return tenus != 0x1Fu;
}

bool TestVoisin(const Grille& g, const Sel& sel) {
  for (int i = 1; i <= 5 && i < sel.NbSel; ++i) {
    const int voisin = sel.n[static_cast<std::size_t>(i)];
    const int x = g[static_cast<std::size_t>(i - 1)];
    if (x == voisin + 1 || x == voisin - 1) return true;
  }
  return false;
}

bool PasseTests(const Grille& g, const Sel& sel) {
  // The neighbour test first: it turns away most grids of a usual selection.
  return TestVoisin(g, sel) && TestSomme(g) && TestParite(g) && TestEcart(g);
}

TestsEquilibre::TestsEquilibre(const Sel& sel) {
  for (int i = 1; i <= 5 && i < sel.NbSel; ++i) {
    const int voisin = sel.n[static_cast<std::size_t>(i)];
    // Numbers are 1..49, so voisin - 1 >= 0 and voisin + 1 <= 50 both have a bit.
    voisins_[static_cast<std::size_t>(i - 1)] = (std::uint64_t{1} << (voisin - 1)) | (std::uint64_t{1} << (voisin + 1));
  }
}

namespace {

// The attempts, about 290 a grid from a usual 25-number selection: compiled a second time for
// processors with a bit-count instruction, chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RYX_CLONES [[gnu::target_clones("popcnt", "default")]]
#else
#define RYX_CLONES
#endif
RYX_CLONES void Grilles(Generation& r, TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre,
                        std::uint64_t pris, int places) {
  const TestsEquilibre tests(sel);
  SuiteTirages tirages(sel, hasard.etat);
  while (r.grilles < nombre) {
    bool faite = false;
    for (int essai = 0; essai < kMaxEssais && !faite; ++essai) {
      const std::uint64_t grille = tirages.Six(pris, places);
      if (tests.Passe(grille)) {
        Grille g{};
        std::uint64_t reste = grille;
        for (auto& x : g) {
          x = std::countr_zero(reste);
          reste &= reste - 1;
        }
        PoseGrille(jeu[static_cast<std::size_t>(r.grilles)], date, g);
        faite = true;
      }
    }
    if (!faite) {
      r.etat = Generation::Etat::Abandon;
      break;
    }
    ++r.grilles;
  }
  hasard.etat = tirages.Etat();
}

}  // namespace

Generation Generer(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre,
                   const std::array<int, 3>& favoris) {
  Generation r;
  if (NombresDisponibles(sel, favoris) < 6) {
    r.etat = Generation::Etat::TropPeu;
    return r;
  }
  Grille depart{};
  int places = 0;
  for (int f : favoris)
    if (f >= 1 && f <= 49 && std::find(depart.begin(), depart.begin() + places, f) == depart.begin() + places)
      depart[static_cast<std::size_t>(places++)] = f;
  std::uint64_t pris = 0;
  for (int i = 0; i < places; ++i) pris |= std::uint64_t{1} << depart[static_cast<std::size_t>(i)];
  Grilles(r, jeu, sel, hasard, date, std::clamp(nombre, 0, static_cast<int>(kMaxGrilles)), pris, places);
  return r;
}

}  // namespace ryx::games

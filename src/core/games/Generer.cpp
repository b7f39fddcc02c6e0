/*
 * Builds a game's grids. Generer checks that enough numbers are available, turns the favourites
 * into a starting bit mask, then hands off to Grilles for 5 or 6 numbers. Grilles draws
 * completions from a SuiteTirages and keeps those that TestsEquilibre passes. The tests on a
 * Grille (parity, sum, tens groups, neighbours) apply the same rules to a sorted array. Grilles
 * reads the generator's state once at its start and writes it back at its end, so later users of
 * Hasard continue the same sequence.
 */
#include "core/games/Generer.hpp"

#include <algorithm>
#include <bit>

#include "core/games/Popcnt.hpp"

namespace ryx::games {

std::string TropPeuDeNumeros(const Regles& r) {
  return std::string("Il faut au moins ") + (r.numeros == 6 ? "six" : "cinq") +
         " numéros différents pour faire une grille : sélectionnez d'autres numéros.";
}
const char* const kGenerationAbandonnee =
    "Aucune grille de cette sélection ne passe les tests d'équilibre : la génération est arrêtée.";

bool TestParite(const Grille& g, const Regles& r) {
  int pairs = 0;
  for (int i = 0; i < r.numeros; ++i) pairs += (g[static_cast<std::size_t>(i)] % 2 == 0);
  return pairs >= r.equilibre.pairsMin && pairs <= r.equilibre.pairsMax;
}

bool TestSomme(const Grille& g, const Regles& r) {
  int somme = 0;
  for (int i = 0; i < r.numeros; ++i) somme += g[static_cast<std::size_t>(i)];
  return somme >= r.equilibre.sommeMin && somme <= r.equilibre.sommeMax;
}

bool TestEcart(const Grille& g, const Regles& r) {
  unsigned tenus = 0;
  // n / 10 maps 1..49 to tens groups 0..4, so 0x1F means all five groups are held and the test
  // fails. For example, 3, 12, 25, 31, 40, 44 sets bits 0 to 4.
  for (int i = 0; i < r.numeros; ++i) tenus |= 1u << (g[static_cast<std::size_t>(i)] / 10);
  return tenus != 0x1Fu;
}

bool TestVoisin(const Grille& g, const Sel& sel, const Regles& r) {
  // Grid position i - 1 is paired with selection entry i, stopping at whichever list ends first; a
  // one-number selection never matches.
  for (int i = 1; i < r.numeros && i < sel.NbSel; ++i) {
    const int voisin = sel.n[static_cast<std::size_t>(i)];
    const int x = g[static_cast<std::size_t>(i - 1)];
    if (x == voisin + 1 || x == voisin - 1) return true;
  }
  return false;
}

bool PasseTests(const Grille& g, const Sel& sel, const Regles& r) {
  // The neighbour test first: it turns away most grids of a usual selection.
  return TestVoisin(g, sel, r) && TestSomme(g, r) && TestParite(g, r) && TestEcart(g, r);
}

namespace {

// The attempts, about 290 a grid from a usual 25-number selection.
template <int K>
RYX_CLONES void Grilles(Generation& r, TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre,
                        std::uint64_t pris, int places, const Equilibre& equilibre) {
  const TestsEquilibre<K> tests(sel, equilibre);
  SuiteTirages tirages(sel, hasard.etat);
  // Each grid gets up to kMaxEssais attempts. On failure the state becomes Abandon and r.grilles
  // keeps the count already written.
  while (r.grilles < nombre) {
    bool faite = false;
    for (int essai = 0; essai < kMaxEssais && !faite; ++essai) {
      const std::uint64_t grille = tirages.Complete<K>(pris, places);
      if (tests.Passe(grille)) {
        PoseGrille(jeu[static_cast<std::size_t>(r.grilles)], date, GrilleDuMasque(grille));
        faite = true;
      }
    }
    if (!faite) {
      r.etat = Generation::Etat::Abandon;
      break;
    }
    // The count goes up only after the write, so r.grilles is always the next free slot.
    ++r.grilles;
  }
  // Written back even on abandon, so the state reflects exactly the draws consumed.
  hasard.etat = tirages.Etat();
}

}  // namespace

Generation Generer(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre,
                   const std::array<int, 3>& favoris, const Regles& regles) {
  Generation r;
  // A favourite outside the selection also counts toward the numbers available.
  if (NombresDisponibles(sel, favoris) < regles.numeros) {
    r.etat = Generation::Etat::TropPeu;
    return r;
  }
  Grille depart{};
  int places = 0;
  // Favourites outside 1..49 and repeats are skipped, so places is 0 to 3. For example, {7, 7, 0}
  // gives depart {7} and places 1.
  for (int f : favoris)
    if (f >= 1 && f <= 49 && std::find(depart.begin(), depart.begin() + places, f) == depart.begin() + places)
      depart[static_cast<std::size_t>(places++)] = f;
  std::uint64_t pris = 0;
  for (int i = 0; i < places; ++i) pris |= std::uint64_t{1} << depart[static_cast<std::size_t>(i)];
  // Keeps the writes within the game's slots; with 0 nothing is written and etat stays Fait.
  nombre = std::clamp(nombre, 0, static_cast<int>(kMaxGrilles));
  // Any count other than 6 takes the five-number path.
  if (regles.numeros == 6)
    Grilles<6>(r, jeu, sel, hasard, date, nombre, pris, places, regles.equilibre);
  else
    Grilles<5>(r, jeu, sel, hasard, date, nombre, pris, places, regles.equilibre);
  return r;
}

}  // namespace ryx::games

#include "core/games/Gagnants.hpp"

#include <algorithm>
#include <bit>

namespace ryx::games {

std::string LigneGagnante::Rang() const {
  return plusComplementaire ? "5+c" : std::to_string(bons);
}

EnteteGagnants Entete(const TTirage& tirage) {
  EnteteGagnants e;
  for (std::size_t i = 0; i < 6; ++i) e.numeros[i] = tirage.n[i];
  std::sort(e.numeros.begin(), e.numeros.end());
  e.complementaire = tirage.n[6];
  return e;
}

std::vector<LigneGagnante> Gagnants(const TableJeu& jeu, const TTirage& tirage) {
  const EnteteGagnants e = Entete(tirage);
  std::vector<LigneGagnante> lignes;
  const int n = NombreGrilles(jeu);
  for (int j = 0; j < n; ++j) {
    const TGrilleJeu& g = jeu[static_cast<std::size_t>(j)];
    LigneGagnante l;
    l.grille = j;
    for (std::size_t p = 0; p < 6; ++p)
      for (auto v : g.n)
        if (e.numeros[p] == v) {
          ++l.bons;
          l.numeros[p] = e.numeros[p];
        }
    if (l.bons == 5 && std::find(g.n.begin(), g.n.end(), e.complementaire) != g.n.end()) {
      l.plusComplementaire = true;
      l.complementaire = e.complementaire;
    }
    if (l.bons >= 3) lignes.push_back(l);
  }
  return lignes;
}

std::string CelluleTirages(const Tirages& table, int ligne, int colonne) {
  static const char* const entetes[] = {"", "Date", "N1", "N2", "N3", "N4", "N5", "N6", "Co"};
  if (colonne < 0 || colonne > 8) return {};
  if (ligne == 0) return entetes[colonne];
  if (ligne < 1 || ligne > static_cast<int>(table.size())) return {};
  const TTirage& t = table[static_cast<std::size_t>(ligne - 1)];
  if (t.vide()) return {};
  if (colonne == 0) return std::to_string(ligne);
  if (colonne == 1) return DateTexte(t.date);
  return std::to_string(t.n[static_cast<std::size_t>(colonne - 2)]);
}

std::string CelluleGagnants(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes, int ligne,
                            int colonne) {
  if (colonne < 0 || colonne > 8) return {};
  if (ligne == 0) {
    if (colonne == 0) return {};
    if (colonne == 1) return "Bons num";
    if (colonne == 8) return std::to_string(entete.complementaire);
    return std::to_string(entete.numeros[static_cast<std::size_t>(colonne - 2)]);
  }
  if (ligne < 1 || ligne > static_cast<int>(lignes.size())) return {};
  const LigneGagnante& l = lignes[static_cast<std::size_t>(ligne - 1)];
  if (colonne == 0) return std::to_string(l.grille + 1);
  if (colonne == 1) return l.Rang();
  if (colonne == 8) return l.plusComplementaire ? std::to_string(l.complementaire) : std::string();
  const int n = l.numeros[static_cast<std::size_t>(colonne - 2)];
  return n ? std::to_string(n) : std::string();
}

Historique SurHistorique(const TableJeu& jeu, const Tirages& table) {
  Historique h;
  const int grilles = NombreGrilles(jeu);
  std::vector<std::uint64_t> masques(static_cast<std::size_t>(grilles));
  for (int j = 0; j < grilles; ++j) masques[static_cast<std::size_t>(j)] = Masque(jeu[static_cast<std::size_t>(j)]);
  h.tirages = NombreTirages(table);
  for (int i = 0; i < h.tirages; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    std::uint64_t tirage = 0;
    // The draw's numbers counted once each, as the window's comparison does for a valid draw.
    for (std::size_t p = 0; p < 6; ++p) tirage |= std::uint64_t{1} << (t.n[p] & 63);
    const std::uint64_t complementaire = std::uint64_t{1} << (t.n[6] & 63);
    for (std::uint64_t g : masques) {
      const int bons = std::popcount(g & tirage);
      if (bons < 3) continue;
      if (bons == 6)
        ++h.rangs[0];
      else if (bons == 5)
        ++h.rangs[(g & complementaire) ? 1 : 2];
      else
        ++h.rangs[bons == 4 ? 3 : 4];
    }
  }
  return h;
}

}  // namespace ryx::games

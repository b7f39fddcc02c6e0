/*
 * Builds the guarantee-3 shuffle: one grid per triple of selection positions, holding that triple
 * and completed with drawn numbers, redrawn while it equals a stored grid. Both public functions
 * share the Brasse template. They differ in the duplicate test, a hash set of masks or a scan of
 * the table, and in whether drawing goes on past a full table. Because the triples come in the
 * same order and the generator is drawn in the same way, both store the same grids.
 */
#include "core/games/Brassage.hpp"

#include <unordered_set>

namespace ryx::games {

namespace {

// Tries per triple; if all of them give duplicates, the grid from the last try is stored anyway.
constexpr int kEssais = 11;

/// `jusquauBout`: like the system, keep drawing (and testing) the grids of the triples left
/// once the table is full, though none is stored; the game is the same.
template <class Deja, class Retient>
ResultatBrassage Brasse(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int numeros, Deja deja,
                        Retient retient, bool jusquauBout = false) {
  ResultatBrassage r;
  if (sel.NbSel < numeros) return r;
  const int m = sel.NbSel;
  const auto numero = [&sel](int place) { return sel.n[static_cast<std::size_t>(place)]; };
  for (int a = 0; a < m - 2; ++a)
    for (int b = a + 1; b < m - 1; ++b)
      for (int c = b + 1; c < m; ++c) {
        const bool plein = r.grilles == static_cast<int>(kMaxGrilles);
        if (plein) {
          r.coupe = true;
          if (!jusquauBout) return r;
        }
        TGrilleJeu grille;
        for (int essai = 0; essai < kEssais; ++essai) {
          Grille g{numero(a), numero(b), numero(c), 0, 0, 0};
          CompleteSansControle(g, 3, sel, hasard, numeros);
          PoseGrille(grille, date, g);
          // The number of grids stored so far is passed so that the linear test scans only the
          // filled slots.
          if (!deja(grille, r.grilles)) break;
        }
        if (plein) continue;
        jeu[static_cast<std::size_t>(r.grilles++)] = grille;
        retient(grille);
      }
  return r;
}

}  // namespace

ResultatBrassage Brassage(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int numeros) {
  std::unordered_set<std::uint64_t> stockees;
  // Reserving at twice the table size keeps the set from rehashing while up to 8000 masks go in.
  stockees.reserve(kMaxGrilles * 2);
  return Brasse(
      jeu, sel, hasard, date, numeros, [&](const TGrilleJeu& g, int) { return stockees.count(Masque(g)) != 0; },
      [&](const TGrilleJeu& g) { stockees.insert(Masque(g)); });
}

ResultatBrassage BrassageLineaire(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date) {
  return Brasse(
      jeu, sel, hasard, date, 6,
      [&](const TGrilleJeu& g, int n) {
        for (int i = 0; i < n; ++i)
          if (jeu[static_cast<std::size_t>(i)].n == g.n) return true;
        return false;
      },
      [](const TGrilleJeu&) {}, true);
}

}  // namespace ryx::games

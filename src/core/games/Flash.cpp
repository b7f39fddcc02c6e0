#include "core/games/Flash.hpp"

#include <algorithm>

namespace ryx::games {

const char* const kFlashSelectionCourte =
    "La sélection compte moins de six numéros : sélectionnez-en d'autres ou jouez sur les 49 numéros.";

Grille GrilleFlash(const Sel& sel, Hasard& hasard, bool avecSelection) {
  Grille g{};
  int rempli = 0;
  while (rempli < 6) {
    const int candidat = avecSelection ? sel.n[hasard.Tire(static_cast<std::uint32_t>(sel.NbSel))]
                                       : static_cast<int>(hasard.Tire(49)) + 1;
    if (std::find(g.begin(), g.begin() + rempli, candidat) == g.begin() + rempli)
      g[static_cast<std::size_t>(rempli++)] = candidat;
  }
  std::sort(g.begin(), g.end());
  return g;
}

bool SFlash(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre, bool avecSelection) {
  if (avecSelection && sel.NbSel < 6) return false;
  nombre = std::clamp(nombre, 0, static_cast<int>(kMaxGrilles));
  for (int i = 0; i < nombre; ++i)
    PoseGrille(jeu[static_cast<std::size_t>(i)], date, GrilleFlash(sel, hasard, avecSelection));
  return true;
}

}  // namespace ryx::games

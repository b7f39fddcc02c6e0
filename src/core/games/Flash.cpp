/*
 * Fills game slots with random grids: GrilleFlash draws numbers from the selection or from 1 to 49
 * until enough different ones are set in a bitmask, and SFlash writes one such grid per slot.
 */
#include "core/games/Flash.hpp"

#include <algorithm>

namespace ryx::games {

std::string FlashSelectionCourte(const Regles& r) {
  return std::string("La sélection compte moins de ") + (r.numeros == 6 ? "six" : "cinq") +
         " numéros : sélectionnez-en d'autres ou jouez sur les 49 numéros.";
}

Grille GrilleFlash(const Sel& sel, Hasard& hasard, bool avecSelection, int numeros) {
  std::uint64_t pris = 0;
  // A number already drawn adds 0 to rempli, so duplicates are just drawn again; the loop ends
  // only once the pool has numeros different numbers, which SFlash checks through NbSel first.
  for (int rempli = 0; rempli < numeros;) {
    const int candidat = avecSelection ? sel.n[hasard.Tire(static_cast<std::uint32_t>(sel.NbSel))]
                                       : static_cast<int>(hasard.Tire(49)) + 1;
    const std::uint64_t bit = std::uint64_t{1} << candidat;
    rempli += (pris & bit) == 0;
    pris |= bit;
  }
  return GrilleDuMasque(pris);
}

bool SFlash(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre, bool avecSelection,
            int numeros) {
  if (avecSelection && sel.NbSel < numeros) return false;
  // A negative count writes nothing; a count above the table is cut to kMaxGrilles.
  nombre = std::clamp(nombre, 0, static_cast<int>(kMaxGrilles));
  for (int i = 0; i < nombre; ++i)
    PoseGrille(jeu[static_cast<std::size_t>(i)], date, GrilleFlash(sel, hasard, avecSelection, numeros));
  return true;
}

}  // namespace ryx::games

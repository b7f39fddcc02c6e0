#pragma once

#include <cstdint>
#include <string>

#include "core/games/BrassageReduit.hpp"
#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

struct ResultatReduit {
  int grilles = 0;      // grids written into the game
  int complet = 0;      // grids of the full shuffle of the same selection
  long long trous = 0;  // triples of the selection that no grid holds (0: the guarantee holds)
};

/// The reduced shuffle with guarantee 3 into the game table (emptied first by the caller): the
/// grids of `BrassageReduit` for the selection, dated `date`, mapped in an order drawn from the
/// generator, which steps once. A selection of fewer numbers than a grid holds gives no grid.
ResultatReduit BrassageReduitJeu(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date,
                                 const OptionsBrassage& options = {});

/// The triples of the selection that no grid of the game holds ("trous"): 0 when the game keeps
/// the guarantee 3 for that selection.
long long TrousJeu(const TableJeu& jeu, const Sel& sel);

/// What the player is told after the build: "15 grilles au lieu de 220", then the guarantee.
std::string MessageReduit(const ResultatReduit& r);

/// What the guarantee check of a game says, for a selection of `nbSel` numbers.
std::string MessageGarantie(long long trous, int nbSel);

}  // namespace ryx::games

#pragma once

#include <cstdint>

#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

struct ResultatBrassage {
  int grilles = 0;
  bool coupe = false;  // more triples than slots: "Plus de 8000 grilles"
};

/// The shuffle with guarantee 3: one grid of `numeros` numbers (6, or 5 under 5/49) dated `date`
/// per triple of positions of the selection (the first position varying slowest), holding that
/// triple and the other numbers drawn by `CompleteGrille`; up to 11 tries for a grid that no
/// stored grid equals (the 11th is kept anyway). Stops at 8000 grids. The selection must hold
/// at least `numeros` numbers.
ResultatBrassage Brassage(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int numeros = 6);

/// The same, with the duplicate test as a scan of every stored grid, and the drawing going on
/// through every triple once the table is full, as the system had it: it gives the very same
/// game, for measuring and checking only.
ResultatBrassage BrassageLineaire(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date);

}  // namespace ryx::games

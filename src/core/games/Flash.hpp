#pragma once

#include <cstdint>

#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// One flash grid: six different numbers drawn from 1..49, or from the selection when
/// `avecSelection` is set (which then must hold at least six numbers), sorted ascending.
Grille GrilleFlash(const Sel& sel, Hasard& hasard, bool avecSelection);

/// Fills slots 0 to `nombre` - 1 with flash grids dated `date`. Nothing is written, and false
/// returned, when the selection is asked for and holds fewer than six numbers.
bool SFlash(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre, bool avecSelection);

extern const char* const kFlashSelectionCourte;

}  // namespace ryx::games

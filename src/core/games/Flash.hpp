#pragma once

#include <cstdint>
#include <string>

#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// One flash grid: `numeros` different numbers (6, or 5 under 5/49) drawn from 1..49, or from
/// the selection when `avecSelection` is set (which then must hold at least that many), sorted
/// ascending.
Grille GrilleFlash(const Sel& sel, Hasard& hasard, bool avecSelection, int numeros = 6);

/// Fills slots 0 to `nombre` - 1 with flash grids dated `date`. Nothing is written, and false
/// returned, when the selection is asked for and holds fewer numbers than a grid.
bool SFlash(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre, bool avecSelection,
            int numeros = 6);

/// What the flash says of a selection too short for a grid of the formula.
std::string FlashSelectionCourte(const Regles& r);

}  // namespace ryx::games

// The reduced shuffle with guarantee 3: a game whose grids hold every triple of the selection,
// with far fewer grids than one per triple. The grids come from covering designs C(v, 6, 3)
// computed once by the project's design tool (tools/designs) and shipped with the program, mapped
// onto the selected numbers in an order drawn from the seed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/games/Couverture.hpp"

namespace ryx::games {

// The shipped design on the points 0 .. v-1 (v from 6 to 49), sorted; empty for any other v.
std::vector<Bloc> DesignGarantie3(int v);

// The size of the smallest cover C(v, 6, 3) known to mathematicians (La Jolla Covering
// Repository, 2022) and the Schönheim lower bound, for v from 6 to 49; 0 for any other v.
int MeilleureConnue(int v);
int BorneSchonheim(int v);

// The number of grids of the full shuffle (one per triple of v numbers, at most 8000).
int GrillesBrassageComplet(int v);

struct OptionsBrassage {
  // Used only for a selection without shipped design: the bounds of the search at run time.
  double secondes = 1.5;
  RappelAvancement avancement;
  int numeros = 6;  // numbers per grid: 6, or 5 for a 5/49 game
};

// Grids (six numbers 1 to 49 each, sorted ascending), in ascending order, holding every triple of the selection `sel`
// (distinct numbers 1 to 49). The same selection and seed always give the same game. Fewer than
// six numbers: no grid. A number outside 1 to 49 or given twice: std::invalid_argument.
std::vector<Bloc> BrassageReduit(const std::vector<int>& sel, std::uint32_t graine, const OptionsBrassage& o = {});

// The number of triples of the selection (its distinct numbers 1 to 49) that no grid holds; any
// game: numbers outside 1 to 49 in a grid are ignored, and so is a number repeated in a grid.
long long Trous(const std::vector<Bloc>& grilles, const std::vector<int>& sel);

}  // namespace ryx::games

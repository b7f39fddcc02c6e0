// The reduced shuffle with guarantee 3: a game whose grids hold every triple of the selection,
// with far fewer grids than one per triple. The grids come from covering designs C(v, 6, 3) for
// the 6/49 Loto's grids and C(v, 5, 3) for today's Loto's five-number grids, computed once by the project's design tool
// (tools/designs) and shipped with the program, mapped onto the selected numbers in an order drawn from the seed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/games/Couverture.hpp"

namespace ryx::games {

// The shipped design C(v, k, 3) on the points 0 .. v-1 (v from 6 to 49, k = 6 or 5), sorted; a
// block of five has kHorsBloc in place 5. Empty for any other v or k.
std::vector<Bloc> DesignGarantie3(int v, int k = 6);

// The size of the smallest cover C(v, 6, 3) known to mathematicians (La Jolla Covering
// Repository, 2022), for v from 6 to 49; 0 for any other v.
int MeilleureConnue(int v);

// The Schönheim lower bound of C(v, k, 3): ceil(v/k ceil((v-1)/(k-1) ceil((v-2)/(k-2)))), for v
// from 6 to 49 and k = 5 or 6; 0 otherwise.
int BorneSchonheim(int v, int k = 6);

// The number of grids of the full shuffle (one per triple of v numbers, at most 8000).
int GrillesBrassageComplet(int v);

struct OptionsBrassage {
  int numeros = 6;  // numbers per grid: 6 (the 6/49 Loto) or 5 (today's Loto)
  // Used only for a selection without shipped design: the bounds of the search at run time.
  double secondes = 1.5;
  RappelAvancement avancement;
};

// Grids of o.numeros numbers 1 to 49 each, in ascending order, holding every triple of the
// selection `sel` (distinct numbers 1 to 49): six numbers sorted ascending, or five numbers sorted
// ascending in places 0 .. 4 and 0 (no number) in place 5. The same selection and seed always give
// the same game. Fewer than o.numeros numbers: no grid. A number outside 1 to 49 or given twice, or
// o.numeros other than 5 and 6: std::invalid_argument.
std::vector<Bloc> BrassageReduit(const std::vector<int>& sel, std::uint32_t graine, const OptionsBrassage& o = {});

// The number of triples of the selection (its distinct numbers 1 to 49) that no grid holds; any
// game: numbers outside 1 to 49 in a grid are ignored, and so is a number repeated in a grid.
long long Trous(const std::vector<Bloc>& grilles, const std::vector<int>& sel);

}  // namespace ryx::games

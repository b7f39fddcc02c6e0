// Covers built outright: the two Steiner systems the shipped designs start from, and the cover of
// v points that one of v + 1 gives.
#pragma once

#include <vector>

#include "Fichiers.hpp"

namespace ryx::designs {

// S(3,6,22): 77 blocks, from the extended binary Golay code.
std::vector<Bloc> Steiner22();

// S(3,6,26): 130 blocks, an orbit of PGL(2,25); empty if the search for its base block fails.
std::vector<Bloc> Steiner26();

// S(3,5,26): 260 blocks of five, the orbits of six base blocks under i -> i + 1 and i -> 3i on Z_26.
std::vector<Bloc> Steiner26Cinq();

// A cover of v points from a cover d of v + 1 with blocks of k points.
std::vector<Bloc> Retire(const std::vector<Bloc>& d, int v, int k = 6);

}  // namespace ryx::designs

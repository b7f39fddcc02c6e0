// Kirkman triple systems: the triples of n points (n = 3 mod 6) in (n - 1) / 2 classes, each
// class a partition of the points, every pair in exactly one triple.
#pragma once

#include <cstdint>
#include <vector>

namespace ryx::designs {

// The classes, each a list of parts (triples, or smaller once points are taken away).
using Classes = std::vector<std::vector<std::vector<int>>>;

struct ReglagesKirkman {
  double tk = 0.3;     // the lowest temperature of the annealing
  bool trace = false;  // progress on stderr
};

// AG(d, 3) for n = 9 and 27 (the lines, a class per direction), a construction on GF(7) x {0, 1, 2}
// for 21; otherwise found by annealing on swaps of two points between two triples of a class (the
// cost: the pairs held more than once), from the seed.
Classes Kirkman(int n, std::uint32_t graine, const ReglagesKirkman& reglages);

}  // namespace ryx::designs

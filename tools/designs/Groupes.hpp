// The permutation groups whose orbits the orbit search makes covers of, as lists of their elements.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ryx::designs {

// A permutation of the points: the image of x is p[x].
using Permutation = std::array<std::uint8_t, 64>;

// Z_d as n / d cycles of length d on 0 .. n-1 (x -> the next point of its cycle), the points
// n .. v-1 fixed.
std::vector<Permutation> Cyclique(int v, int n, int d);

// x -> a x + b on GF(q), q a prime p or its square p² (as GF(p)[i], i² a non-square), a in the
// subgroup of order m of the multiplicative group; the points q .. v-1 fixed.
std::vector<Permutation> Affine(int v, int q, int m);

// x -> m^j x + c on Z_n (m a unit mod n, j below its order), the same map on each of `cycles`
// copies of Z_n (points i n + x), the points cycles n .. v-1 fixed.
std::vector<Permutation> Multiplicatif(int v, int n, int m, int cycles = 1);

// The orbits of the triples of points under a group: the number of the orbit of {a, b, c} at
// (a v + b) v + c for every order of a, b, c, and a representative of each orbit, ascending.
struct OrbitesTriples {
  std::vector<int> numero;
  std::vector<std::array<int, 3>> representants;
};
OrbitesTriples NumeroteTriples(int v, const std::vector<Permutation>& groupe);

}  // namespace ryx::designs

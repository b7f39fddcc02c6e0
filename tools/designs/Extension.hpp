// Covers of v points from a smaller cover and a covering of the pairs of its points.
#pragma once

#include <cstdint>
#include <vector>

#include "Fichiers.hpp"

namespace ryx::designs {

// A covering of the pairs of u points by blocks of s points (s <= u), as small as a search of
// pasParTaille steps for each size reaches.
std::vector<std::vector<int>> CouverturePaires(int u, int s, long long pasParTaille, std::uint32_t graine);

// A cover of v points with blocks of k points from a cover `petit` of v - m points (m = 1 or 2).
std::vector<Bloc> Etend(const std::vector<Bloc>& petit, int v, int m, long long pas, std::uint32_t graine, int k = 6);

}  // namespace ryx::designs

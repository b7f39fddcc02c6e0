// The Kirkman product: C(a + b, 6, 3) from Kirkman systems on the two parts of the points.
#pragma once

#include <string>
#include <vector>

#include "Fichiers.hpp"
#include "Kirkman.hpp"

namespace ryx::designs {

// The product of a and b points (6 <= a, b <= 27), with the best covers of a and b points known to
// DIR for the triples inside each part; empty when a or b is below 6.
std::vector<Bloc> Produit(const std::string& dir, int a, int b, const ReglagesKirkman& reglages);

}  // namespace ryx::designs

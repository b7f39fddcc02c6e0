#pragma once

#include <array>

#include "core/canvas.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// The N° Chance of a 5/49 draw (1 to 10), or 0 when the slot holds none.
int ChanceDe(const TTirage& t);

/// The N° Chance over a 5/49 history: for each value c (index c, 1 to 10), how many draws gave
/// it, and how many draws came after its last output (0 when the latest draw gave it; the
/// number of draws when it never came out).
struct Chances {
  std::array<int, 11> sorties{};
  std::array<int, 11> depuis{};
  int tirages = 0;
};

Chances Chance(const Tirages& table);

/// The bar graph of the outputs of each N° Chance in a white box of `largeur` × `hauteur`
/// pixels: an axis, a blue bar a value (the most frequent one reaching the top), the value under
/// its bar and its outputs above it.
void GrapheChances(Canvas& c, const Chances& ch, int largeur, int hauteur);

}  // namespace ryx::stats

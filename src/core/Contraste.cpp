/*
 * Gives the relative luminance of a colour from its linearised sRGB channels, and the contrast
 * ratio of two colours built on it.
 */
#include "core/Contraste.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ryx {

namespace {

// A channel as light, undoing the screen's gamma.
double Lineaire(std::uint8_t canal) {
  const double c = canal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Luminance(Couleur c) {
  return 0.2126 * Lineaire(c.r) + 0.7152 * Lineaire(c.g) + 0.0722 * Lineaire(c.b);
}

double RapportContraste(Couleur a, Couleur b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 keeps black's luminance of 0 from dividing by zero: white on black gives 1.05 / 0.05
  // = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ryx

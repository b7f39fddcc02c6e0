#include "core/Page.hpp"

#include <algorithm>

namespace ryx {

namespace {

int Facteur(int unites, int mm) {
  return mm > 0 ? std::max(1, unites / mm) : 1;
}

}  // namespace

int Mh(const Canvas& c, int mm) {
  return mm * Facteur(c.pageWidth(), c.pageWidthMm());
}
int Mv(const Canvas& c, int mm) {
  return mm * Facteur(c.pageHeight(), c.pageHeightMm());
}

int BasPage(const Canvas& c, int bas, int minimum) {
  const int hauteur = c.pageHeightMm();
  // The last millimetre of the area is left free: (Hmm - 1) × (H div Hmm) stays below H.
  if (hauteur <= 0) return bas;
  return std::clamp(hauteur - 1, minimum, bas);
}

}  // namespace ryx

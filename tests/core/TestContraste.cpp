// The contrast of two colours, and the colours of the selection grid read with it.
#include <gtest/gtest.h>

#include "core/Contraste.hpp"

using namespace ryx;

TEST(Contraste, RatioFromOneToTwentyOneWhicheverColourComesFirst) {
  const struct {
    Couleur a, b;
    double rapport;
  } cas[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},       // black on white
      {{255, 255, 255}, {0, 0, 0}, 21.0},       // the order does not matter
      {{128, 128, 128}, {128, 128, 128}, 1.0},  // a colour on itself
      {{255, 0, 0}, {0, 0, 255}, 2.15},         // red on blue does not read
      {{255, 0, 0}, {255, 255, 255}, 4.0},      // nor pure red on white, just
      {{0, 0, 255}, {255, 255, 255}, 8.59},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(RapportContraste(c.a, c.b), c.rapport, 0.01) << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b);
  EXPECT_NEAR(Luminance({255, 255, 255}), 1.0, 1e-9);
  EXPECT_NEAR(Luminance({0, 0, 0}), 0.0, 1e-9);
}

TEST(Contraste, TheNumbersOfTheSelectionGridRead) {
  using namespace numeros;
  EXPECT_GE(RapportContraste(kTexte, kFond), kContrasteLisible);
  EXPECT_GE(RapportContraste(kTexteChoisi, kFondChoisi), kContrasteLisible);
}

#include <gtest/gtest.h>

#include "StatsGraphes.hpp"
#include "core/stats/Deviations.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// A full series of 60 deviations from 100 draws, with the given first values and zeros after.
Deviation Serie60(std::initializer_list<int> debut) {
  Deviation d;
  d.numero = 12;
  d.tirages = 100;
  d.nbValeurs = kPointsGraphe;
  std::copy(debut.begin(), debut.end(), d.valeurs.begin());
  return d;
}

std::vector<int> Coins(const RecordingCanvas::Op& op) {
  return {op.x1, op.y1, op.x2, op.y2};
}

}  // namespace

TEST(StatsDeviations, ExpectedCountRoundsTheShareOfTheDraws) {
  const int cas[][3] = {{49, 6, 6}, {100, 6, 12}, {100, 7, 14}, {0, 6, 0}, {4, 6, 0}, {5, 6, 1}, {7999, 7, 1143}};
  for (const auto& c : cas) EXPECT_EQ(Attendu(c[0], c[1]), c[2]) << c[0] << " × " << c[1];
}

TEST(StatsDeviations, DeviationIsOutputsLessExpected) {
  // 8 outputs in the first 50 draws: 2 above the 6 expected at slot 49 (bar 48: slot 0 is left out).
  const Deviation d = VNumero(SortiesAux(50, 7, {0, 5, 10, 15, 20, 25, 30, 35}), {}, 7);
  EXPECT_EQ(d.nbValeurs, 49);
  EXPECT_EQ(d.valeurs[48], 2);
  EXPECT_EQ(d.valeurs[49], 0);
  EXPECT_EQ(d.tirages, 50);

  // Never out in 101 draws: -12 at the latest draw with six outputs a draw, -14 with seven.
  for (bool complementaire : {false, true}) {
    const Deviation v = VNumero(SortiesAux(101, 7, {}), Avec(complementaire), 7);
    EXPECT_EQ(v.valeurs[59], complementaire ? -14 : -12);
  }
}

TEST(StatsDeviations, ScaleStepFollowsTheLargestDeviation) {
  const int cas[][2] = {{0, 1},  {7, 1},  {8, 2},  {14, 2}, {15, 3}, {21, 3},  {22, 4},
                        {28, 4}, {29, 5}, {35, 5}, {36, 6}, {40, 6}, {1000, 6}};
  for (const auto& c : cas) EXPECT_EQ(Pas(c[0]), c[1]) << c[0];
  EXPECT_EQ(MaxAbsolu(Serie60({3, -10, 5}).valeurs), 10);
}

TEST(StatsDeviations, VerticalLabelsForSomeLargestDeviations) {
  const struct {
    int m;
    const char *haut, *bas;
  } cas[] = {{7, "7", "-7"}, {8, "14", "-14"}, {40, "42", "-42"}, {0, "7", "-7"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.m);
    RecordingCanvas canvas;
    Axes(canvas, Serie60({-c.m}));
    EXPECT_EQ(TexteA(canvas, 10, 105), c.haut);
    EXPECT_EQ(TexteA(canvas, 10, 245), "0");
    EXPECT_EQ(TexteA(canvas, 10, 385), c.bas);
  }
}

TEST(StatsDeviations, GraphAtItsPlace) {
  RecordingCanvas c;
  Dessine(c, Serie60({-10, 5, 3}));
  EXPECT_EQ(TexteA(c, 60, 40), "Deviation du numéro  12");
  EXPECT_EQ(TexteA(c, 60, 415), "50");
  EXPECT_EQ(TexteA(c, 510, 415), "100");
  const auto axes = c.ops(RecordingCanvas::Type::Line);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(Coins(axes[0]), std::vector<int>({50, 250, 600, 250}));
  EXPECT_EQ(Coins(axes[1]), std::vector<int>({50, 400, 50, 70}));
  const auto barres = Barres(c);
  ASSERT_EQ(barres.size(), 60u);
  EXPECT_EQ(Coins(barres[0]), std::vector<int>({52, 250, 58, 400}));  // the largest, below the axis
  EXPECT_EQ(Coins(barres[1]), std::vector<int>({60, 175, 66, 250}));
  EXPECT_EQ(Coins(barres[2]), std::vector<int>({68, 205, 74, 250}));  // 3 × 150 / 10
  EXPECT_EQ(Coins(barres[59]), std::vector<int>({524, 250, 530, 250}));
  EXPECT_EQ(Echelle(Serie60({-7, 3, -3}))[1], 64);  // truncated toward zero, both ways
  EXPECT_EQ(Echelle(Serie60({-7, 3, -3}))[2], -64);
}

TEST(StatsDeviations, ZeroSeriesAndShortOrEmptyHistories) {
  RecordingCanvas zero;
  Dessine(zero, Serie60({}));
  const auto plates = Barres(zero);
  ASSERT_EQ(plates.size(), 60u);
  for (const auto& b : plates) EXPECT_EQ(b.y1, b.y2);

  RecordingCanvas court;
  const Deviation d = VNumero(SortiesAux(10, 7, {9}), {}, 7);
  EXPECT_EQ(d.nbValeurs, 9);
  Dessine(court, d);
  EXPECT_EQ(Barres(court).size(), 9u);
  EXPECT_EQ(TexteA(court, 60, 415), "");  // no bar 9, so no rank

  TableTirages vide;
  RecordingCanvas rien;
  Dessine(rien, VNumero(vide, {}, 1));
  EXPECT_TRUE(Barres(rien).empty());
  EXPECT_EQ(rien.texts().size(), 16u);  // the title and the scale
}

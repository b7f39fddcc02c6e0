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
  for (const auto& c : cas) EXPECT_EQ(Attendu(c[0], c[1], 49), c[2]) << c[0] << " × " << c[1];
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
  const int cas[][2] = {{0, 1},  {7, 1},  {8, 2},  {14, 2}, {15, 3}, {21, 3}, {22, 4}, {28, 4},
                        {29, 5}, {35, 5}, {36, 6}, {40, 6}, {42, 6}, {43, 7}, {48, 7}, {1000, 143}};
  for (const auto& c : cas) EXPECT_EQ(Pas(c[0]), c[1]) << c[0];
  // The seven steps each side of the axis reach the largest deviation, whatever it is.
  for (int m = 0; m <= 8000; ++m) ASSERT_GE(7 * Pas(m), m) << m;
  EXPECT_EQ(MaxAbsolu(Serie60({3, -10, 5}).valeurs), 10);
}

TEST(StatsDeviations, VerticalLabelsForSomeLargestDeviations) {
  const struct {
    int m;
    const char *haut, *bas;
  } cas[] = {{7, "7", "-7"}, {8, "14", "-14"}, {40, "42", "-42"}, {48, "49", "-49"}, {0, "7", "-7"}};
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
  EXPECT_EQ(TexteA(c, 60, 40), "Déviation du numéro 12");
  EXPECT_EQ(TexteA(c, 120, 415), "50");   // centred under bar 9
  EXPECT_EQ(TexteA(c, 517, 415), "100");  // under bar 59
  const auto axes = c.ops(RecordingCanvas::Type::Line);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(Coins(axes[0]), std::vector<int>({50, 250, 600, 250}));
  EXPECT_EQ(Coins(axes[1]), std::vector<int>({50, 400, 50, 70}));
  const auto barres = Barres(c);
  ASSERT_EQ(barres.size(), 60u);
  // A step of 2, 20 pixels a step: -10 hangs 100 pixels below the axis, at the label -10.
  EXPECT_EQ(Coins(barres[0]), std::vector<int>({52, 250, 58, 350}));
  EXPECT_EQ(TexteA(c, 10, 345), "-10");
  EXPECT_EQ(Coins(barres[1]), std::vector<int>({60, 200, 66, 250}));
  EXPECT_EQ(Coins(barres[2]), std::vector<int>({68, 220, 74, 250}));
  EXPECT_EQ(Coins(barres[59]), std::vector<int>({524, 250, 530, 250}));
  EXPECT_EQ(Echelle(Serie60({-15, 4, -4}))[1], 26);  // 4 × 20 / 3, truncated toward zero, both ways
  EXPECT_EQ(Echelle(Serie60({-15, 4, -4}))[2], -26);
}

// Every bar ends where the scale writes its value (5 pixels below the top of the label), and the
// scale reaches the largest bar: number 33 of the real history goes down to -48.
TEST(StatsDeviations, EachBarEndsAtTheLabelOfItsValue) {
  for (int m : {1, 7, 8, 13, 40, 42, 48, 60, 120}) {
    SCOPED_TRACE(m);
    RecordingCanvas c;
    Dessine(c, Serie60({-m, m, m / 2, -(m / 3)}));
    const auto barres = Barres(c);
    ASSERT_EQ(barres.size(), 60u);
    const int pas = Pas(m);
    for (int v : {-m, m, m / 2, -(m / 3)}) {
      if (v % pas != 0) continue;  // only values the scale writes
      const int bout = 250 - v * 20 / pas;
      EXPECT_EQ(TexteA(c, 10, bout - 5), std::to_string(v)) << v;
    }
    EXPECT_GE(barres[0].y1, 70);  // within the vertical axis
    EXPECT_LE(barres[0].y2, 400);
    EXPECT_EQ(barres[0].y2, 250 + m * 20 / pas);
    EXPECT_EQ(barres[1].y1, 250 - m * 20 / pas);
    EXPECT_GE(std::stoi(TexteA(c, 10, 105)), m);   // the top label
    EXPECT_LE(std::stoi(TexteA(c, 10, 385)), -m);  // the bottom label
  }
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
  for (const auto& t : court.texts()) EXPECT_NE(t.y1, 415) << t.texte;  // no bar 9, so no rank

  TableTirages vide;
  RecordingCanvas rien;
  Dessine(rien, VNumero(vide, {}, 1));
  EXPECT_TRUE(Barres(rien).empty());
  EXPECT_EQ(rien.texts().size(), 16u);  // the title and the scale
}

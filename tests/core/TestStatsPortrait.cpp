#include <gtest/gtest.h>

#include <cstdlib>

#include "StatsGraphes.hpp"
#include "core/stats/Portrait.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// 70 draws; number 7 out in slots 0-2, 20-24 and 66, so a run of 5, an ended absence of 41 and
// a gap of 3 at the end.
TableTirages Historique70() {
  std::vector<int> slots{0, 1, 2, 20, 21, 22, 23, 24, 66};
  TableTirages t = SortiesAux(70, 7, slots);
  t.Date(20010615);
  return t;
}

}  // namespace

TEST(StatsPortrait, SeriesRunsAndTotals) {
  const Portrait p = PNumero(Historique70(), {}, 7);
  EXPECT_EQ(p.tirages, 70);
  EXPECT_EQ(p.nbValeurs, 60);
  EXPECT_EQ(p.valeurs[0], 3);   // slot 10
  EXPECT_EQ(p.valeurs[10], 4);  // slot 20
  EXPECT_EQ(p.valeurs[55], 8);  // slot 65
  EXPECT_EQ(p.valeurs[56], 9);  // slot 66
  EXPECT_EQ(p.valeurs[59], 9);
  EXPECT_EQ(p.sorties, 9);
  EXPECT_EQ(p.absences(), 61);
  EXPECT_EQ(p.ecart, 3);
  EXPECT_EQ(p.plusLongueSerie, 5);
  EXPECT_EQ(p.plusLongueAbsence, 41);  // the absence of 3 still under way does not count
  EXPECT_EQ(p.date, "15/06/2001");
}

TEST(StatsPortrait, GapAndRunsStillUnderWay) {
  struct Cas {
    std::vector<int> slots;  // of 70 draws
    int ecart, serie, absence;
  };
  const Cas cas[] = {
      {{69}, 0, 0, 69},
      {{66}, 3, 1, 66},
      {{65, 66, 67, 68, 69}, 0, 0, 65},  // a run of five not ended yet is no longest series
      {{0}, 58, 1, 0},                   // the graph shows a gap of 58 at most
      {{}, 58, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.slots));
    const Portrait p = PNumero(SortiesAux(70, 7, c.slots), {}, 7);
    EXPECT_EQ(p.ecart, c.ecart);
    EXPECT_EQ(p.plusLongueSerie, c.serie);
    EXPECT_EQ(p.plusLongueAbsence, c.absence);
    EXPECT_EQ(p.sorties + p.absences(), 70);
  }
}

TEST(StatsPortrait, TheComplementaryNumberCountsOnlyWhenSet) {
  TableTirages t;
  t.Ajoute({1, 2, 3, 4, 5, 6, 7});
  Reglages avec;
  avec.Complementaire = true;
  EXPECT_EQ(PNumero(t, {}, 7).sorties, 0);
  EXPECT_EQ(PNumero(t, avec, 7).sorties, 1);
}

TEST(StatsPortrait, TheoreticalOutputsUseTheFixedFactor) {
  const int cas[][2] = {{1000, 122}, {0, 0}, {70, 9}, {4858, 595}, {8000, 980}};
  for (const auto& c : cas) EXPECT_EQ(Theoriques(c[0], 6, 49), c[1]) << c[0];
}

TEST(StatsPortrait, GraphAtItsPlace) {
  RecordingCanvas c;
  Dessine(c, PNumero(Historique70(), {}, 7));
  const auto fonds = c.ops(RecordingCanvas::Type::FillRect);
  ASSERT_EQ(fonds.size(), 1u);
  EXPECT_EQ(std::vector<int>({fonds[0].x1, fonds[0].y1, fonds[0].x2, fonds[0].y2}),
            std::vector<int>({5, 40, 640, 440}));
  EXPECT_EQ(fonds[0].brush, couleurs::Blanc);
  const auto axes = c.ops(RecordingCanvas::Type::Line);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(std::vector<int>({axes[0].x1, axes[0].y1, axes[0].x2, axes[0].y2}), std::vector<int>({50, 350, 600, 350}));
  EXPECT_EQ(std::vector<int>({axes[1].x1, axes[1].y1, axes[1].x2, axes[1].y2}), std::vector<int>({50, 350, 50, 50}));

  const struct {
    int x, y;
    const char* texte;
  } textes[] = {
      {60, 40, "Portrait du numéro 7"},
      {10, 55, "9"},  // outputs at the latest draw, then one fewer a label
      {10, 75, "8"},
      {10, 235, "0"},
      {10, 255, ""},     // no count below zero
      {120, 355, "20"},  // centred under bar 9: 8 × 9 + 55 less half of its 14 units
      {520, 355, "70"},  // under bar 59
      {50, 380, "Sorties : 9"},
      {50, 400, "Absences : 61"},
      {50, 420, "Écart : 3"},
      {200, 380, "Nombre de sorties théoriques : 9"},
      {200, 400, "Plus longue série : 5"},
      {200, 420, "Plus longue absence : 41"},
      {440, 380, "Total des tirages : 70"},
      {440, 400, "Au : 15/06/2001"},
  };
  for (const auto& t : textes) EXPECT_EQ(TexteA(c, t.x, t.y), t.texte) << t.x << "," << t.y;

  const auto barres = Barres(c);
  ASSERT_EQ(barres.size(), 60u);  // 290 - 20 × 6 is still above the axis
  EXPECT_EQ(std::vector<int>({barres[59].x1, barres[59].y1, barres[59].x2, barres[59].y2}),
            std::vector<int>({524, 60, 530, 350}));
  EXPECT_EQ(std::vector<int>({barres[0].x1, barres[0].y1, barres[0].x2, barres[0].y2}),
            std::vector<int>({52, 180, 58, 350}));
  EXPECT_EQ(barres[0].pen, couleurs::Noir);
}

TEST(StatsPortrait, BarsAtOrBelowTheAxisAreNotDrawn) {
  // Number 7 out in slots 40-59 of 70: 20 outputs at the latest draw. A bar 14 outputs lower is
  // 10 pixels high; one 15 lower would be -10 and is left out.
  std::vector<int> slots;
  for (int s = 40; s < 60; ++s) slots.push_back(s);
  const Portrait p = PNumero(SortiesAux(70, 7, slots), {}, 7);
  const Serie h = Echelle(p);
  EXPECT_EQ(h[59], 290);
  EXPECT_EQ(h[35], 10);  // slot 45, 6 outputs
  EXPECT_EQ(h[34], -10);
  RecordingCanvas c;
  Dessine(c, p);
  const auto barres = Barres(c);
  ASSERT_EQ(barres.size(), 25u);
  EXPECT_EQ(std::vector<int>({barres[0].x1, barres[0].y1, barres[0].x2, barres[0].y2}),
            std::vector<int>({332, 340, 338, 350}));
}

TEST(StatsPortrait, AShortHistoryFillsTheDrawsItHasAndDrawsNoGarbage) {
  // 10 draws, number 7 out in slots 0, 4 and 9: the graph takes slots 1 to 9.
  const Portrait p = PNumero(SortiesAux(10, 7, {0, 4, 9}), {}, 7);
  EXPECT_EQ(p.nbValeurs, 9);
  EXPECT_EQ(std::vector<int>(p.valeurs.begin(), p.valeurs.begin() + 10),
            (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 3, 0}));
  EXPECT_EQ(p.sorties, 3);
  EXPECT_EQ(p.ecart, 0);
  RecordingCanvas c;
  Dessine(c, p);
  const auto barres = Barres(c);
  ASSERT_EQ(barres.size(), 9u);
  EXPECT_EQ(barres[0].y1, 350 - 250);
  EXPECT_EQ(barres[8].y1, 350 - 290);
  EXPECT_EQ(TexteA(c, 50, 380), "Sorties : 3");
  EXPECT_EQ(TexteA(c, 10, 115), "0");
  EXPECT_EQ(TexteA(c, 10, 135), "");
  for (const auto& t : c.texts()) EXPECT_NE(t.y1, 355) << t.texte;  // no bar 9 to name

  // One number never out in a short history: a gap of every draw.
  EXPECT_EQ(PNumero(SortiesAux(10, 7, {}), {}, 8).ecart, 10);
}

// Each rank stands under the bar of the draw it names, at both ends of the graph and whatever
// the width of its digits.
TEST(StatsPortrait, EachRankIsCentredUnderItsBar) {
  for (int tirages : {70, 4858, 8000}) {
    RecordingCanvas c;
    Dessine(c, PNumero(SortiesAux(tirages, 7, {tirages - 1}), {}, 7));
    const auto barres = Barres(c);
    ASSERT_EQ(barres.size(), 60u);
    int rangs = 0;
    for (const auto& t : c.texts()) {
      if (t.y1 != 355) continue;
      ++rangs;
      const int k = std::stoi(t.texte) - (tirages - 59);  // the bar of that draw
      ASSERT_TRUE(k >= 0 && k < 60) << t.texte;
      const int milieuTexte = 2 * t.x1 + c.textWidth(t.texte);  // doubled, to stay whole
      const int milieuBarre = barres[static_cast<std::size_t>(k)].x1 + barres[static_cast<std::size_t>(k)].x2;
      EXPECT_LE(std::abs(milieuTexte - milieuBarre), 2) << tirages << ": " << t.texte;
    }
    EXPECT_EQ(rangs, 6);
  }
}

TEST(StatsPortrait, EmptyTableDrawsAnEmptyGraph) {
  TableTirages vide;
  const Portrait p = PNumero(vide, {}, 1);
  EXPECT_EQ(p.tirages, 0);
  EXPECT_EQ(p.nbValeurs, 0);
  EXPECT_EQ(p.date, "");
  RecordingCanvas c;
  Dessine(c, p);
  EXPECT_TRUE(Barres(c).empty());
  EXPECT_EQ(TexteA(c, 440, 400), "Au : ");
  EXPECT_EQ(TexteA(c, 440, 380), "Total des tirages : 0");
  EXPECT_EQ(TexteA(c, 10, 55), "0");
  EXPECT_EQ(c.texts().size(), 10u);  // title, one label and the eight texts: no draw rank
}

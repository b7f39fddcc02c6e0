#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "StatsGraphes.hpp"
#include "core/stats/Periodes.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// Draws whose numbers go round 1..49, six a draw: no number comes out often.
TableTirages Tournant(int tirages) {
  TableTirages t;
  for (int i = 0; i < tirages; ++i) {
    TableTirages::Numeros n{};
    for (int j = 0; j < 7; ++j) n[static_cast<std::size_t>(j)] = (6 * i + j) % 49 + 1;
    t.Ajoute(n);
  }
  return t;
}

// Number 5 in each of 17 draws, the others going round 6..49: the highest count there is a
// column for, and many numbers sharing a low one.
TableTirages Cinq17() {
  TableTirages t;
  for (int i = 0; i < 17; ++i) {
    TableTirages::Numeros n{5};
    for (int j = 1; j < 7; ++j) n[static_cast<std::size_t>(j)] = 6 + (6 * i + j - 1) % 44;
    t.Ajoute(n);
  }
  return t;
}

}  // namespace

TEST(StatsPeriodes, ThePeriodIsTheLatestDrawsThatExist) {
  struct Cas {
    int tirages, periode;
    const char* caption;
  };
  const Cas cas[] = {
      {31, 7, "Sorties par périodes [25/01/1990 - 31/01/1990]"},
      {30, 20, "Sorties par périodes [11/01/1990 - 30/01/1990]"},
      {30, 100, "Sorties par périodes [01/01/1990 - 30/01/1990]"},  // longer than the history
      {30, 0, "Sorties par périodes [01/01/1990 - 30/01/1990]"},
      {30, -5, "Sorties par périodes [01/01/1990 - 30/01/1990]"},
      {0, 49, "Sorties par périodes"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.caption);
    const Periodes p = Sorties(Tournant(c.tirages), Avec(false, c.periode));
    EXPECT_EQ(p.caption, c.caption);
    const int dans = c.tirages - p.premier;
    EXPECT_EQ(std::accumulate(p.compte.begin(), p.compte.end(), 0), 6 * dans);
    EXPECT_FALSE(p.tropLongue);
  }
}

TEST(StatsPeriodes, OnlyTheDrawsOfThePeriodCount) {
  TableTirages t;
  t.Ajoute({1, 2, 3, 4, 5, 6, 7}).Ajoute({10, 11, 12, 13, 14, 15, 16}).Ajoute({20, 21, 22, 23, 24, 25, 7});
  const Periodes p = Sorties(t, Avec(false, 2));
  EXPECT_EQ(p.compte[1], 0);
  EXPECT_EQ(p.compte[10], 1);
  EXPECT_EQ(p.compte[7], 0);
  EXPECT_EQ(Sorties(t, Avec(true, 2)).compte[7], 1);
}

TEST(StatsPeriodes, SeventeenOutputsAtMost) {
  struct Cas {
    int avec, complementaires;  // draws with number 1, then draws with it as complementary
    bool complementaire, tropLongue;
  };
  const Cas cas[] = {{17, 0, false, false}, {18, 0, false, true}, {17, 1, false, false}, {17, 1, true, true}};
  for (const auto& c : cas) {
    TableTirages t;
    t.Ajoute({1, 10, 20, 30, 40, 2, 3}, c.avec).Ajoute({4, 5, 6, 7, 8, 9, 1}, c.complementaires);
    EXPECT_EQ(Sorties(t, Avec(c.complementaire, 49)).tropLongue, c.tropLongue) << c.avec << " " << c.complementaire;
  }
}

TEST(StatsPeriodes, DistributionAtItsPlace) {
  Periodes p;
  p.dernier = 0;
  for (int n = 1; n <= 49; ++n) p.compte[n] = 1 + n % 4;  // counts 1 to 4
  p.compte[9] = 5;
  p.compte[3] = 5;
  p.compte[20] = 0;
  RecordingCanvas c;
  Axes(c, p);
  Gauss(c, p);
  const auto fond = c.ops(RecordingCanvas::Type::FillRect);
  ASSERT_EQ(fond.size(), 1u);
  EXPECT_EQ(fond[0].x2, 550);
  EXPECT_EQ(fond[0].y2, 440);
  const auto axes = c.ops(RecordingCanvas::Type::Line);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(std::vector<int>({axes[0].x1, axes[0].y1, axes[0].x2, axes[0].y2}), std::vector<int>({50, 300, 430, 300}));
  EXPECT_EQ(std::vector<int>({axes[1].x1, axes[1].y1, axes[1].x2, axes[1].y2}), std::vector<int>({50, 300, 50, 50}));
  EXPECT_EQ(TexteA(c, 20, 55), "16");
  EXPECT_EQ(TexteA(c, 20, 280), "1");
  EXPECT_EQ(TexteA(c, 60, 305), "0");
  EXPECT_EQ(TexteA(c, 320, 305), "13");
  EXPECT_EQ(TexteA(c, 400, 305), "17");  // every count the period allows has its column
  EXPECT_EQ(TexteA(c, 60, 280), "20");   // no output: column 0
  EXPECT_EQ(TexteA(c, 160, 280), "3");   // two numbers of count 5, the smaller lower
  EXPECT_EQ(TexteA(c, 160, 265), "9");
  EXPECT_EQ(TexteA(c, 160, 250), "");
  EXPECT_EQ(TexteA(c, 80, 280), "4");  // count 1: 4, 8, 12, 16, 24...
  EXPECT_EQ(TexteA(c, 80, 220), "24");
  EXPECT_EQ(c.texts().size(), 16u + 18u + 49u);
  EXPECT_EQ(Decalage(p), 0);
}

// Every number stands inside the window the distribution asks for, below its top panel and
// clear of its neighbours, however the counts fall: high counts, or many numbers sharing one.
TEST(StatsPeriodes, EveryNumberFitsTheWindow) {
  struct Cas {
    const char* nom;
    TableTirages (*table)();
    int periode;
    bool complementaire;
  };
  const Cas cas[] = {{"one draw: 43 numbers in column 0", [] { return Tournant(200); }, 1, false},
                     {"ten draws", [] { return Tournant(200); }, 10, false},
                     {"a count of 17", Cinq17, 90, true}};
  for (const auto& cs : cas) {
    SCOPED_TRACE(cs.nom);
    const TableTirages t = cs.table();
    const Periodes p = Sorties(t, Avec(cs.complementaire, cs.periode));
    ASSERT_FALSE(p.tropLongue);
    RecordingCanvas c;
    Axes(c, p);
    Gauss(c, p);
    const TaillePeriodes taille = Taille(p);
    EXPECT_GE(taille.largeur, 376);
    EXPECT_GE(taille.hauteur, 343);
    const auto textes = c.texts();
    for (const auto& op : textes) {
      EXPECT_GE(op.y1, 40) << op.texte;  // below the 33 pixels of the top panel
      EXPECT_LE(op.x1 + c.textWidth(op.texte), taille.largeur) << op.texte;
      EXPECT_LE(op.y1 + c.textHeight(op.texte), taille.hauteur) << op.texte;
    }
    // The numbers of neighbouring columns leave room between them.
    EXPECT_LT(c.textWidth("49"), 20);
    // Each number once, in the column of its count, on its own row.
    std::set<std::pair<int, int>> places;
    for (int n = 1; n <= 49; ++n) {
      const auto* op = [&]() -> const RecordingCanvas::Op* {
        for (const auto& o : textes)
          if (o.texte == std::to_string(n) && o.x1 >= 60 && o.y1 < 300 + Decalage(p)) return &o;
        return nullptr;
      }();
      ASSERT_NE(op, nullptr) << n;
      EXPECT_EQ(op->x1, 20 * p.compte[n] + 60) << n;
      EXPECT_TRUE(places.insert({op->x1, op->y1}).second) << n;
    }
  }
  TableTirages un = Tournant(1);
  const Periodes p = Sorties(un, Avec(false, 1));
  EXPECT_EQ(HauteurMax(p), 43);
  EXPECT_EQ(Decalage(p), 15 * 27);
  RecordingCanvas c;
  Axes(c, p);
  Gauss(c, p);
  EXPECT_EQ(TexteA(c, 60, 295 + 15 * 27 - 15), "7");        // the lowest of column 0, just above the axis
  EXPECT_EQ(TexteA(c, 20, 295 + 15 * 27 - 15 * 43), "43");  // the scale reaches the top of column 0
}

TEST(StatsPeriodes, EmptyTableDrawsNoDistribution) {
  TableTirages vide;
  const Periodes p = Sorties(vide, Avec(false, 49));
  RecordingCanvas c;
  Axes(c, p);
  Gauss(c, p);
  EXPECT_EQ(c.texts().size(), 16u + 18u);
}

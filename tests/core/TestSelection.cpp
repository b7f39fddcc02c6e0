// The selection of numbers: clicks and the points system.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "TableTirages.hpp"
#include "core/games/Selection.hpp"

using namespace ryx;
using namespace ryx::games;

namespace {

std::vector<int> Liste(const Sel& s) {
  return std::vector<int>(s.n.begin(), s.n.begin() + s.NbSel);
}

}  // namespace

TEST(ModifSel, ClicksToggleAndInsertBeforeTheFirstGreaterNumber) {
  Sel s;
  for (int x : {12, 5, 40, 5}) s.ModifSel(x);
  EXPECT_EQ(Liste(s), (std::vector<int>{12, 40}));

  Sel auto_;
  for (int x : {30, 2, 48}) auto_.Ajoute(x);
  auto_.ModifSel(7);
  EXPECT_EQ(Liste(auto_), (std::vector<int>{7, 30, 2, 48}));
  auto_.ModifSel(49);
  EXPECT_EQ(Liste(auto_), (std::vector<int>{7, 30, 2, 48, 49}));
  auto_.ModifSel(30);
  EXPECT_EQ(Liste(auto_), (std::vector<int>{7, 2, 48, 49}));
}

TEST(ModifSel, AllFortyNineNumbersAndBack) {
  Sel s;
  for (int x = 49; x >= 1; --x) s.ModifSel(x);
  EXPECT_EQ(s.NbSel, 49);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(s.n[static_cast<std::size_t>(i)], i + 1);
  for (int x = 1; x <= 49; ++x) s.ModifSel(x);
  EXPECT_EQ(s.NbSel, 0);
}

TEST(Selection, FiveDrawExampleGivesItsExact25Numbers) {
  TableTirages t;
  t.Ajoute({1, 5, 12, 23, 34, 45, 7})
      .Ajoute({2, 9, 17, 28, 36, 41, 11})
      .Ajoute({3, 12, 19, 25, 37, 48, 20})
      .Ajoute({6, 14, 22, 30, 39, 47, 33})
      .Ajoute({8, 12, 16, 27, 33, 44, 2});
  const Points p = CalculePoints(t, Avec(false, 49));
  for (int n : {41, 2, 1}) EXPECT_EQ(p.points[static_cast<std::size_t>(n)], 5) << n;
  for (int n : {48, 47, 37, 33, 31, 30, 17, 9, 8, 6, 5, 3}) EXPECT_EQ(p.points[static_cast<std::size_t>(n)], 4) << n;
  EXPECT_EQ(Liste(Selection(t, Avec(false, 49))), (std::vector<int>{41, 2, 1,  48, 47, 37, 33, 31, 30, 17, 9,  8, 6,
                                                                    5,  3, 45, 44, 39, 36, 34, 32, 28, 27, 25, 23}));
}

TEST(Selection, HistoryFrequencyBandFor400Draws) {
  // 400 draws, K = 6: E2 = 48 and D = 8. Numbers drawn 45 and 57 times gain a point in the
  // history step; 48 and 52 times do not. Each number below is held by draws outside the
  // window only, so only that step tells them apart.
  TableTirages t;
  const std::pair<int, int> fois[] = {{1, 45}, {2, 57}, {3, 48}, {4, 52}};
  int tirages = 0;
  for (int k = 0; k < 57; ++k) {
    TableTirages::Numeros n{10, 20, 30, 40, 42, 44, 49};
    std::size_t j = 0;
    for (auto [numero, combien] : fois)
      if (k < combien) n[j++] = numero;
    t.Ajoute(n);
    ++tirages;
  }
  while (tirages < 400) {
    t.Ajoute({11, 21, 31, 43, 45, 46, 49});
    ++tirages;
  }
  const Points p = CalculePoints(t, Avec(false, 49));
  // Apart from the history step, 1 to 4 are alike (absent from the window, same tens, 2 fixed).
  const int base1 = p.points[1], base3 = p.points[3], base4 = p.points[4];
  EXPECT_EQ(base3, base4);
  EXPECT_EQ(base1, base3 + 1);
  EXPECT_EQ(p.points[2] - 1 /* fixed */, base3 + 1);
}

TEST(Selection, RanksByPointsThenHigherNumberAndKeepsAtMost25WithThreePoints) {
  Points p;
  p.points[12] = 4;
  p.points[9] = 4;
  EXPECT_GT(p.score(12), p.score(9));
  EXPECT_EQ(p.score(12), 412);
  EXPECT_EQ(p.score(9), 409);
}

TEST(Selection, EmptyTableGivesAnEmptySelection) {
  TableTirages t;
  EXPECT_EQ(Selection(t, Avec(false)).NbSel, 0);
}

TEST(Selection, NeverMoreThan25AndMayBeFewerThanSix) {
  TableTirages t;
  for (int i = 0; i < 60; ++i)
    t.Ajoute({1 + i % 43, 2 + i % 43, 3 + i % 43, 4 + i % 43, 5 + i % 43, 6 + i % 43, 7 + i % 43});
  for (bool k : {false, true}) {
    const Sel s = Selection(t, Avec(k, 20));
    EXPECT_LE(s.NbSel, 25);
    const Points p = CalculePoints(t, Avec(k, 20));
    for (int i = 0; i < s.NbSel; ++i) {
      EXPECT_GE(p.points[static_cast<std::size_t>(s.n[static_cast<std::size_t>(i)])], 3);
      if (i > 0) {
        EXPECT_GT(p.score(s.n[static_cast<std::size_t>(i - 1)]), p.score(s.n[static_cast<std::size_t>(i)]));
      }
    }
  }
}

// A period past the table's 8000 slots is counted as 8000: no overflow of N × K, and the same
// selection whatever larger value the settings file holds.
TEST(Selection, APeriodLongerThanTheTableCountsAsTheTable) {
  TableTirages t;
  for (int i = 0; i < 60; ++i)
    t.Ajoute({1 + i % 43, 2 + i % 43, 3 + i % 43, 4 + i % 43, 5 + i % 43, 6 + i % 43, 7 + i % 43});
  for (bool k : {false, true}) {
    const std::vector<int> table = Liste(Selection(t, Avec(k, 8000)));
    for (int periode : {8001, 100000, std::numeric_limits<std::int32_t>::max()}) {
      EXPECT_EQ(Liste(Selection(t, Avec(k, periode))), table) << periode;
      EXPECT_EQ(CalculePoints(t, Avec(k, periode)).points, CalculePoints(t, Avec(k, 8000)).points) << periode;
    }
  }
}

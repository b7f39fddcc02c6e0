/*
 * Checks the gap table Ecart builds: rows count back from the newest draw at row 0, each valid
 * main number appears once, in drawn order, in the row of its latest draw, complementary numbers
 * never count, and the caption gives the draw count with the latest date when there is one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableTirages.hpp"
#include "core/stats/Ecarts.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// Empty cells hold 0 and are dropped, so a row compares as just its numbers.
std::vector<int> Ligne(const Ecarts& e, int r) {
  std::vector<int> v;
  for (int n : e.lignes[static_cast<std::size_t>(r)])
    if (n > 0) v.push_back(n);
  return v;
}

}  // namespace

TEST(StatsEcarts, EachNumberInTheRowOfItsLatestDraw) {
  TableTirages t;
  // Traced: C fills row 0; B's complementary 1 is ignored and 1 belongs to C anyway, leaving B six
  // numbers; A keeps only 3, 31 and 32.
  t.Ajoute({3, 2, 1, 30, 31, 32, 40})      // A: 1 again in C, 2 and 30 again in B, 3 only here
      .Ajoute({2, 10, 11, 12, 30, 33, 1})  // B: its complementary number never counts
      .Ajoute({21, 1, 22, 23, 24, 25, 3})  // C, the latest
      .Date(19990320);
  const Ecarts e = Ecart(t, ReglesDe(Formule::Loto649));
  EXPECT_EQ(e.caption, "Écarts au tirage 3 au 20/03/1999");
  EXPECT_EQ(Ligne(e, 0), (std::vector<int>{21, 1, 22, 23, 24, 25}));  // in the order drawn
  EXPECT_EQ(Ligne(e, 1), (std::vector<int>{2, 10, 11, 12, 30, 33}));
  EXPECT_EQ(Ligne(e, 2), (std::vector<int>{3, 31, 32}));
  for (int r = 3; r < kLignesEcarts; ++r) EXPECT_TRUE(Ligne(e, r).empty()) << r;
}

TEST(StatsEcarts, OnlyTheLatestFiftyDrawsAreListed) {
  TableTirages t;
  // Draw 1 sits 1233 draws behind the newest, beyond the listed rows, so numbers 1 to 6 are not
  // shown.
  t.Ajoute({1, 2, 3, 4, 5, 6, 7}).Ajoute(kAutres, 1233).Date(19990320);
  const Ecarts e = Ecart(t, ReglesDe(Formule::Loto649));
  EXPECT_EQ(e.caption, "Écarts au tirage 1234 au 20/03/1999");
  EXPECT_EQ(Ligne(e, 0), (std::vector<int>{43, 44, 45, 46, 47, 48}));
  for (int r = 1; r < kLignesEcarts; ++r) EXPECT_TRUE(Ligne(e, r).empty()) << r;
}

TEST(StatsEcarts, DamagedDrawListsEachGoodNumberOnce) {
  TableTirages t;
  // Here 5 is repeated, and 0 and 50 lie outside 1 to 49.
  t.Ajoute({5, 5, 0, 50, 6, 7, 8});
  const Ecarts e = Ecart(t, ReglesDe(Formule::Loto649));
  EXPECT_EQ(Ligne(e, 0), (std::vector<int>{5, 6, 7}));
}

TEST(StatsEcarts, EmptyTableHasNoDateAndNoNumbers) {
  TableTirages vide;
  const Ecarts e = Ecart(vide, ReglesDe(Formule::Loto649));
  EXPECT_EQ(e.caption, "Écarts au tirage 0");
  EXPECT_EQ(e.dernier, -1);
  for (int r = 0; r < kLignesEcarts; ++r) EXPECT_TRUE(Ligne(e, r).empty());
}

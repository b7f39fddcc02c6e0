/*
 * Checks Groupe's table of each draw's six main numbers split four ways: even, last digit 0-4,
 * 1-24 and interior. Each draw adds one to the row equal to six minus its count on the first side.
 * So the draw 1 to 6 lands in rows 3, 2, 0 and 6, and each column's total is the number of draws.
 */
#include <gtest/gtest.h>

#include "TableTirages.hpp"
#include "core/stats/Groupes.hpp"

using namespace ryx;
using namespace ryx::stats;

TEST(StatsGroupes, TheDrawOneToSixInEachColumn) {
  TableTirages t;
  t.Ajoute({1, 2, 3, 4, 5, 6, 8});  // the complementary number never counts
  const Groupes g = Groupe(t, ReglesDe(Formule::Loto649));
  // Pair (3 - 3), Fin 0-4 (4 - 2), N° 1-24 (6 - 0), N° int (0 - 6).
  const int ligne[4] = {3, 2, 0, 6};
  for (std::size_t c = 0; c < 4; ++c)
    for (std::size_t r = 0; r < 7; ++r)
      EXPECT_EQ(g.lignes[r][c], r == static_cast<std::size_t>(ligne[c]) ? 1 : 0) << "row " << r << " column " << c;
  EXPECT_EQ(g.total, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST(StatsGroupes, InteriorNumbers) {
  for (int n : {11, 18, 21, 28, 31, 38, 15}) EXPECT_TRUE(Interieur(n, 49)) << n;
  for (int n : {1, 9, 10, 19, 20, 29, 30, 39, 40, 41, 49}) EXPECT_FALSE(Interieur(n, 49)) << n;
}

TEST(StatsGroupes, TotalsAreTheDrawsAndDamagedNumbersTakeNoSide) {
  TableTirages t;
  // Numbers 0 and 50 are counted on neither side, so four evens and four lows both give row 2.
  t.Ajoute({25, 27, 29, 31, 33, 35, 2})  // all odd, all high: (0 - 6) and (0 - 6)
      .Ajoute({0, 50, 2, 4, 6, 8, 10});  // two damaged numbers: 4 even, 4 low, no high one counted
  const Groupes g = Groupe(t, ReglesDe(Formule::Loto649));
  EXPECT_EQ(g.total, (std::array<int, 4>{2, 2, 2, 2}));
  EXPECT_EQ(g.lignes[6][0], 1);
  EXPECT_EQ(g.lignes[2][0], 1);
  EXPECT_EQ(g.lignes[6][2], 1);
  EXPECT_EQ(g.lignes[2][2], 1);

  TableTirages vide;
  const Groupes rien = Groupe(vide, ReglesDe(Formule::Loto649));
  EXPECT_EQ(rien.total, (std::array<int, 4>{0, 0, 0, 0}));
  for (const auto& l : rien.lignes) EXPECT_EQ(l, (std::array<int, 4>{0, 0, 0, 0}));
}

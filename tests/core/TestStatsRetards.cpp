/*
 * Checks Retardataires, which gives seven lines: number, ten, final, and tens and finals that
 * occur exactly twice or exactly three times in a draw. Each line holds the element with the
 * greatest lateness, counted in draws, together with that lateness. Each case fills a TableTirages
 * oldest first. Reglages::Complementaire decides whether the seventh ball counts. The label table
 * is checked through its index constants.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableTirages.hpp"
#include "core/stats/Retards.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// The seven lines as (element, lateness) pairs, top to bottom.
std::vector<std::pair<int, int>> Lignes(const Retards& r) {
  std::vector<std::pair<int, int>> v;
  for (const auto& l : r) v.emplace_back(l.element, l.retard);
  return v;
}

}  // namespace

TEST(StatsRetards, LatenessOfEachCategory) {
  using P = std::pair<int, int>;
  struct Cas {
    const char* quoi;
    std::vector<TableTirages::Numeros> tirages;  // oldest first
    bool complementaire;
    std::vector<P> attendu;  // Numéro, Dizaine, Finale, Dizaine double, Finale double, Dizaine triple, Finale triple
  };
  // Each draw puts six balls in a single ten, so no ten or final forms a double or triple, and
  // those four lines stay at {0, 0}.
  const std::vector<TableTirages::Numeros> troisDizaines{
      {1, 2, 3, 4, 5, 6, 7}, {10, 11, 12, 13, 14, 15, 16}, {20, 21, 22, 23, 24, 25, 26}};
  const std::vector<TableTirages::Numeros> doublesTriples{
      {1, 2, 11, 12, 13, 40, 21},     // double ten 0, triple ten 1, double finals 1 and 2
      {3, 4, 5, 22, 23, 30, 24},      // triple ten 0 (not a double), double ten 2, double final 3
      {41, 42, 43, 44, 45, 46, 47}};  // six in one ten: neither double nor triple
  // A line takes the greatest lateness and, on a tie, the smallest element. It never takes an
  // element the table lacks. In the first case finals 7 to 9 never appear, so final 6 wins with 2:
  // it was last seen in the oldest of three draws. In the doubles case ten 1 is a triple only in
  // the oldest draw (lateness 2), while ten 0 is one in the middle draw (1), so ten 1 wins. A line
  // with nothing found is {0, 0}.
  const Cas cas[] = {
      {"the oldest draw counts; the smallest of equal lateness wins",
       troisDizaines,
       false,
       {P{1, 2}, P{0, 2}, P{6, 2}, P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}}},
      {"the complementary number makes final 6 recent and final 7 seen",
       troisDizaines,
       true,
       {P{1, 2}, P{0, 2}, P{7, 2}, P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}}},
      {"exactly two, exactly three",
       doublesTriples,
       false,
       {P{1, 2}, P{1, 2}, P{0, 1}, P{0, 2}, P{1, 2}, P{1, 2}, P{0, 0}}},
      {"the complementary number never makes a double",
       {{1, 13, 25, 37, 49, 30, 2}, {41, 42, 43, 44, 45, 46, 47}},
       true,
       {P{1, 1}, P{0, 1}, P{0, 1}, P{3, 1}, P{0, 0}, P{0, 0}, P{0, 0}}},
      {"damaged numbers are never counted",
       {{0, 50, 10, 20, 30, 40, 0}, {41, 42, 43, 44, 45, 46, 47}},
       true,
       {P{10, 1}, P{1, 1}, P{0, 1}, P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}}},
      {"an empty table", {}, true, {P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}, P{0, 0}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    TableTirages t;
    for (const auto& n : c.tirages) t.Ajoute(n);
    Reglages r;
    // Even when the seventh ball counts, it makes no double. In the fourth case 1 and the
    // complementary 2 share ten 0, yet only ten 3 (30 and 37) is a double.
    r.Complementaire = c.complementaire;
    EXPECT_EQ(Lignes(Retardataires(t, r)), c.attendu);
  }
}

TEST(StatsRetards, LineLabels) {
  EXPECT_STREQ(kLibellesRetards[kRetardNumero], "Numéro");
  EXPECT_STREQ(kLibellesRetards[kRetardFinaleDouble], "Finale double");
  EXPECT_STREQ(kLibellesRetards[kRetardDizaineTriple], "Dizaine triple");
}

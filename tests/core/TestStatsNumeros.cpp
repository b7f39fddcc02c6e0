/*
 * Counting of drawn numbers and ordering of the numbers window. Numero turns a table and its
 * settings into counts per number, adding the complementary only when the settings ask for it.
 * CasesNumeros is filled from those counts by Init, then TriA or Trier reorders its number and
 * count slots together. Place maps a number, or a rank once sorted, to a row and column.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "TableTirages.hpp"
#include "core/stats/Numeros.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// Slot 0 holds no number, so this returns the numbers in slots 1 to combien.
std::vector<int> Premiers(const CasesNumeros& c, int combien) {
  return std::vector<int>(c.numero.begin() + 1, c.numero.begin() + 1 + combien);
}

}  // namespace

TEST(StatsNumero, CountsEachOutputAndTheComplementaryOnlyWhenItCounts) {
  TableTirages t;
  t.Ajoute({1, 2, 3, 4, 5, 6, 7}).Ajoute({1, 10, 20, 30, 40, 49, 2});
  for (bool complementaire : {false, true}) {
    SCOPED_TRACE(complementaire);
    const ComptesNumeros c = Numero(t, Avec(complementaire));
    EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), complementaire ? 14 : 12);
    EXPECT_EQ(c[1], 2);
    // Number 2 is a main number of the first draw and the complementary of the second.
    EXPECT_EQ(c[2], complementaire ? 2 : 1);
    EXPECT_EQ(c[7], complementaire ? 1 : 0);
    EXPECT_EQ(c[49], 1);
  }
}

TEST(StatsNumero, TheTableEndsAtTheFirstEmptySlotAndDamagedNumbersAreNotCounted) {
  TableTirages t;
  t.Ajoute({0, 50, 255, 4, 5, 6, 99}).Ajoute({1, 2, 3, 4, 5, 6, 7}).Date(1899).Ajoute({1, 2, 3, 4, 5, 6, 7});
  const ComptesNumeros c = Numero(t, Avec(true));
  EXPECT_EQ(c[0], 0);
  // 0, 50, 255 and 99 fall outside 1 to 49, and no draw after the first adds anything.
  EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 3);  // 4, 5, 6 of the first draw only
  EXPECT_EQ(c[4], 1);
}

TEST(StatsNumero, EmptyTableCountsNothingAndSortsToNumberOrder) {
  TableTirages vide;
  CasesNumeros c;
  c.Init(Numero(vide, Avec(true)), 49);
  // With every count at zero, the sort leaves each number in its own slot.
  c.Trier();
  EXPECT_TRUE(c.parFrequence);
  for (int k = 1; k <= 49; ++k) {
    EXPECT_EQ(c.numero[k], k);
    EXPECT_EQ(c.compte[k], 0);
  }
}

TEST(StatsNumero, TriAKeepsTheOrderOfItsExchangeSortForEqualCounts) {
  struct Cas {
    std::vector<int> comptes;  // of numbers 1, 2, ...
    std::vector<int> ordre;    // the first slots after TriA
  };
  const Cas cas[] = {
      {{2, 2, 5}, {3, 2, 1}},              // equal counts end in reverse number order here
      {{1, 3, 1, 3, 1}, {2, 4, 3, 1, 5}},  // and not as a stable sort would put them (2, 4, 1, 3, 5)
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {49, 2, 3}},
  };
  for (const auto& k : cas) {
    ComptesNumeros comptes{};
    // Counts are indexed by number, so slot 0 stays zero.
    for (std::size_t i = 0; i < k.comptes.size(); ++i) comptes[i + 1] = k.comptes[i];
    CasesNumeros c;
    c.Init(comptes, 49);
    c.TriA();
    EXPECT_EQ(Premiers(c, static_cast<int>(k.ordre.size())), k.ordre);
    // Each count must move with its number through the sort.
    for (int s = 1; s <= 49; ++s) EXPECT_EQ(c.compte[s], comptes[c.numero[s]]) << "slot " << s;
    c.Trier();  // a second press gives back number order
    EXPECT_FALSE(c.parFrequence);
    EXPECT_EQ(Premiers(c, 49)[48], 49);
    EXPECT_EQ(Premiers(c, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.compte[1], comptes[1]);
  }
}

TEST(StatsNumero, NumberOrderKeepsTensInColumnsAndRanksStartAtTheFirstRow) {
  struct Cas {
    int k;
    bool parFrequence;
    PlaceCase place;
  };
  // By number, k sits at row k / 10 and column k % 10; by rank, at row (k - 1) / 10 and column (k
  // - 1) % 10, so rank 49 gives {4, 8}.
  const Cas cas[] = {
      {1, false, {0, 1}}, {9, false, {0, 9}}, {10, false, {1, 0}}, {40, false, {4, 0}}, {49, false, {4, 9}},
      {1, true, {0, 0}},  {10, true, {0, 9}}, {11, true, {1, 0}},  {41, true, {4, 0}},  {49, true, {4, 8}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Place(c.k, c.parFrequence), c.place) << c.k << (c.parFrequence ? " rank" : "");
}

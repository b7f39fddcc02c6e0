// The random generator, the grid completion and the generation of grids.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Selections.hpp"
#include "core/games/Generer.hpp"

using namespace ryx;
using namespace ryx::games;

namespace {

// Copies a game grid's six numbers into a Grille so they can be compared with what the completions
// return.
Grille Numeros(const TGrilleJeu& g) {
  Grille r{};
  for (std::size_t i = 0; i < 6; ++i) r[i] = g.n[i];
  return r;
}

}  // namespace

// Starting from state 0, the first draw returns 0 and moves the state to 1, and the second returns
// 1 and moves it to 134775814. A range of 0 yields 0.
TEST(Hasard, TireFromStateZero) {
  Hasard h;
  EXPECT_EQ(h.Tire(49), 0u);
  EXPECT_EQ(h.etat, 1u);
  EXPECT_EQ(h.Tire(49), 1u);
  EXPECT_EQ(h.etat, 134775814u);
  EXPECT_EQ(h.Tire(0), 0u);
}

// The seed is milliseconds since midnight: ((23 × 60 + 59) × 60 + 59) × 1000 + 999 = 86399999, and
// midnight gives 0.
TEST(Hasard, AmorceFromTheTimeOfDay) {
  Hasard h;
  h.Amorce(23, 59, 59, 999);
  EXPECT_EQ(h.etat, 86399999u);
  h.Amorce(0, 0, 0, 0);
  EXPECT_EQ(h.etat, 0u);
}

// The indexes into 1 to 10 pick 1, then 1 again (refused as a duplicate), 9, 3, 3 again (refused),
// 7, 4 and 2. That sorts to 1, 2, 3, 4, 7, 9 and uses exactly eight draws, so the states match.
TEST(CompleteGrille, FromStateZeroWithOneToTen) {
  Hasard h;
  const Sel sel = De({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // Drawn k: 0, 0, 8, 2, 2, 6, 3, 1.
  Hasard suivi;
  std::vector<std::uint32_t> k;
  for (int i = 0; i < 8; ++i) k.push_back(suivi.Tire(10));
  EXPECT_EQ(k, (std::vector<std::uint32_t>{0, 0, 8, 2, 2, 6, 3, 1}));
  Grille g{};
  ASSERT_TRUE(CompleteGrille(g, sel, h));
  EXPECT_EQ(g, (Grille{1, 2, 3, 4, 7, 9}));
  EXPECT_EQ(h.etat, suivi.etat);
}

// The grid lacks four numbers, but {1, 2, 3} and {7, 8, 1, 2, 3} each bring only three new ones. A
// refusal leaves the grid untouched, and four new numbers are enough.
TEST(CompleteGrille, RefusesWhatItCouldNeverComplete) {
  Hasard h;
  Grille g{7, 8, 0, 0, 0, 0};
  EXPECT_FALSE(CompleteGrille(g, De({1, 2, 3}), h));
  EXPECT_FALSE(CompleteGrille(g, De({7, 8, 1, 2, 3}), h));
  EXPECT_EQ(g, (Grille{7, 8, 0, 0, 0, 0}));
  EXPECT_TRUE(CompleteGrille(g, De({1, 2, 3, 4}), h));
}

TEST(Generer, BalanceTestsOnTheExamples) {
  const struct {
    Grille g;
    bool parite, somme, ecart;
  } cas[] = {
      {{1, 2, 3, 4, 5, 6}, true, false, true},        // sum 21
      {{10, 20, 30, 40, 41, 42}, false, true, true},  // five even numbers; 1-9 is empty
      {{5, 12, 24, 33, 41, 47}, true, true, false},   // one number in each tens group
      {{3, 8, 15, 17, 36, 44}, true, true, true},     // sum 123, three even numbers
      {{8, 28, 29, 37, 39, 42}, true, true, true},    // sum 183
      {{8, 28, 29, 37, 39, 43}, true, false, true},   // sum 184
  };
  // Each row gives the answers of the parity, sum and spread tests under the 6/49 rules, and the
  // row comments give the figure that decides.
  for (const auto& c : cas) {
    EXPECT_EQ(TestParite(c.g, ReglesDe(Formule::Loto649)), c.parite) << c.g[0] << " " << c.g[5];
    EXPECT_EQ(TestSomme(c.g, ReglesDe(Formule::Loto649)), c.somme) << c.g[0] << " " << c.g[5];
    EXPECT_EQ(TestEcart(c.g, ReglesDe(Formule::Loto649)), c.ecart) << c.g[0] << " " << c.g[5];
  }
}

TEST(Generer, NeighbourTestPairsGridPositionsWithTheNextSelectionPlace) {
  const Sel sel = De({30, 11, 40, 3});                                                  // places 2, 3, 4: 11, 40, 3
  EXPECT_TRUE(TestVoisin({10, 20, 25, 33, 45, 46}, sel, ReglesDe(Formule::Loto649)));   // position 1: 10 = 11 - 1
  EXPECT_TRUE(TestVoisin({1, 39, 25, 33, 45, 46}, sel, ReglesDe(Formule::Loto649)));    // position 2: 39 = 40 - 1
  EXPECT_TRUE(TestVoisin({1, 5, 4, 33, 45, 46}, sel, ReglesDe(Formule::Loto649)));      // position 3: 4 = 3 + 1
  EXPECT_FALSE(TestVoisin({11, 20, 25, 33, 45, 46}, sel, ReglesDe(Formule::Loto649)));  // equal is no neighbour
  EXPECT_FALSE(TestVoisin({1, 5, 9, 33, 45, 46}, sel, ReglesDe(Formule::Loto649)));     // places 5 and 6 do not exist
  EXPECT_FALSE(TestVoisin({1, 5, 9, 33, 45, 46}, Sel{}, ReglesDe(Formule::Loto649)));
}

// With all 49 numbers and 17 as a favourite, each of the 500 grids is dated, sorted, has six
// distinct numbers, holds 17 and passes every test.
TEST(Generer, EveryGridPassesTheTestsHoldsTheFavouriteAndTheDate) {
  auto jeu = std::make_unique<TableJeu>();
  Sel sel;
  for (int x = 1; x <= 49; ++x) sel.Ajoute(x);
  Hasard h;
  const Generation r = Generer(*jeu, sel, h, 20240106, 500, {0, 17, 0}, ReglesDe(Formule::Loto649));
  ASSERT_EQ(r.etat, Generation::Etat::Fait);
  EXPECT_EQ(r.grilles, 500);
  EXPECT_EQ(NombreGrilles(*jeu), 500);
  for (int i = 0; i < 500; ++i) {
    const TGrilleJeu& g = (*jeu)[static_cast<std::size_t>(i)];
    const Grille n = Numeros(g);
    EXPECT_EQ(g.date, 20240106);
    EXPECT_TRUE(PasseTests(n, sel, ReglesDe(Formule::Loto649)));
    EXPECT_NE(std::find(n.begin(), n.end(), 17), n.end());
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 6u);
  }
}

// The same seed gives the same game. The favourite 30 given twice appears once in a grid, like 45.
TEST(Generer, SameSeedSameGameAndRepeatedFavouritesPlacedOnce) {
  auto a = std::make_unique<TableJeu>(), b = std::make_unique<TableJeu>();
  const Sel sel = De({41, 2, 1, 48, 47, 37, 33, 31, 30, 17, 9, 8, 6, 5, 3, 45, 44, 39, 36, 34, 32, 28, 27, 25, 23});
  Hasard h1, h2;
  h1.etat = h2.etat = 12345;
  ASSERT_EQ(Generer(*a, sel, h1, 20240106, 200, {30, 30, 45}, ReglesDe(Formule::Loto649)).etat, Generation::Etat::Fait);
  ASSERT_EQ(Generer(*b, sel, h2, 20240106, 200, {30, 30, 45}, ReglesDe(Formule::Loto649)).etat, Generation::Etat::Fait);
  EXPECT_EQ(*a, *b);
  for (int i = 0; i < 200; ++i) {
    const Grille n = Numeros((*a)[static_cast<std::size_t>(i)]);
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 6u);
    EXPECT_EQ(std::count(n.begin(), n.end(), 30), 1);
    EXPECT_EQ(std::count(n.begin(), n.end(), 45), 1);
  }
}

// {1, 2, 3, 4} with favourite 4 still makes only four distinct numbers, so generation is refused
// before it runs.
TEST(Generer, RefusesTooFewNumbersAndStopsWhenNoGridCanPass) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  EXPECT_EQ(Generer(*jeu, De({1, 2, 3, 4}), h, 20240106, 5, {4, 0, 0}, ReglesDe(Formule::Loto649)).etat,
            Generation::Etat::TropPeu);
  // Six numbers with the favourites: it runs, but no grid of them can reach the sum.
  EXPECT_EQ(Generer(*jeu, De({1, 2, 3, 4}), h, 20240106, 5, {7, 8, 0}, ReglesDe(Formule::Loto649)).etat,
            Generation::Etat::Abandon);
  // Six numbers whose one grid fails the sum test: the builder gives up, keeping nothing.
  auto vide = std::make_unique<TableJeu>();
  // The only grid of 1 to 6 sums to 21, which the sum test rejects, as in the balance examples.
  const Generation r = Generer(*vide, De({1, 2, 3, 4, 5, 6}), h, 20240106, 3, {0, 0, 0}, ReglesDe(Formule::Loto649));
  EXPECT_EQ(r.etat, Generation::Etat::Abandon);
  EXPECT_EQ(r.grilles, 0);
  EXPECT_EQ(NombreGrilles(*vide), 0);
}

namespace {
// The completion step by step, as written down: the reference for the one the builders use.
Grille CompleteReference(Grille g, const Sel& sel, Hasard& h) {
  // Only the first three places are counted as filled, since the favourites take no more than
  // three. Draws then go on until six distinct numbers stand, and a duplicate costs a draw without
  // filling a place.
  int rempli = 0;
  for (int i = 0; i < 3; ++i)
    if (g[static_cast<std::size_t>(i)] != 0) ++rempli;
  while (rempli < 6) {
    // Each attempt draws an index below NbSel into the selection, so the state moves once a
    // candidate.
    const int candidat = sel.n[h.Tire(static_cast<std::uint32_t>(sel.NbSel))];
    if (std::find(g.begin(), g.begin() + rempli, candidat) == g.begin() + rempli)
      g[static_cast<std::size_t>(rempli++)] = candidat;
  }
  std::sort(g.begin(), g.end());
  return g;
}
}  // namespace

// Every pairing of four selections and four starting grids runs 500 completions from one seed.
// Grid and state must agree after each one, so any extra or missing draw shows at once.
TEST(CompleteGrille, SameGridsAndSameStateAsTheStepByStepCompletion) {
  const Sel selections[] = {Premiers(6), Premiers(7), De({41, 2, 1, 48, 47, 37, 33, 31, 30, 17, 9, 8}), Premiers(49)};
  const Grille departs[] = {{0, 0, 0, 0, 0, 0}, {17, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {8, 30, 41, 0, 0, 0}};
  for (const Sel& sel : selections)
    for (const Grille& depart : departs) {
      Hasard a, b;
      a.etat = b.etat = 4242;
      for (int i = 0; i < 500; ++i) {
        Grille g = depart;
        ASSERT_TRUE(CompleteGrille(g, sel, a));
        ASSERT_EQ(g, CompleteReference(depart, sel, b)) << sel.NbSel << " " << i;
        ASSERT_EQ(a.etat, b.etat);
      }
    }
}

// The builder draws ahead and tests grids held as bits: it must make the very attempts of the
// step-by-step completion and keep the same ones, leaving the generator in the same state.
TEST(Generer, SameGridsAndStateAsAttemptsMadeOneByOne) {
  struct Cas {
    Sel sel;
    std::array<int, 3> favoris;
  };
  const Sel courante =
      De({41, 2, 1, 48, 47, 37, 33, 31, 30, 17, 9, 8, 6, 5, 3, 45, 44, 39, 36, 34, 32, 28, 27, 25, 23});
  // Six numbers whose one grid passes: some fifteen draws an attempt, past the block ends.
  const Sel six = De({22, 21, 10, 33, 34, 45});
  // The favourites 49 and 4 are not in the current selection, and the six-number selection also
  // runs with the favourite 10 already among them.
  const Cas cas[] = {{courante, {0, 0, 0}},      {courante, {30, 30, 45}}, {courante, {49, 0, 4}},
                     {Premiers(49), {0, 17, 0}}, {six, {0, 0, 0}},         {six, {10, 0, 0}}};
  for (const Cas& c : cas) {
    Hasard a, b;
    a.etat = b.etat = 987654321u;
    auto jeu = std::make_unique<TableJeu>();
    ASSERT_EQ(Generer(*jeu, c.sel, a, 20240106, 300, c.favoris, ReglesDe(Formule::Loto649)).etat,
              Generation::Etat::Fait);
    Grille depart{};
    int places = 0;
    // Zeros are skipped and a repeated favourite is placed once, in the order given, so {30, 30,
    // 45} starts as {30, 45, 0, 0, 0, 0}.
    for (int f : c.favoris)
      if (f != 0 && std::find(depart.begin(), depart.end(), f) == depart.end())
        depart[static_cast<std::size_t>(places++)] = f;
    for (std::size_t i = 0; i < 300; ++i) {
      Grille g;
      // Attempts are redrawn one by one until a grid passes the tests, as the builder is expected
      // to do.
      do g = CompleteReference(depart, c.sel, b);
      while (!PasseTests(g, c.sel, ReglesDe(Formule::Loto649)));
      ASSERT_EQ(Numeros((*jeu)[i]), g) << c.sel.NbSel << " numbers, favourite " << c.favoris[0] << ", grid " << i;
    }
    // After 300 grids the builder's generator must stand where the one-by-one attempts left
    // theirs.
    EXPECT_EQ(a.etat, b.etat);
  }
}

// Shuffles with guarantee 3 and flash grids.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Selections.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/Flash.hpp"

using namespace ryx::games;

namespace {

// Gathers a grid's numbers into a set, so a test can check membership without caring about their
// order, and a size of six shows that no number repeats.
std::set<int> Numeros(const TGrilleJeu& g) {
  return std::set<int>(g.n.begin(), g.n.end());
}

}  // namespace

TEST(Brassage, SixNumbersGiveTwentyGridsEqualToTheSelection) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  // Six numbers hold C(6,3) = 20 triples. The test expects one grid for each, and with only six
  // numbers every grid can only be the whole selection, sorted ascending.
  const ResultatBrassage r = Brassage(*jeu, De({30, 2, 48, 7, 19, 11}), h, 20240106);
  EXPECT_EQ(r.grilles, 20);
  EXPECT_FALSE(r.coupe);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ((*jeu)[static_cast<std::size_t>(i)].n, (std::array<std::uint8_t, 6>{2, 7, 11, 19, 30, 48}));
}

TEST(Brassage, EveryTripleOfSevenNumbersLiesInItsOwnGrid) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  const Sel sel = Premiers(7);
  ASSERT_EQ(Brassage(*jeu, sel, h, 20240106).grilles, 35);
  EXPECT_EQ(NombreGrilles(*jeu), 35);
  int i = 0;
  // The three loops walk the triples of 1 .. 7 in lexicographic order (1 2 3, 1 2 4, ... 5 6 7),
  // and the grids are expected to be stored in that same order; i counts them alongside.
  for (int a = 1; a <= 5; ++a)
    for (int b = a + 1; b <= 6; ++b)
      for (int c = b + 1; c <= 7; ++c) {
        const auto n = Numeros((*jeu)[static_cast<std::size_t>(i++)]);
        EXPECT_TRUE(n.count(a) && n.count(b) && n.count(c)) << a << b << c;
        EXPECT_EQ(n.size(), 6u);
      }
  // The date passed to Brassage is expected to be stored on the grids, checked here on the first.
  EXPECT_EQ((*jeu)[0].date, 20240106);
}

TEST(Brassage, ThirtyEightNumbersAreCutAt8000) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  // C(38,3) = 8436 triples is more than 8000, so the game stops at 8000 and reports the cut.
  // C(37,3) = 7770 fits whole.
  const ResultatBrassage r = Brassage(*jeu, Premiers(38), h, 20240106);
  EXPECT_EQ(r.grilles, 8000);
  EXPECT_TRUE(r.coupe);
  auto petit = std::make_unique<TableJeu>();
  EXPECT_FALSE(Brassage(*petit, Premiers(37), h, 20240106).coupe);
  EXPECT_EQ(NombreGrilles(*petit), 7770);
}

TEST(Brassage, TheHashSetGivesTheLinearScansGame) {
  for (int n : {6, 7, 9, 12, 20}) {
    auto a = std::make_unique<TableJeu>(), b = std::make_unique<TableJeu>();
    Hasard h1, h2;
    // Both generators start from the same state, so the two builders draw the same sequence. Any
    // difference between the tables would then come from how each one finds grids already in the
    // game.
    h1.etat = h2.etat = 987654321u + static_cast<unsigned>(n);
    Sel sel = De({41, 2, 1, 48, 47, 37, 33, 31, 30, 17, 9, 8, 6, 5, 3, 45, 44, 39, 36, 34});
    // Only the first n of the twenty listed numbers count as selected.
    sel.NbSel = n;
    EXPECT_EQ(Brassage(*a, sel, h1, 20240106).grilles, BrassageLineaire(*b, sel, h2, 20240106).grilles);
    EXPECT_EQ(*a, *b) << n;
  }
}

TEST(Brassage, FewerThanSixNumbersBuildNothing) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  // With fewer than six numbers no grid of six can be formed, so nothing is written.
  EXPECT_EQ(Brassage(*jeu, Premiers(5), h, 20240106).grilles, 0);
  EXPECT_EQ(NombreGrilles(*jeu), 0);
}

TEST(Flash, FromStateZeroWithoutTheSelection) {
  Hasard h;
  // With the generator as constructed and an empty selection, the drawn grid is fixed. Any change
  // to the drawing sequence changes it.
  EXPECT_EQ(GrilleFlash(Sel{}, h, false), (Grille{1, 2, 10, 14, 33, 43}));
}

TEST(Flash, SixSelectedNumbersGiveTheSelectionSortedEveryTime) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  h.etat = 77;
  // The last argument is true here, so the selection is used. With exactly six numbers, each of
  // the 50 grids can only be those six, sorted.
  ASSERT_TRUE(SFlash(*jeu, De({30, 2, 48, 7, 19, 11}), h, 20240106, 50, true));
  EXPECT_EQ(NombreGrilles(*jeu), 50);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ((*jeu)[static_cast<std::size_t>(i)].n, (std::array<std::uint8_t, 6>{2, 7, 11, 19, 30, 48}));
}

TEST(Flash, EightThousandGridsFillTheTableAndAShortSelectionIsRefused) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  ASSERT_TRUE(SFlash(*jeu, Sel{}, h, 20240106, 8000, false));
  EXPECT_EQ(NombreGrilles(*jeu), 8000);
  for (const auto& g : *jeu) EXPECT_EQ(Numeros(g).size(), 6u);
  auto rien = std::make_unique<TableJeu>();
  // Five selected numbers are refused: false is returned and no grid is written.
  EXPECT_FALSE(SFlash(*rien, Premiers(5), h, 20240106, 3, true));
  EXPECT_EQ(NombreGrilles(*rien), 0);
}

// A grid already in the game is drawn again (up to eleven tries): the 84 triples of nine numbers
// could all land in the same few grids, and a player would pay twice for each of them.
TEST(Brassage, AGridAlreadyInTheGameIsDrawnAgain) {
  int doubles = 0;
  for (std::uint32_t graine = 1; graine <= 20; ++graine) {
    auto jeu = std::make_unique<TableJeu>();
    Hasard h;
    h.etat = graine;
    // Nine numbers give C(9,3) = 84 triples, so 84 grids.
    ASSERT_EQ(Brassage(*jeu, Premiers(9), h, 20240106).grilles, 84);
    std::set<std::array<std::uint8_t, 6>> distinctes;
    for (int i = 0; i < 84; ++i) distinctes.insert((*jeu)[static_cast<std::size_t>(i)].n);
    // 84 minus the number of distinct grids counts how many grids repeat another in this game.
    doubles += 84 - static_cast<int>(distinctes.size());
  }
  // The exact count of these twenty games: one try a triple would leave 599, ten or twelve
  // another count.
  EXPECT_EQ(doubles, 129);
}

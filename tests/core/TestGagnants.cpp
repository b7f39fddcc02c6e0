// Winning grids against one draw and against the whole history; the print of a game.
#include <gtest/gtest.h>

#include <memory>

#include "commun/RecordingCanvas.hpp"
#include "core/Argent.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/ImpJeux.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/SurHistorique.hpp"

using namespace ryx;
using namespace ryx::games;

namespace {

// Builds a game grid from six numbers narrowed to bytes, dated with the default unless a date is
// given.
TGrilleJeu G(std::array<int, 6> n, int date = 20240106) {
  TGrilleJeu g;
  g.date = date;
  for (std::size_t i = 0; i < 6; ++i) g.n[i] = static_cast<std::uint8_t>(n[i]);
  return g;
}

// Builds a draw from seven numbers: six drawn ones, then the complementary in place 7, as Entete
// reads it in the tests below.
TTirage T(std::array<int, 7> n, int date = 20240106) {
  TTirage t;
  t.date = date;
  for (std::size_t i = 0; i < 7; ++i) t.n[i] = static_cast<std::uint8_t>(n[i]);
  return t;
}

// Fills the game from slot 0 in the order given; the slots after the last grid keep the value they
// were created with.
std::unique_ptr<TableJeu> Jeu(std::initializer_list<std::array<int, 6>> grilles) {
  auto jeu = std::make_unique<TableJeu>();
  std::size_t i = 0;
  for (const auto& g : grilles) (*jeu)[i++] = G(g);
  return jeu;
}

}  // namespace

// Entete sorts the six drawn numbers and takes place 7 as the complementary. Grid 0 holds five of
// them plus 8 (5+c), grid 1 holds 3, 12 and 25 (three), and grid 2 holds all six.
TEST(Gagnants, FivePlusComplementaryThreeAndSix) {
  const auto jeu = Jeu({{3, 8, 12, 25, 31, 40}, {1, 2, 3, 12, 25, 44}, {3, 12, 25, 31, 40, 47}});
  const TTirage t = T({40, 3, 47, 12, 31, 25, 8});  // drawn in any order
  const EnteteGagnants e = Entete(t, Formule::Loto649, nullptr);
  EXPECT_EQ(e.numeros, (std::array<int, 6>{3, 12, 25, 31, 40, 47}));
  EXPECT_EQ(e.complementaire, 8);
  const auto l = Gagnants(*jeu, t, Formule::Loto649);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Combinaison(), "5+c");
  // A matched number keeps its sorted place, and the drawn 47 that the grid lacks shows as 0.
  EXPECT_EQ(l[0].numeros, (std::array<int, 6>{3, 12, 25, 31, 40, 0}));
  EXPECT_EQ(l[0].complementaire, 8);
  EXPECT_EQ(l[1].Combinaison(), "3");
  EXPECT_EQ(l[1].grille, 1);
  EXPECT_EQ(l[1].complementaire, 0);
  EXPECT_EQ(l[2].Combinaison(), "6");
}

// Grid 0 has four right plus the complementary 8 and still ranks "4", so the complementary does
// not lift a four. Grid 2 has only two right and gets no line.
TEST(Gagnants, FourWithTheComplementaryIsFourAndLosersAreLeftOut) {
  const auto jeu = Jeu({{3, 8, 12, 25, 31, 44}, {1, 2, 4, 5, 6, 7}, {3, 12, 20, 21, 22, 23}});
  const auto l = Gagnants(*jeu, T({3, 12, 25, 31, 40, 47, 8}), Formule::Loto649);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Combinaison(), "4");
  EXPECT_EQ(l[0].complementaire, 0);
  EXPECT_TRUE(Gagnants(*Jeu({{1, 2, 4, 5, 6, 7}}), T({3, 12, 25, 31, 40, 47, 8}), Formule::Loto649).empty());
}

// Rank indexes are 0 for six, 1 for 5+c, 2 for five, 3 for four and 4 for three. Draw 0 gives 5+c,
// three and six. Draw 1 gives 5+c to grid 3 through its 7. Draw 2 gives 5+c to grid 1 through 44
// and three to grids 0 and 2. The totals are {1, 3, 0, 0, 3}.
TEST(Gagnants, HistoryCountsEachRankLikeOneDrawAtATime) {
  const auto jeu = Jeu({{3, 8, 12, 25, 31, 40}, {1, 2, 3, 12, 25, 44}, {3, 12, 25, 31, 40, 47}, {1, 2, 4, 5, 6, 7}});
  Tirages table{};
  table[0] = T({3, 12, 25, 31, 40, 47, 8});
  table[1] = T({1, 2, 4, 5, 6, 9, 7});
  table[2] = T({1, 2, 3, 12, 25, 45, 44});
  const Historique h = SurHistorique(*jeu, table, Formule::Loto649, nullptr);
  EXPECT_EQ(h.tirages, 3);
  long long attendu[5] = {};
  for (int i = 0; i < 3; ++i)
    for (const auto& l : Gagnants(*jeu, table[static_cast<std::size_t>(i)], Formule::Loto649))
      ++attendu[l.plusComplementaire ? 1 : l.bons == 6 ? 0 : l.bons == 5 ? 2 : l.bons == 4 ? 3 : 4];
  // Each rank must equal the count found by replaying Gagnants one draw at a time.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(h.comptes[static_cast<std::size_t>(r)], attendu[r]) << kRangs[r];
  EXPECT_EQ(h.comptes, (std::array<long long, 9>{1, 3, 0, 0, 3}));
  EXPECT_EQ(SurHistoriqueDirect(*jeu, table).comptes, h.comptes);
}

// The indexed comparison against the plain one on the real history: a full game of random grids,
// the draws themselves as grids (every rank reached), a grid repeated, and a draw with a number
// out of range and one given twice.
TEST(Gagnants, TheIndexedHistoryGivesThePlainComparisonsCounts) {
  auto loto = std::make_unique<Loto>();
  // The loaded history holds 4858 draws, which keeps i × 9 up to 4491 inside it.
  ASSERT_EQ(draws::ChargeHistorique(*loto).ajoutes, 4858);
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  h.etat = 7;
  ASSERT_TRUE(SFlash(*jeu, Sel{}, h, 20081011, 8000, false));
  for (std::size_t i = 0; i < 500; ++i) {
    TGrilleJeu& g = (*jeu)[i];
    // Every ninth draw becomes a grid, which gives a six against that draw. Every fiftieth also
    // swaps place 6 for the complementary, which gives a 5+c.
    for (std::size_t p = 0; p < 6; ++p) g.n[p] = loto->tirages[i * 9].n[p];
    if (i % 50 == 0) g.n[5] = loto->tirages[i * 9].n[6];  // five and the complementary number
  }
  (*jeu)[600] = (*jeu)[601];
  // 60 is outside 1 to 49, and the next line makes draw 4001 hold one number twice.
  loto->tirages[4000].n[2] = 60;
  loto->tirages[4001].n[2] = loto->tirages[4001].n[3];
  const Historique indexe = SurHistorique(*jeu, loto->tirages, Formule::Loto649, nullptr),
                   direct = SurHistoriqueDirect(*jeu, loto->tirages);
  EXPECT_EQ(indexe.comptes, direct.comptes);
  EXPECT_EQ(indexe.tirages, direct.tirages);
  // The last check makes sure every one of the five ranks was compared, not only the common ones.
  for (std::size_t r = 0; r < 5; ++r) EXPECT_GT(indexe.comptes[r], 0) << kRangs[r];
}

namespace {
// An A4 page for the recording canvas: 2100 by 2970 units, given with the 210 by 297 pair.
RecordingCanvas PageA4() {
  return RecordingCanvas(2100, 2970, 210, 297);
}
// Identical grids all dated 25/12/1999, the date that the print's title shows.
std::unique_ptr<TableJeu> Grilles(int n) {
  auto jeu = std::make_unique<TableJeu>();
  for (int i = 0; i < n; ++i) (*jeu)[static_cast<std::size_t>(i)] = G({3, 8, 12, 25, 31, 40}, 19991225);
  return jeu;
}
}  // namespace

// There are seven texts: the title at (100, 100), the header at x 600, and five grids. The grids
// go four to a line at x 100, 600, 1100 and 1600, and lines are 50 apart from y 200, so the fifth
// grid wraps to (100, 250).
TEST(ImpJeux, FiveGridsTitleAndTwoLines) {
  auto c = PageA4();
  EXPECT_EQ(ImpJeux(c, *Grilles(5), Formule::Loto649), 1);
  const auto t = c.texts();
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0].texte, "Jeu du 25/12/1999");
  EXPECT_EQ(std::tie(t[0].x1, t[0].y1), std::make_tuple(100, 100));
  EXPECT_EQ(t[0].font, "Arial");
  EXPECT_EQ(t[0].points, 10);
  // Beside the title, the Loto and the number of grids (no price is known of a 6/49 grid).
  EXPECT_EQ(std::tie(t[1].texte, t[1].x1, t[1].y1), std::make_tuple(std::string("Loto 6/49 : 5 grilles"), 600, 100));
  EXPECT_EQ(t[2].texte, "3,  8,  12,  25,  31,  40");
  const int xs[] = {100, 600, 1100, 1600, 100}, ys[] = {200, 200, 200, 200, 250};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::tie(t[static_cast<std::size_t>(i + 2)].x1, t[static_cast<std::size_t>(i + 2)].y1),
              std::make_tuple(xs[i], ys[i]));
}

// Lines run from y 200 to 2800, which makes 53 lines of four, or 212 grids a page. Grid 213 opens
// page two at (100, 200) with no title. With exactly 212 grids, page one holds the title, the
// header and 212 grids, and a second, empty page still counts.
TEST(ImpJeux, Grid213StartsPageTwoAndAFullPageIsFollowedByAnEmptyOne) {
  auto c = PageA4();
  EXPECT_EQ(ImpJeux(c, *Grilles(213), Formule::Loto649), 2);
  const auto p2 = c.texts(1);
  ASSERT_EQ(p2.size(), 1u);
  EXPECT_EQ(std::tie(p2[0].x1, p2[0].y1), std::make_tuple(100, 200));
  EXPECT_EQ(c.texts(0).back().y1, 2800);

  auto plein = PageA4();
  EXPECT_EQ(ImpJeux(plein, *Grilles(212), Formule::Loto649), 2);
  EXPECT_EQ(plein.texts(0).size(), 214u);
  EXPECT_TRUE(plein.texts(1).empty());
}

// With no grid, the title has no date and no header follows, yet one page is still reported.
TEST(ImpJeux, EmptyGameHasTheBareTitle) {
  auto c = PageA4();
  EXPECT_EQ(ImpJeux(c, TableJeu{}, Formule::Loto649), 1);
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_EQ(c.texts()[0].texte, "Jeu du ");
}

// For draws, row 0 holds the headings, row 1 shows draw 0 numbered from 1 with its date as
// dd/mm/yyyy and the complementary in column 8, and a row past the last draw is empty.
TEST(Gagnants, CellsOfTheTwoLists) {
  Tirages table{};
  table[0] = T({3, 12, 25, 31, 40, 47, 8}, 19991225);
  EXPECT_EQ(CelluleTirages(table, 0, 1, Formule::Loto649), "Date");
  EXPECT_EQ(CelluleTirages(table, 0, 8, Formule::Loto649), "Co");
  EXPECT_EQ(CelluleTirages(table, 1, 0, Formule::Loto649), "1");
  EXPECT_EQ(CelluleTirages(table, 1, 1, Formule::Loto649), "25/12/1999");
  EXPECT_EQ(CelluleTirages(table, 1, 8, Formule::Loto649), "8");
  EXPECT_EQ(CelluleTirages(table, 2, 0, Formule::Loto649), "");

  const auto jeu = Jeu({{3, 8, 12, 25, 31, 40}, {1, 2, 3, 12, 25, 44}});
  const TTirage t = T({40, 3, 47, 12, 31, 25, 8});
  const auto l = Gagnants(*jeu, t, Formule::Loto649);
  const EnteteGagnants e = Entete(t, Formule::Loto649, nullptr);
  std::string ligne0, ligne1, ligne2;
  // Row 0 is the header from Entete: "Bons num", the sorted six and the complementary. Each winner
  // row shows its number from 1, its combination and its matched numbers, with a 0 left blank. The
  // complementary cell stays empty when it was not matched.
  for (int c = 0; c < 9; ++c) {
    ligne0 += CelluleGagnants(e, l, 0, c) + "|";
    ligne1 += CelluleGagnants(e, l, 1, c) + "|";
    ligne2 += CelluleGagnants(e, l, 2, c) + "|";
  }
  EXPECT_EQ(ligne0, "|Bons num|3|12|25|31|40|47|8|");
  EXPECT_EQ(ligne1, "1|5+c|3|12|25|31|40||8|");
  EXPECT_EQ(ligne2, "2|3|3|12|25|||||");
  EXPECT_EQ(CelluleGagnants(e, l, 3, 0), "");
}

// The game editor's list, without its window.
#include <gtest/gtest.h>

#include <memory>

#include "core/games/EditeurJeux.hpp"

using namespace ryx::games;

namespace {

// Fields that are not set keep TGrilleJeu's defaults, which is why new grids read back with zero
// reserved bytes further down.
TGrilleJeu G(int date, std::array<int, 6> n) {
  TGrilleJeu g;
  g.date = date;
  for (std::size_t i = 0; i < 6; ++i) g.n[i] = static_cast<std::uint8_t>(n[i]);
  return g;
}

// An editor holding `n` grids k, k+1 ... k+5 for k = 1..n.
std::unique_ptr<EditeurJeux> Avec(int n) {
  auto e = std::make_unique<EditeurJeux>();
  // Value-initialised, so every slot past the n grids is zero.
  TableJeu jeu{};
  for (int i = 0; i < n; ++i)
    jeu[static_cast<std::size_t>(i)] = G(19991225, {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6});
  e->Remplit(jeu);
  return e;
}

// Joins the seven cells of row r (the row number, then six numbers) with single spaces, so an
// empty row still gives its number followed by six spaces, as in "4      ".
std::string Ligne(const EditeurJeux& e, int r) {
  std::string s;
  for (int c = 0; c < 7; ++c) s += e.Cellule(r, c) + (c < 6 ? " " : "");
  return s;
}

}  // namespace

TEST(EditeurJeux, AddToAnEmptyListSortsTheNumbers) {
  EditeurJeux e;
  Grille champs{};
  e.Ajouter(champs);
  // Adding resets the six input fields to ones.
  EXPECT_EQ(champs, (Grille{1, 1, 1, 1, 1, 1}));
  // The numbers are stored sorted on row 1, the first empty row, and the editor then leaves adding
  // mode.
  EXPECT_EQ(e.Valider({5, 3, 9, 1, 7, 2}), EditeurJeux::Validation::Ecrite);
  EXPECT_EQ(Ligne(e, 1), "1 1 2 3 5 7 9");
  // Row 0 is the header, and column 1 is headed N1.
  EXPECT_EQ(e.Cellule(0, 1), "N1");
  EXPECT_FALSE(e.ModeAjout());
}

TEST(EditeurJeux, TwoEqualNumbersAreRefused) {
  auto e = Avec(2);
  const std::string avant = Ligne(*e, 1);
  // A repeated 5 is refused and row 1 keeps its grid.
  EXPECT_EQ(e->Valider({5, 3, 9, 5, 7, 2}), EditeurJeux::Validation::Identiques);
  EXPECT_EQ(Ligne(*e, 1), avant);
}

TEST(EditeurJeux, AddGoesAfterTheLastGridAndChangeGoesToTheCurrentRow) {
  auto e = Avec(4);
  Grille champs{};
  e->Ajouter(champs);
  // With four grids loaded, the added grid lands on row 5 and the count goes up to 5.
  e->Valider({10, 20, 30, 40, 41, 42});
  EXPECT_EQ(Ligne(*e, 5), "5 10 20 30 40 41 42");
  EXPECT_EQ(e->NombreGrilles(), 5);
  // Selecting row 2 loads its grid into the fields, so the next Valider rewrites row 2 instead of
  // appending a grid.
  ASSERT_TRUE(e->Selectionne(2, champs));
  EXPECT_EQ(champs, (Grille{2, 3, 4, 5, 6, 7}));
  // Numbers given in descending order come back sorted.
  e->Valider({49, 48, 47, 46, 45, 44});
  EXPECT_EQ(Ligne(*e, 2), "2 44 45 46 47 48 49");
  EXPECT_EQ(e->NombreGrilles(), 5);
  // Validated on an empty row far below, the grid joins the end of the list.
  EXPECT_FALSE(e->Selectionne(40, champs));
  // Row 40 is empty, so Selectionne returned false, yet the grid is written on row 6, right after
  // the five grids.
  e->Valider({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Ligne(*e, 6), "6 1 2 3 4 5 6");
}

TEST(EditeurJeux, DeleteMovesTheRowsUpAndLeavesTheRowNumber) {
  auto e = Avec(4);
  Grille champs{};
  e->Selectionne(2, champs);
  // Deleting row 2 of four moves grids 3 and 4 up to rows 2 and 3, and row 4 keeps only its
  // number.
  e->Supprimer();
  EXPECT_EQ(e->NombreGrilles(), 3);
  EXPECT_EQ(Ligne(*e, 2), "2 3 4 5 6 7 8");
  EXPECT_EQ(Ligne(*e, 3), "3 4 5 6 7 8 9");
  EXPECT_EQ(Ligne(*e, 4), "4      ");
}

TEST(EditeurJeux, Navigation) {
  auto e = Avec(4);
  Grille champs{};
  e->Selectionne(4, champs);
  EXPECT_EQ(e->Suivant(), 4);  // "Suivant" on the last grid stays
  EXPECT_EQ(e->Precedent(), 3);
  e->Selectionne(1, champs);
  // On row 1, Precedent stays on 1.
  EXPECT_EQ(e->Precedent(), 1);
  EXPECT_EQ(e->Dernier(), 4);
  // An empty editor still reports row 1 as its last row, never 0.
  EXPECT_EQ(EditeurJeux().Dernier(), 1);
}

TEST(EditeurJeux, ReadBackGivesTheDateToEveryGridAndEndsTheGame) {
  auto e = Avec(5);
  Grille champs{};
  e->Selectionne(4, champs);
  // The selection stays on row 4, so the second delete removes the grid that the first one moved
  // up, which leaves three grids.
  e->Supprimer();
  e->Supprimer();
  TableJeu jeu{};
  for (auto& g : jeu) g = G(20000101, {1, 2, 3, 4, 5, 6});
  // Relit writes the editor's grids with the date given and zeroes the slot after the last one, so
  // the game ends at three grids even though later slots were filled.
  e->Relit(jeu, 20240106);
  EXPECT_EQ(NombreGrilles(jeu), 3);
  EXPECT_EQ(jeu[0].date, 20240106);
  EXPECT_EQ(jeu[2], G(20240106, {3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(jeu[3].date, 0);
  EXPECT_EQ(jeu[3].n[0], 0);
}

TEST(EditeurJeux, FillGivesTheDateOfTheGameAndAllOf8000GridsComeBack) {
  auto jeu = std::make_unique<TableJeu>();
  // The sixth number cycles through 6 to 45, so the 8000 grids are not all alike.
  for (std::size_t i = 0; i < kMaxGrilles; ++i) (*jeu)[i] = G(19991225, {1, 2, 3, 4, 5, 6 + static_cast<int>(i % 40)});
  auto e = std::make_unique<EditeurJeux>();
  // Remplit returns the date of the game it loaded.
  EXPECT_EQ(e->Remplit(*jeu), 19991225);
  EXPECT_EQ(e->NombreGrilles(), 8000);
  // Rows are numbered from 1, so the 8000th grid sits on row 8000.
  EXPECT_EQ(e->Cellule(8000, 0), "8000");
  auto relu = std::make_unique<TableJeu>();
  e->Relit(*relu, 19991225);
  EXPECT_EQ(*relu, *jeu);
  Grille champs{};
  e->Ajouter(champs);
  // With kMaxGrilles grids already in, a new grid is refused as Pleine.
  EXPECT_EQ(e->Valider({1, 2, 3, 4, 5, 7}), EditeurJeux::Validation::Pleine);
  // Loading an empty table returns 0 and empties the list.
  EXPECT_EQ(e->Remplit(TableJeu{}), 0);
  EXPECT_EQ(e->NombreGrilles(), 0);
}

TEST(EditeurJeux, ReservedBytesStayWithTheirGridAndNewGridsHaveNone) {
  TableJeu jeu{};
  for (int i = 0; i < 3; ++i) {
    jeu[static_cast<std::size_t>(i)] = G(19991225, {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6});
    // Each grid gets its own first reserved byte (10, 11, 12), so the bytes can be traced after
    // the rows move.
    jeu[static_cast<std::size_t>(i)].reserve = {static_cast<std::uint8_t>(10 + i), 7};
  }
  EditeurJeux e;
  e.Remplit(jeu);
  Grille champs{};
  e.Selectionne(1, champs);
  e.Supprimer();  // grid 2 moves to row 1 with its bytes
  // The added grid goes on the first empty row, row 3, and reads back with zero reserved bytes.
  e.Ajouter(champs);
  e.Valider({40, 41, 42, 43, 44, 45});
  e.Relit(jeu, 19991225);
  EXPECT_EQ(jeu[0].reserve, (std::array<std::uint8_t, 2>{11, 7}));
  EXPECT_EQ(jeu[1].reserve, (std::array<std::uint8_t, 2>{12, 7}));
  EXPECT_EQ(jeu[2].reserve, (std::array<std::uint8_t, 2>{0, 0}));
  EXPECT_EQ(jeu[2].n[0], 40);
}

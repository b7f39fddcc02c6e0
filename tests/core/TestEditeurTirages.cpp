/*
 * Checks the draws editor without its window: Remplit loads a table of draws, Cellule shows it
 * cell by cell with row 0 as the header, Selectionne, Ajouter, Valider and Supprimer change it,
 * and Relit writes it back. Rows are numbered from 1. A draw holds a date and seven numbers, and
 * validation sorts the first six while the seventh keeps its place.
 */
#include <gtest/gtest.h>

#include "core/draws/EditeurTirages.hpp"

using namespace ryx;
using namespace ryx::draws;

namespace {

// Builds n draws with successive date values; the first number cycles through 1 to 40 and the
// other six stay at 41 to 46.
Tirages Table(int n) {
  Tirages t{};
  for (int i = 0; i < n; ++i) {
    auto& d = t[static_cast<std::size_t>(i)];
    d.date = 20000101 + i;
    d.n = {static_cast<std::uint8_t>(1 + i % 40), 41, 42, 43, 44, 45, 46};
  }
  return t;
}

EditeurTirages::Champs Champs(int date, std::array<int, 7> n) {
  EditeurTirages::Champs c;
  c.date = date;
  c.n = n;
  return c;
}

}  // namespace

TEST(EditeurTirages, OpeningAndClosingGivesTheSameTable) {
  const Tirages t = Table(5);
  EditeurTirages e;
  e.Remplit(t);
  EXPECT_EQ(e.NombreLignes(), 5);
  EXPECT_EQ(e.Cellule(0, 1), "Date");
  EXPECT_EQ(e.Cellule(0, 8), "N7");
  EXPECT_EQ(e.Cellule(2, 0), "2");
  // Dates are shown as day/month/year, and row 2 holds the second draw.
  EXPECT_EQ(e.Cellule(2, 1), "02/01/2000");
  EXPECT_EQ(e.Cellule(2, 2), "2");
  // Rows past the list show nothing in the date column.
  EXPECT_EQ(e.Cellule(6, 1), "");
  // Relit ends the table after the editor's five lines, so the four extra draws of the nine are no
  // longer counted.
  Tirages relu = Table(9);  // rows after the list are cut off
  e.Relit(relu);
  EXPECT_EQ(NombreTirages(relu), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(relu[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(i)]);
}

TEST(EditeurTirages, AddingSortsTheSixAndRefusesTwoEqualNumbers) {
  EditeurTirages e;
  e.Remplit(Table(3));
  EditeurTirages::Champs c;
  ASSERT_TRUE(e.Ajouter(20261212, c));
  EXPECT_EQ(c.date, 20261212);
  // Ajouter fills the fields with the date given and seven ones.
  EXPECT_EQ(c.n, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(e.ModeAjout());
  // The repeated 5 sits at the first and seventh places, so the check for equal numbers covers all
  // seven; the editor stays in adding mode and nothing is written.
  EXPECT_EQ(e.Valider(Champs(20261212, {5, 6, 7, 8, 9, 10, 5})), EditeurTirages::Validation::Identiques);
  EXPECT_TRUE(e.ModeAjout());
  EXPECT_EQ(e.NombreLignes(), 3);
  EXPECT_EQ(e.Valider(Champs(20261212, {45, 3, 19, 33, 22, 41, 7})), EditeurTirages::Validation::Ecrite);
  EXPECT_FALSE(e.ModeAjout());
  EXPECT_EQ(e.NombreLignes(), 4);
  std::string ligne;
  for (int c = 0; c <= 8; ++c) ligne += e.Cellule(4, c) + " ";
  EXPECT_EQ(ligne, "4 12/12/2026 3 19 22 33 41 45 7 ");
  EXPECT_EQ(e.selection(), 4);  // the draw written is the selected one
}

TEST(EditeurTirages, ChangingTheSelectedRowAndDeletingMovesTheRowsUp) {
  const Tirages t = Table(5);
  EditeurTirages e;
  e.Remplit(t);
  EditeurTirages::Champs c;
  ASSERT_TRUE(e.Selectionne(2, c));
  EXPECT_EQ(c.date, 20000102);
  // With row 2 selected, Valider rewrites that row instead of adding one.
  EXPECT_EQ(e.Valider(Champs(19990612, {1, 2, 3, 4, 5, 6, 7})), EditeurTirages::Validation::Ecrite);
  EXPECT_EQ(e.Cellule(2, 1), "12/06/1999");

  ASSERT_TRUE(e.Selectionne(3, c));
  // Deleting row 3 of five moves draws 4 and 5 up to rows 3 and 4.
  e.Supprimer();
  EXPECT_EQ(e.NombreLignes(), 4);
  EXPECT_EQ(e.Cellule(5, 0), "5");  // the freed row shows only its number
  EXPECT_EQ(e.Cellule(5, 1), "");
  Tirages relu{};
  e.Relit(relu);
  EXPECT_EQ(NombreTirages(relu), 4);
  EXPECT_EQ(relu[2], t[3]);
  EXPECT_EQ(relu[3], t[4]);

  // Deleting an empty row changes nothing.
  e.Selectionne(7, c);
  e.Supprimer();
  EXPECT_EQ(e.NombreLignes(), 4);
}

TEST(EditeurTirages, Navigation) {
  EditeurTirages e;
  e.Remplit(Table(4));
  EditeurTirages::Champs c;
  EXPECT_EQ(e.Precedent(), 1);  // on row 1: nothing
  EXPECT_EQ(e.Dernier(), 4);
  e.Selectionne(4, c);
  EXPECT_EQ(e.Suivant(), 4);  // the last draw row stays
  EXPECT_EQ(e.Precedent(), 3);
  e.Selectionne(2, c);
  EXPECT_EQ(e.Suivant(), 3);
  EXPECT_EQ(e.Premier(), 1);

  EditeurTirages vide;
  vide.Remplit(Tirages{});
  // An empty editor reports row 1 as its last row and has no draw to select, and its Relit leaves
  // the table given with no draw.
  EXPECT_EQ(vide.Dernier(), 1);
  EXPECT_FALSE(vide.Selectionne(1, c));
  Tirages relu = Table(2);
  vide.Relit(relu);
  EXPECT_EQ(NombreTirages(relu), 0);
}

TEST(EditeurTirages, ADrawValidatedBelowTheListJoinsItsEnd) {
  EditeurTirages e;
  e.Remplit(Table(3));
  EditeurTirages::Champs c;
  // Row 50 is empty, yet the validated draw goes on row 4, right after the three draws, and row 50
  // stays blank.
  EXPECT_FALSE(e.Selectionne(50, c));
  EXPECT_EQ(e.Valider(Champs(20010101, {1, 2, 3, 4, 5, 6, 7})), EditeurTirages::Validation::Ecrite);
  EXPECT_EQ(e.NombreLignes(), 4);
  EXPECT_EQ(e.Cellule(4, 1), "01/01/2001");
  EXPECT_EQ(e.Cellule(50, 1), "");
}

TEST(EditeurTirages, AFullTableShowsAndKeepsAll8000Draws) {
  const Tirages t = Table(8000);
  EditeurTirages e;
  e.Remplit(t);
  EXPECT_EQ(e.NombreLignes(), 8000);
  EXPECT_EQ(e.Cellule(8000, 0), "8000");
  EditeurTirages::Champs c;
  // At 8000 draws the table is full, so Ajouter refuses and adding mode is not entered.
  EXPECT_FALSE(e.Ajouter(20261212, c));
  EXPECT_FALSE(e.ModeAjout());
  e.Selectionne(8000, c);
  EXPECT_EQ(e.Suivant(), 8000);
  EXPECT_EQ(e.Dernier(), 8000);
  Tirages relu{};
  e.Relit(relu);
  EXPECT_EQ(relu, t);
}

TEST(EditeurTirages, ForeignNumbersAreBroughtIntoTheFieldsRange) {
  Tirages t{};
  t[0].date = 20000101;
  // 0, 50 and 255 lie outside 1 to 49: the fields bring them to 1 or 49, while the cell still
  // shows the stored byte.
  t[0].n = {0, 50, 255, 4, 5, 6, 7};
  EditeurTirages e;
  e.Remplit(t);
  EditeurTirages::Champs c;
  ASSERT_TRUE(e.Selectionne(1, c));
  EXPECT_EQ(c.n, (std::array<int, 7>{1, 49, 49, 4, 5, 6, 7}));
  EXPECT_EQ(e.Cellule(1, 4), "255");  // the grid shows what the file holds
}

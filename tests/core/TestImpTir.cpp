// The print of draws, drawn on a recording canvas.
#include <gtest/gtest.h>

#include "ImportCommun.hpp"
#include "commun/RecordingCanvas.hpp"
#include "core/draws/ImpTir.hpp"

using namespace ryx;
using namespace ryx::draws;
using namespace essai;
using Type = RecordingCanvas::Type;

namespace {

// An A4 page at 10 units a millimetre.
RecordingCanvas PageA4() {
  // 2100 × 2970 units over 210 × 297 mm gives 10 units a millimetre, so every expected position
  // below is ten times its millimetres: 100 is 10 mm.
  return RecordingCanvas(2100, 2970, 210, 297);
}

// `n` draws, one a day from 1 June 1999.
Tirages Table(int n) {
  // Dates are yyyymmdd integers, one apart, each with the same seven numbers.
  Tirages t{};
  for (int i = 0; i < n; ++i) t[static_cast<std::size_t>(i)] = Tirage(19990601 + i, {3, 19, 22, 33, 41, 45, 7});
  return t;
}

}  // namespace

// With one draw the frame runs from 10 to 110 mm across and from 10 to 280 mm down. The header
// separator is at 20 mm, the column lines at 40 to 100 mm (300 + 100 k), and each text starts 2 mm
// right of its line.
TEST(ImpTir, HeaderAndDrawLinesAtTheirPlaces) {
  auto c = PageA4();
  Tirages table{};
  table[0] = Tirage(19990612, {3, 19, 22, 33, 41, 45, 7});
  ASSERT_EQ(ImpTir(c, table, 19990101, 19991231, Formule::Loto649), 1);

  const auto cadre = c.ops(Type::Rectangle);
  ASSERT_EQ(cadre.size(), 1u);
  EXPECT_EQ(std::tie(cadre[0].x1, cadre[0].y1, cadre[0].x2, cadre[0].y2), std::make_tuple(100, 100, 1100, 2800));
  EXPECT_EQ(cadre[0].penWidth, 2);
  const auto lignes = c.ops(Type::Line);
  // One separator plus one line for each of the seven Loto649 columns.
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(std::tie(lignes[0].x1, lignes[0].y1, lignes[0].x2, lignes[0].y2), std::make_tuple(100, 200, 1100, 200));
  for (int k = 1; k <= 7; ++k)
    EXPECT_EQ(std::tie(lignes[k].x1, lignes[k].y1, lignes[k].x2, lignes[k].y2),
              std::make_tuple(300 + 100 * k, 100, 300 + 100 * k, 2800));

  // Texts are compared in drawing order, with their position.
  std::vector<std::tuple<std::string, int, int>> textes;
  for (const auto& t : c.texts()) {
    textes.emplace_back(t.texte, t.x1, t.y1);
    EXPECT_EQ(std::tie(t.font, t.points, t.bold), std::make_tuple(std::string("Arial"), 10, false));
  }
  const std::vector<std::tuple<std::string, int, int>> attendus{{"Tirages du 01/01/1999 au 31/12/1999", 100, 40},
                                                                {"Date", 120, 120},
                                                                {"N1", 420, 120},
                                                                {"N2", 520, 120},
                                                                {"N3", 620, 120},
                                                                {"N4", 720, 120},
                                                                {"N5", 820, 120},
                                                                {"N6", 920, 120},
                                                                {"N7", 1020, 120},
                                                                {"12/06/1999", 120, 250},
                                                                {"3", 420, 250},
                                                                {"19", 520, 250},
                                                                {"22", 620, 250},
                                                                {"33", 720, 250},
                                                                {"41", 820, 250},
                                                                {"45", 920, 250},
                                                                {"7", 1020, 250}};
  EXPECT_EQ(textes, attendus);
}

TEST(ImpTir, EveryPageSaysWhichPeriodItShows) {
  auto c = PageA4();
  // 60 draws need two pages, since a page holds 51 draw lines.
  ASSERT_EQ(ImpTir(c, Table(60), 19990601, 19990805, Formule::Loto649), 2);
  for (int page = 0; page < 2; ++page) {
    const auto textes = c.texts(page);
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes[0].texte, "Tirages du 01/06/1999 au 05/08/1999") << page;
    EXPECT_EQ(std::tie(textes[0].x1, textes[0].y1), std::make_tuple(100, 40)) << page;
  }
}

// DernierMois proposes the first of the latest draw's month up to that draw. With no draw it
// returns the given day, here 20261212, twice.
TEST(ImpTir, TheDialogProposesTheMonthOfTheLatestDraw) {
  struct Cas {
    const char* quoi;
    std::vector<std::int32_t> dates;
    Periode attendue;
  };
  const Cas cas[] = {
      {"the latest draw in its month", {20080906, 20080927, 20081004}, {20081001, 20081004}},
      {"the latest is not the last in the table", {20081004, 20080927}, {20081001, 20081004}},
      {"a draw on the first of a month", {20080131, 20080201}, {20080201, 20080201}},
      {"an empty table: today", {}, {20261212, 20261212}},
  };
  for (const Cas& k : cas) {
    Tirages t{};
    for (std::size_t i = 0; i < k.dates.size(); ++i) t[i] = Tirage(k.dates[i], {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(DernierMois(t, 20261212), k.attendue) << k.quoi;
  }
}

TEST(ImpTir, PagesForTheDrawsOfTheRange) {
  struct Cas {
    const char* quoi;
    int tirages;
    std::int32_t du, au;
    int pages, lignesDerniere;  // draw lines on the last page
  };
  // Draw lines run from 25 mm to 275 mm in steps of 5 mm: (275 − 25) / 5 + 1 = 51 lines a page. A
  // range that is empty or matches no draw still prints one page of headings.
  const std::vector<Cas> cas{
      {"Du after Au", 60, 19990610, 19990601, 1, 0},
      {"no draw in the range", 60, 20240101, 20240101, 1, 0},
      {"51 draws fill a page and leave an empty one", 51, 19990101, 20001231, 2, 0},
      {"the 52nd draw opens the second page", 52, 19990101, 20001231, 2, 1},
      {"draws outside the range take no line", 60, 19990605, 19990606, 1, 2},
  };
  for (const auto& k : cas) {
    auto c = PageA4();
    EXPECT_EQ(ImpTir(c, Table(k.tirages), k.du, k.au, Formule::Loto649), k.pages) << k.quoi;
    EXPECT_EQ(c.pages(), k.pages) << k.quoi;
    const auto derniere = c.texts(k.pages - 1);
    // The period line and the eight headings, then eight texts a draw.
    EXPECT_EQ(derniere.size(), 9u + 8u * static_cast<std::size_t>(k.lignesDerniere)) << k.quoi;
    if (k.lignesDerniere > 0) {
      EXPECT_EQ(derniere[9].y1, 250) << k.quoi;  // the first line, at 25 mm
    }
  }
  auto c = PageA4();
  ImpTir(c, Table(51), 19990101, 20001231, Formule::Loto649);
  EXPECT_EQ(c.texts(0).back().y1, 2750);  // the 51st line, at 275 mm
}

// Millimetres become units by whole division: 4800 / 203 and 6814 / 288 both give 23. So 110 mm is
// 2530 across, 280 mm is 6440 down, and the 10 mm frame corner is 230.
TEST(ImpTir, A600DpiPrinterHas23UnitsAMillimetre) {
  RecordingCanvas c(4800, 6814, 203, 288);
  EXPECT_EQ(Mh(c, 110), 2530);
  EXPECT_EQ(Mv(c, 280), 6440);
  ImpTir(c, Table(1), 19990101, 19991231, Formule::Loto649);
  const auto cadre = c.ops(Type::Rectangle).at(0);
  EXPECT_EQ(std::tie(cadre.x1, cadre.y1, cadre.x2, cadre.y2), std::make_tuple(230, 230, 2530, 6440));
}

// 6400 / 270 gives 23 units a millimetre. Lines from 25 to 260 mm make 48 a page, so the 49th draw
// goes alone to the second page.
TEST(ImpTir, EveryPageEndsInsideAShortPrintableArea) {
  // US Letter at 600 dpi: 270 mm of printable height, 23 units a millimetre.
  RecordingCanvas c(4900, 6400, 207, 270);
  ImpTir(c, Table(49), 19990101, 20001231, Formule::Loto649);
  EXPECT_EQ(c.pages(), 2);
  for (const auto& op : c.ops()) {
    EXPECT_LT(std::max(op.y1, op.y2), 6400);
    if (op.type == Type::Text) {
      EXPECT_LE(op.y1 + Mv(c, 5), 269 * 23);  // a whole line above the frame's bottom
    }
  }
  EXPECT_EQ(c.texts(0).size(), 1u + 8u + 8u * 48u);  // the period, the headings, lines at 25 to 260 mm
  EXPECT_EQ(c.texts(1).size(), 1u + 16u);
}

// A start date of 0 stands for a cancelled dialog: no page, no drawing. A device reporting 0 mm is
// taken as one unit a millimetre, so the frame bottom stays at 280.
TEST(ImpTir, ACancelledDialogPrintsNothingAndADeviceWithoutMillimetresDoesNotDivideByZero) {
  auto c = PageA4();
  EXPECT_EQ(ImpTir(c, Table(3), 0, 20001231, Formule::Loto649), 0);
  EXPECT_TRUE(c.ops().empty());

  RecordingCanvas sansMm(640, 480, 0, 0);
  EXPECT_EQ(Mh(sansMm, 110), 110);
  EXPECT_EQ(Mv(sansMm, 280), 280);
  EXPECT_EQ(BasCadre(sansMm), 280);
}

// Under 5/49 a draw prints its five numbers, in the order drawn, then its N° Chance in the room
// of the last two columns.
TEST(ImpTir, TodaysLotoPrintsFiveNumbersAndTheChance) {
  // The sixth slot holds 0 and is not printed; the seventh, 10, goes under "Chance" in the sixth
  // column at 920. That leaves six column lines plus the separator.
  auto c = PageA4();
  Tirages table{};
  table[0] = Tirage(20260803, {37, 5, 41, 42, 25, 0, 10});
  ASSERT_EQ(ImpTir(c, table, 20260801, 20260831, Formule::Loto549), 1);
  EXPECT_EQ(c.ops(Type::Line).size(), 7u);  // the separator and six columns
  std::vector<std::pair<std::string, int>> ligne, titres;
  // Headings sit at 120 (12 mm). Every other text, the period title included, goes into the draw
  // line.
  for (const auto& t : c.texts()) (t.y1 == 120 ? titres : ligne).emplace_back(t.texte, t.x1);
  EXPECT_EQ(titres,
            (std::vector<std::pair<std::string, int>>{
                {"Date", 120}, {"N1", 420}, {"N2", 520}, {"N3", 620}, {"N4", 720}, {"N5", 820}, {"Chance", 920}}));
  EXPECT_EQ(ligne, (std::vector<std::pair<std::string, int>>{{"Tirages du 01/08/2026 au 31/08/2026", 100},
                                                             {"03/08/2026", 120},
                                                             {"37", 420},
                                                             {"5", 520},
                                                             {"41", 620},
                                                             {"42", 720},
                                                             {"25", 820},
                                                             {"10", 920}}));
}

// The print of a month of the journal, drawn on a recording canvas.
#include <gtest/gtest.h>

#include "commun/RecordingCanvas.hpp"
#include "core/budget/Imprimer.hpp"

using namespace ryx;
using namespace ryx::budget;
using Type = RecordingCanvas::Type;

namespace {

// A page of 287 mm at 23 units a millimetre (600 dpi).
RecordingCanvas Page() {
  return RecordingCanvas(4800, 6814, 203, 287);
}
constexpr int kF = 23;

int X(int mm) {
  return (mm + 10) * kF;
}
int Y(int mm) {
  return (mm + 5) * kF;
}

Journal Mois(int lignes) {
  Journal j;
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  for (int i = 0; i < lignes; ++i)
    j.lignesMois[static_cast<std::size_t>(i)] = {"05/03/1999", "Grille " + std::to_string(i + 1), "        2,50", ""};
  j.CompteLignes();
  return j;
}

const RecordingCanvas::Op& Texte(const RecordingCanvas& c, std::string_view t) {
  const auto* op = c.findText(t);
  EXPECT_NE(op, nullptr) << t;
  static const RecordingCanvas::Op vide;
  return op ? *op : vide;
}

}  // namespace

TEST(ImpBudget, AnEmptyMonthPrintsTheHeaderTheClosingLineAndZeroTotals) {
  auto c = Page();
  const Journal j = Mois(0);
  EXPECT_EQ(Imprimable(j), "");
  EXPECT_EQ(Imprimer(c, j), 1);

  const auto& titre = Texte(c, "Journal de Mars 1999");
  EXPECT_EQ(std::tie(titre.x1, titre.y1, titre.points, titre.bold, titre.font),
            std::make_tuple(X(0), Y(0), 10, true, std::string("Arial")));
  const auto& date = Texte(c, "Date");
  EXPECT_EQ(std::tie(date.x1, date.y1, date.points, date.bold), std::make_tuple(X(0), Y(7), 8, true));
  EXPECT_EQ(Texte(c, "Description").x1, X(70));
  // Right-aligned: the text ends on the position (7 units a character on this canvas).
  EXPECT_EQ(Texte(c, "Dépenses").x1, X(140) - 8 * 7);
  EXPECT_EQ(Texte(c, "Recettes").x1, X(180) - 8 * 7);

  const auto lignes = c.ops(Type::Line);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(std::tie(lignes[0].x1, lignes[0].y1, lignes[0].x2, lignes[0].y2),
            std::make_tuple(X(0), Y(12), X(180), Y(12)));
  EXPECT_EQ(std::tie(lignes[1].x1, lignes[1].y1, lignes[1].x2, lignes[1].y2),
            std::make_tuple(X(0), Y(15), X(180), Y(15)));
  const auto textes = c.texts();
  ASSERT_EQ(textes.size(), 8u);
  // The totals row says what it is, in bold in the description column; the totals are not bold.
  EXPECT_EQ(std::tie(textes[5].texte, textes[5].x1, textes[5].y1, textes[5].bold),
            std::make_tuple(std::string("Total"), X(70), Y(20), true));
  for (int i : {6, 7}) {
    EXPECT_EQ(textes[static_cast<std::size_t>(i)].texte, "0,00");
    EXPECT_EQ(textes[static_cast<std::size_t>(i)].y1, Y(20));
    EXPECT_EQ(textes[static_cast<std::size_t>(i)].points, 8);
    EXPECT_FALSE(textes[static_cast<std::size_t>(i)].bold);
  }
  EXPECT_EQ(textes[6].x1, X(140) - 4 * 7);
  EXPECT_EQ(textes[7].x1, X(180) - 4 * 7);
}

TEST(ImpBudget, LinesAmountsAndTotals) {
  auto c = Page();
  Journal j = Mois(0);
  j.lignesMois[0] = {"05/03/1999", "Grille été", "       12,50", ""};
  j.lignesMois[1] = {"12/03/1999", "Gain", "", "      100,00"};
  j.CompteLignes();
  Imprimer(c, j);
  const auto textes = c.texts();
  // Header (5), two lines of three texts (an empty amount prints nothing), "Total" and the two totals.
  ASSERT_EQ(textes.size(), 14u);
  EXPECT_EQ(std::tie(textes[5].texte, textes[5].x1, textes[5].y1),
            std::make_tuple(std::string("05/03/1999"), X(0), Y(15)));
  EXPECT_EQ(std::tie(textes[6].texte, textes[6].x1), std::make_tuple(std::string("Grille été"), X(70)));
  EXPECT_EQ(std::tie(textes[7].texte, textes[7].x1), std::make_tuple(std::string("12,50"), X(140) - 5 * 7));
  EXPECT_EQ(std::tie(textes[10].texte, textes[10].x1, textes[10].y1),
            std::make_tuple(std::string("100,00"), X(180) - 6 * 7, Y(20)));
  EXPECT_EQ(c.ops(Type::Line).back().y1, Y(25));
  EXPECT_EQ(std::tie(textes[11].texte, textes[11].y1), std::make_tuple(std::string("Total"), Y(30)));
  EXPECT_EQ(std::tie(textes[12].texte, textes[12].y1), std::make_tuple(std::string("12,50"), Y(30)));
  EXPECT_EQ(textes[13].texte, "100,00");
}

TEST(ImpBudget, The56thLineBeginsTheSecondPageUnderASmallerTitle) {
  auto c = Page();
  EXPECT_EQ(Imprimer(c, Mois(56)), 2);
  const auto page0 = c.texts(0), page1 = c.texts(1);
  ASSERT_EQ(page0.size(), 5u + 55 * 3);
  EXPECT_EQ(page0.back().y1, Y(285));
  EXPECT_EQ(page1[0].texte, "Journal de Mars 1999");
  EXPECT_EQ(page1[0].points, 8);
  EXPECT_TRUE(page1[0].bold);
  EXPECT_EQ(std::tie(page1[5].texte, page1[5].y1), std::make_tuple(std::string("05/03/1999"), Y(15)));
  EXPECT_EQ(page1[6].texte, "Grille 56");
  EXPECT_EQ(std::tie(page1.back().texte, page1.back().y1), std::make_tuple(std::string("0,00"), Y(25)));
  EXPECT_EQ(page1[page1.size() - 2].texte, "140,00");  // 56 × 2,50
}

TEST(ImpBudget, NoLineFallsBelowThePrintableArea) {
  // 287 mm reported, but only 2870 units at 10 a millimetre: the 5 mm margin and the text's
  // height push the last lines of the nominal bound off the page.
  RecordingCanvas c(2000, 2870, 200, 287);
  const int pages = Imprimer(c, Mois(120));
  EXPECT_EQ(pages, 3);
  for (const auto& t : c.texts()) EXPECT_LE(t.y1 + c.hauteurTexte, 2870) << t.texte << " page " << t.page;
  for (const auto& l : c.ops(Type::Line)) EXPECT_LE(l.y1, 2870);
  // The closing line and the totals keep together on a page with room for both.
  RecordingCanvas d(2000, 2870, 200, 287);
  const int parPage = static_cast<int>(c.texts(0).size() - 5) / 3;
  Imprimer(d, Mois(parPage - 1));  // the totals would fall 5 mm below the last line
  EXPECT_EQ(d.pages(), 2);
  EXPECT_EQ(d.texts(1).size(), 5u + 3);  // the header, "Total" and the two totals
}

TEST(ImpBudget, AnAmountThatIsNoNumberStopsThePrintingBeforeItBegins) {
  Journal j = Mois(2);
  j.lignesMois[1][3] = "  douze";
  EXPECT_EQ(Imprimable(j), "« douze » n'est pas un montant");
}

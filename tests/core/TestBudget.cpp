// The budget journal: amounts, the month's lines in the file, entering, sorting, deleting,
// moving between months, and the file itself (Windows-1252, CR LF, kept byte for byte).
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/Argent.hpp"
#include "core/budget/Journal.hpp"
#include "core/fichiers/Cp1252.hpp"
#include "core/fichiers/Fichiers.hpp"

using namespace ryx;
using namespace ryx::budget;

namespace {

// Seven pixels a character, as a fixed-width font.
int Fixe(std::string_view s) {
  // Seven pixels per character stands in for a font's text width wherever the journal measures
  // text, so the padding Rset adds can be worked out by hand.
  return static_cast<int>(s.size()) * 7;
}
// "12,50" padded for a 100-pixel column: wider than 90 pixels, that is 13 characters.
const std::string k1250 = std::string(8, ' ') + "12,50";

// The year and month are set before LitMois, which builds the month's rows from Lignes. Lignes is
// empty here, so the journal starts with no line in March 1999.
Journal Mars1999() {
  Journal j;
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  return j;
}

// A line entered: what became of it, and what the player is told in `message`.
Journal::Entree::Etat EntreLigne(Journal& j, const Journal::Saisie& s, std::string& message) {
  const Journal::Entree e = j.Entre(s, Fixe);
  message = e.message;
  return e.etat;
}

// ASSERT_EQ may only sit in a function returning void. The Saisie is built as date, description,
// expense, receipt, whereas this helper takes the expense before the description.
void Entre(Journal& j, std::string date, std::string depense, std::string recette = "", std::string description = "") {
  ASSERT_EQ(j.Entre({std::move(date), std::move(description), std::move(depense), std::move(recette)}, Fixe).etat,
            Journal::Entree::Etat::Entree);
}

// Reads column 0 (the date) of the first NbLignes rows, in their current order.
std::vector<std::string> Dates(const Journal& j) {
  std::vector<std::string> d;
  for (int r = 0; r < j.NbLignes; ++r) d.push_back(j.lignesMois[static_cast<std::size_t>(r)][0]);
  return d;
}

std::string Fixture(const char* nom) {
  return LitFichier(std::filesystem::path(RYX_TEST_DATA) / nom).value();
}

}  // namespace

// Each of the 256 byte values must survive the trip to UTF-8 and back unchanged.
TEST(Cp1252, EveryByteComesBackAndAccentsAreOneByte) {
  std::string tous;
  for (int o = 0; o < 256; ++o) tous += static_cast<char>(o);
  EXPECT_EQ(VersCp1252(DepuisCp1252(tous)), tous);
  EXPECT_EQ(VersCp1252("é€œ«»"), "\xE9\x80\x9C\xAB\xBB");
  EXPECT_EQ(DepuisCp1252("Ao\xFBt \x80"), "Août €");
  // What the set lacks, and what is no UTF-8, becomes "?".
  EXPECT_EQ(VersCp1252("Łódź"),
            "?\xF3"
            "d?");
  // A lead byte 0xC3 with nothing after it is not UTF-8, so it becomes a single "?".
  EXPECT_EQ(VersCp1252("a\xC3"), "a?");
  EXPECT_EQ(VersCp1252("\xFF\x80x"), "??x");
}

TEST(Montant, FormatZeroPointZeroZeroWithTheDecimalComma) {
  // Rounding goes by the decimal digits, not the binary value: 2.675 gives 2,68 and 999.995
  // carries to 1000,00. A negative amount that rounds to zero loses its sign (-0.001 gives 0,00).
  const std::pair<double, const char*> cas[] = {
      {12.5, "12,50"},     {0, "0,00"},
      {-3, "-3,00"},       {2.675, "2,68"},
      {0.125, "0,13"},     {-0.001, "0,00"},
      {0.004, "0,00"},     {999.995, "1000,00"},
      {0.1 + 0.2, "0,30"}, {1234567.891, "1234567,89"},
      {-12.345, "-12,35"}, {99999999999.99, "99999999999,99"},
  };
  for (const auto& [v, texte] : cas) EXPECT_EQ(FormatMontant(v), texte) << v;
}

TEST(Montant, ReadingAcceptsSpacesCommaOrPointAndNothingElse) {
  const std::pair<const char*, double> bons[] = {{"  12,50 ", 12.5}, {"12.5", 12.5}, {"-3", -3}, {"+2,5", 2.5},
                                                 {",5", 0.5},        {"1e3", 1000},  {"7,", 7}};
  for (const auto& [texte, v] : bons) EXPECT_EQ(LitMontant(texte), v) << texte;
  // Rejected: empty or blank text, letters, more than one separator, an inner space, nan and inf,
  // an exponent with no digits, a lone sign or comma, an overflow (1e999) and hex.
  for (const char* mauvais : {"", "   ", "abc", "1,2,3", "12 50", "nan", "inf", "1e", "-", ",", "1e999", "0x10"})
    EXPECT_FALSE(LitMontant(mauvais)) << mauvais;
}

TEST(Montant, RsetPadsUntilWiderThanTheBoxLessTenPixels) {
  // Spaces are added in front until the text is wider than 100 - 10 = 90 pixels. "12,50" is 35
  // pixels and needs 13 characters (91 pixels), so 8 spaces; "0,00" needs 9. Text already wider is
  // left as it is.
  EXPECT_EQ(Rset("12,50", 100, Fixe), k1250);
  EXPECT_EQ(Rset("0,00", 100, Fixe), std::string(9, ' ') + "0,00");
  EXPECT_EQ(Rset(std::string(20, '9'), 100, Fixe), std::string(20, '9'));
  // A font whose space has no width never loops.
  EXPECT_EQ(Rset("1,00", 100, [](std::string_view s) { return int(SansEspaces(s).size()); }), "1,00");
}

TEST(Journal, NamesKeysAndTheFileName) {
  EXPECT_EQ(NomMois(2), "Février");
  EXPECT_EQ(NomMois(8), "Août");
  EXPECT_EQ(NomMois(12), "Décembre");
  // A month outside 1 .. 12 gives an empty name.
  EXPECT_EQ(NomMois(13), "");
  EXPECT_EQ(CleMois(1999, 3), "199903");
  EXPECT_EQ(CleMois(2000, 12), "200012");
  // A name ending in .bgt is kept. Otherwise everything from the first dot on becomes .bgt
  // ("journal.2008.txt" gives "journal.bgt"), and a name with no dot gets .bgt added.
  EXPECT_EQ(NomFichierBudget("RyxLoto.bgt"), "RyxLoto.bgt");
  EXPECT_EQ(NomFichierBudget("journal.2008.txt"), "journal.bgt");
  EXPECT_EQ(NomFichierBudget("Compte"), "Compte.bgt");
}

TEST(Journal, TheMarchEntryIsFourMonthLinesAfterTheSpace) {
  Journal j = Mars1999();
  EXPECT_EQ(j.nomMois, "Mars");
  Entre(j, "05/03/1999", "12.5", "", "Grille");
  EXPECT_EQ(j.NbLignes, 1);
  // Column 2 holds the expense, written with a decimal comma and padded by Rset to the 100-pixel
  // column.
  EXPECT_EQ(j.lignesMois[0][2], k1250);
  EXPECT_EQ(j.Total().depenses, 1250);  // cents
  j.EcritMois();
  // The first line is a single space. Then each cell is one line: the month key, a three-digit
  // row, the column digit and the text, so row 0 gives columns 0 to 3 (date, description, expense,
  // receipt).
  EXPECT_EQ(j.Lignes, (std::vector<std::string>{" ", "199903000005/03/1999", "1999030001Grille", "1999030002" + k1250,
                                                "1999030003"}));
  // Written again unchanged: the same lines, not twice.
  j.EcritMois();
  // Writing again replaces March's lines in Lignes instead of adding a second copy.
  EXPECT_EQ(j.Lignes.size(), 5u);
}

TEST(Journal, AnEmptyMonthTotalsZero) {
  Journal j = Mars1999();
  const Totaux t = j.Total();
  EXPECT_EQ(TexteCentimes(t.depenses), "0,00");
  EXPECT_EQ(TexteCentimes(t.recettes), "0,00");
  EXPECT_EQ(t.erreur, "");
}

// March 1999 as a file brought it, one line a date (older journals kept lines of any date in a
// month).
Journal Mars1999Avec(const std::vector<std::string>& dates) {
  // Builds the file lines for each date: key 199903, a three-digit row, the column digit, the date
  // in column 0 and 1,00 in column 2.
  Journal j;
  for (std::size_t r = 0; r < dates.size(); ++r) {
    const std::string rang = (r < 10 ? "00" : "0") + std::to_string(r);
    for (int c = 0; c < kColonnes; ++c)
      j.Lignes.push_back("199903" + rang + char('0' + c) + (c == 0 ? dates[r] : c == 2 ? "1,00" : ""));
  }
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  return j;
}

TEST(Journal, SortsByTheDayAloneWithTheExchangeSequence) {
  // Lines are ordered by the day alone, so 15/02 and 15/03 tie. Their final order comes from the
  // exchanges the sort makes, not from the month or the order in which they were read.
  Journal j = Mars1999Avec({"15/03/1999", "15/02/1999"});
  Entre(j, "02/03/1999", "2");
  EXPECT_EQ(Dates(j), (std::vector<std::string>{"02/03/1999", "15/02/1999", "15/03/1999"}));
  // Equal days are exchanged as the sequence leaves them: i=0 takes 01 from the end.
  Journal k = Mars1999Avec({"20/03/1999", "10/01/1999", "10/02/1999"});
  Entre(k, "01/03/1999", "1");
  EXPECT_EQ(Dates(k), (std::vector<std::string>{"01/03/1999", "10/02/1999", "10/01/1999", "20/03/1999"}));
}

TEST(Journal, AmountsOfAnEntryAndWhatIsRefused) {
  Journal j = Mars1999();
  // A line with neither amount is not entered and gets its own state.
  EXPECT_EQ(j.Entre({"05/03/1999", "x", "", ""}, Fixe).etat, Journal::Entree::Etat::SansMontant);
  Entre(j, "05/03/1999", "", "7");
  EXPECT_EQ(j.lignesMois[0][2], "");  // a receipt alone leaves the expense empty
  EXPECT_EQ(j.lignesMois[0][3], std::string(9, ' ') + "7,00");
  // A copy taken before the refused entries, to show they leave the rows and the count unchanged.
  const Journal avant = j;
  std::string message;
  EXPECT_EQ(EntreLigne(j, {"06/03/1999", "x", "12.5.0", ""}, message), Journal::Entree::Etat::Refusee);
  EXPECT_EQ(message, "« 12.5.0 » n'est pas un montant");
  // 1e15 reads as a number but is refused as too large; the whole line is refused, including its
  // valid expense of 1.
  EXPECT_EQ(EntreLigne(j, {"06/03/1999", "x", "1", "1e15"}, message), Journal::Entree::Etat::Refusee);
  EXPECT_EQ(message, "Le montant 1e15 est trop grand.");
  EXPECT_EQ(j.lignesMois, avant.lignesMois);
  EXPECT_EQ(j.NbLignes, 1);
  // A line end pasted into the description would cut the file's line.
  Entre(j, "06/03/1999", "1", "", "deux\r\nlignes");
  // CR and LF each become a space, so "\r\n" leaves two spaces.
  EXPECT_EQ(j.lignesMois[1][1], "deux  lignes");
}

TEST(Journal, The129thLineOfAMonthIsRefusedAndNothingIsLost) {
  Journal j = Mars1999();
  // Fills the month to kLignesMois (128) lines, with amounts 0 .. 127.
  for (int i = 0; i < kLignesMois; ++i) Entre(j, "05/03/1999", std::to_string(i));
  std::string message;
  EXPECT_EQ(EntreLigne(j, {"06/03/1999", "de trop", "1", ""}, message), Journal::Entree::Etat::Refusee);
  EXPECT_EQ(message, "Ce mois a déjà 128 lignes : la ligne n'est pas ajoutée.");
  EXPECT_EQ(j.NbLignes, 128);
  EXPECT_EQ(j.lignesMois[127][2], Rset("127,00", 100, Fixe));
  // A correction still goes through.
  j.Corrige(3);
  Entre(j, "05/03/1999", "9");
  EXPECT_EQ(j.NbLignes, 128);
}

TEST(Journal, CorrectingReplacesTheLineAndAnEmptyRowStartsANewOne) {
  Journal j = Mars1999();
  Entre(j, "05/03/1999", "1");
  Entre(j, "07/03/1999", "2");
  // Corrige returns the row's cells and starts an edition. The next entry replaces that row and
  // ends the edition, and the rows are sorted again.
  const Ligne l = j.Corrige(1);
  EXPECT_TRUE(j.Edition);
  EXPECT_EQ(l[0], "07/03/1999");
  Entre(j, "08/03/1999", "3");
  EXPECT_FALSE(j.Edition);
  EXPECT_EQ(Dates(j), (std::vector<std::string>{"05/03/1999", "08/03/1999"}));
  // A double-click below the last line: a new line, added and counted, so it is written back.
  EXPECT_EQ(j.Corrige(40), Ligne{});
  EXPECT_FALSE(j.Edition);
  Entre(j, "09/03/1999", "4");
  EXPECT_EQ(j.NbLignes, 3);
  EXPECT_EQ(j.lignesMois[40][0], "");
}

TEST(Journal, DeletingTheSecondOfThreeLinesMovesTheThirdUp) {
  Journal j = Mars1999();
  Entre(j, "01/03/1999", "1");
  Entre(j, "02/03/1999", "2");
  Entre(j, "03/03/1999", "4", "8");
  // Row 2 moves up to row 1, the old last row is emptied and the month is marked changed. The
  // totals become 1 + 4 = 500 cents of expenses and 800 of receipts.
  j.Supprime(1);
  EXPECT_EQ(j.NbLignes, 2);
  EXPECT_EQ(j.lignesMois[1][0], "03/03/1999");
  EXPECT_EQ(j.lignesMois[2], Ligne{});
  EXPECT_EQ(j.Total().depenses, 500);
  EXPECT_EQ(j.Total().recettes, 800);
  EXPECT_TRUE(j.MoisModifie);
  // Nothing moves below the last line.
  j.Supprime(5);
  EXPECT_EQ(j.NbLignes, 2);
}

TEST(Journal, ADeletionEndsACorrectionUnderWay) {
  Journal j = Mars1999();
  for (const char* d : {"01/03/1999", "02/03/1999", "03/03/1999"}) Entre(j, d, "1");
  // The deletion ends the correction of row 2. Otherwise the next entry would overwrite row 2,
  // which now holds 03/03.
  j.Corrige(2);
  j.Supprime(0);
  EXPECT_FALSE(j.Edition);
  Entre(j, "04/03/1999", "1");  // added, not written over the moved line
  EXPECT_EQ(Dates(j), (std::vector<std::string>{"02/03/1999", "03/03/1999", "04/03/1999"}));
}

TEST(Journal, MonthsFollowEachOtherAcrossTheYear) {
  Journal j;
  j.Annee = 1999;
  j.Mois = 12;
  j.LitMois();
  // December 1999 moves to January 2000, with the year and the month name updated together.
  j.MoisSuivant();
  EXPECT_EQ(std::tie(j.Annee, j.Mois, j.nomMois), std::make_tuple(2000, 1, std::string("Janvier")));
  j.MoisPrecedent();
  EXPECT_EQ(std::tie(j.Annee, j.Mois, j.nomMois), std::make_tuple(1999, 12, std::string("Décembre")));
  for (int m = 1; m <= 12; ++m) {
    // ChoisitMois changes only the month; the year stays 1999.
    j.ChoisitMois(m);
    EXPECT_EQ(std::tie(j.Annee, j.Mois), std::make_tuple(1999, m));
  }
  j.Annee = 9999;
  j.MoisSuivant();  // year 10000 would break the month key
  EXPECT_EQ(std::tie(j.Annee, j.Mois), std::make_tuple(9999, 12));
}

TEST(Journal, AMonthLeftAndComeBackToIsUnchanged) {
  Journal j = Mars1999();
  Entre(j, "15/03/1999", "12.5", "", "Grille été");
  Entre(j, "02/03/1999", "", "100", "Gain");
  // The rows come back equal after leaving and returning, so leaving the month kept them, and the
  // month read back is not marked changed.
  const LignesMois avant = j.lignesMois;
  j.MoisSuivant();
  EXPECT_EQ(j.NbLignes, 0);
  j.MoisPrecedent();
  EXPECT_EQ(j.lignesMois, avant);
  EXPECT_EQ(j.NbLignes, 2);
  EXPECT_FALSE(j.MoisModifie);
}

TEST(Journal, ACellIsReadBackCutTo251Characters) {
  Journal j = Mars1999();
  // 300 characters go in, and 251 come back once the month is written and read again.
  Entre(j, "05/03/1999", "1", "", std::string(300, 'x'));
  j.MoisSuivant();
  j.MoisPrecedent();
  EXPECT_EQ(j.lignesMois[0][1], std::string(251, 'x'));
  // Accented characters count one each, as in the file.
  std::string accents;
  // Each é is two bytes in UTF-8 but one in the file, so the cut still keeps 251 characters, which
  // is 251 bytes in Windows-1252.
  for (int i = 0; i < 260; ++i) accents += "é";
  Entre(j, "06/03/1999", "1", "", accents);
  j.MoisSuivant();
  j.MoisPrecedent();
  EXPECT_EQ(VersCp1252(j.lignesMois[1][1]), std::string(251, '\xE9'));
}

TEST(Journal, MalformedMonthLinesAreSkippedAndKept) {
  Journal j;
  // Only row 0 is read. The others have row 128 (past the 128 rows), a letter as row, column 9, or
  // a line too short to hold a row and column.
  j.Lignes = {" ",
              "199903000005/03/1999",
              "1999030001a",
              "1999030002 1,00",
              "1999030003",
              "1999031280trop loin",
              "19990300X0pas un rang",
              "1999030009colonne 9",
              "199903",
              "1999030"};
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  EXPECT_EQ(j.NbLignes, 1);
  Entre(j, "06/03/1999", "2");
  j.EcritMois();
  // After writing, the skipped lines stay in their places and all of March's lines go at the end,
  // row 0 unchanged and the new row 1 after it.
  EXPECT_EQ(j.Lignes, (std::vector<std::string>{" ", "1999031280trop loin", "19990300X0pas un rang",
                                                "1999030009colonne 9", "199903", "1999030", "199903000005/03/1999",
                                                "1999030001a", "1999030002 1,00", "1999030003", "199903001006/03/1999",
                                                "1999030011", "1999030012" + Rset("2,00", 100, Fixe), "1999030013"}));
}

TEST(Journal, RowsBelowAGapInTheFileAreWrittenBack) {
  Journal j;
  // Rows 0 and 2 are present and row 1 is missing. NbLignes counts only row 0, but the total reads
  // every row: 1 + 4 = 500 cents.
  j.Lignes = {"199903000001/03/1999", "1999030001", "1999030002 1,00", "1999030003",
              "199903002003/03/1999", "1999030021", "1999030022 4,00", "1999030023"};
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  EXPECT_EQ(j.NbLignes, 1);
  EXPECT_EQ(j.Total().depenses, 500);  // every row of the grid counts
  Entre(j, "02/03/1999", "2");         // fills the gap
  j.EcritMois();
  j.LitMois();
  EXPECT_EQ(Dates(j), (std::vector<std::string>{"01/03/1999", "02/03/1999", "03/03/1999"}));
}

TEST(Journal, ABadAmountCellOfTheFileIsNamedAndLeftOutOfTheTotal) {
  Journal j;
  // The bad cell is named in erreur and left out of the total, while the valid receipt of 3,00
  // still counts.
  j.Lignes = {"199903000001/03/1999", "1999030001", "1999030002 douze", "1999030003 3,00"};
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  const Totaux t = j.Total();
  EXPECT_EQ(t.erreur, "« douze » n'est pas un montant");
  EXPECT_EQ(t.recettes, 300);
}

TEST(Journal, TotalsAreExactCents) {
  Journal j;
  // Cells are summed as exact cents. 2,675 rounds on its digits to 2,68, and 1e12 is refused as
  // too large for a line, which names it in erreur.
  j.Lignes = {"199903000001/03/1999", "1999030001", "1999030002 0,10", "1999030003 1e3",
              "199903001002/03/1999", "1999030011", "1999030012 0,20", "1999030013 2,675",
              "199903002003/03/1999", "1999030021", "1999030022 1e12", "1999030023"};
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  const Totaux t = j.Total();
  EXPECT_EQ(t.depenses, 30);                             // 0,10 + 0,20, not 0.30000000000000004
  EXPECT_EQ(t.recettes, 100268);                         // 1 000,00 + 2,68 (the digits decide the rounding)
  EXPECT_EQ(t.erreur, "« 1e12 » n'est pas un montant");  // past what a line may hold
}

TEST(Journal, AnyLineEndIsReadAndCrLfIsWritten) {
  for (const char* fin : {"\r\n", "\n", "\r"}) {
    Journal j;
    // The text is read with CR LF, LF or CR as line ends, and Texte always writes CR LF.
    j.LitTexte(std::string(" ") + fin + "199903000005/03/1999" + fin + "1999030001" + fin + "1999030002 1,00" + fin +
               "1999030003" + fin);
    j.Annee = 1999;
    j.Mois = 3;
    j.LitMois();
    EXPECT_EQ(j.NbLignes, 1);
    EXPECT_EQ(j.Texte(), " \r\n199903000005/03/1999\r\n1999030001\r\n1999030002 1,00\r\n1999030003\r\n");
  }
}

TEST(Journal, TheFileWithAccentsIsReadAndWrittenByteForByte) {
  const TempDir dir;
  // The fixture's bytes are copied into a temporary directory, so the test never writes over the
  // fixture itself.
  const std::string octets = Fixture("budget-accents.bgt");
  ASSERT_TRUE(EcritFichier(dir.path() / "RyxLoto.bgt", octets));
  Journal j;
  EXPECT_EQ(j.Charge(dir.path(), "RyxLoto.bgt").raison(), "");
  j.Annee = 1999;
  j.Mois = 3;
  j.LitMois();
  ASSERT_EQ(j.NbLignes, 2);
  EXPECT_EQ(j.lignesMois[0][1], "Grille été");
  EXPECT_EQ(j.lignesMois[1][1], "Gain à Noël – «bis»");
  EXPECT_EQ(j.Total().depenses, 1250);  // cents
  EXPECT_EQ(j.Total().recettes, 10000);
  // Unchanged, it is written back as it was read.
  ASSERT_TRUE(j.Sauve(dir.path(), "RyxLoto.bgt").ok());
  EXPECT_EQ(LitFichier(dir.path() / "RyxLoto.bgt"), octets);
  // Changed, March goes to the end with its accents as single bytes; the rest is kept.
  Entre(j, "20/03/1999", "1", "", "Café");
  ASSERT_TRUE(j.Sauve(dir.path(), "RyxLoto.bgt").ok());
  const std::string apres = LitFichier(dir.path() / "RyxLoto.bgt").value();
  EXPECT_EQ(apres.substr(0, 3), " \r\n");
  EXPECT_NE(apres.find("1999040001Flash \x80\r\n"), std::string::npos);
  EXPECT_NE(apres.find("199903X000ligne ab\xEEm\xE9"
                       "e\r\n"),
            std::string::npos);
  EXPECT_NE(apres.find("1999030011Gain \xE0 No\xEBl \x96 \xAB"
                       "bis\xBB\r\n"),
            std::string::npos);
  EXPECT_NE(apres.find("1999030021Caf\xE9\r\n1999030022"), std::string::npos);
}

TEST(Journal, WithoutAFileTheFirstCloseWritesTheSpaceLineFirst) {
  const TempDir dir;
  Journal j = Mars1999();
  EXPECT_EQ(j.Charge(dir.path(), "RyxLoto.bgt").raison(), "");
  // With no file, Charge gives no message, and the first save writes only the single-space line.
  EXPECT_EQ(j.Sauve(dir.path(), "RyxLoto.bgt").etat, Sauvegarde::Etat::Ecrit);
  EXPECT_EQ(LitFichier(dir.path() / "RyxLoto.bgt"), " \r\n");
  Entre(j, "05/03/1999", "12.5", "", "Grille");
  j.Sauve(dir.path(), "RyxLoto.bgt");
  EXPECT_EQ(LitFichier(dir.path() / "RyxLoto.bgt"),
            " \r\n199903000005/03/1999\r\n1999030001Grille\r\n1999030002" + k1250 + "\r\n1999030003\r\n");
}

TEST(Journal, AFileNamedInAnotherCaseIsTheBudgetFile) {
  const TempDir dir;
  ASSERT_TRUE(EcritFichier(dir.path() / "ryxloto.BGT", "199903000005/03/1999\r\n1999030002 2,00\r\n"));
  Journal j;
  // The file found in another case is read, and saving writes to it rather than creating a second
  // file under the given name.
  ASSERT_TRUE(j.Charge(dir.path(), "RyxLoto.bgt"));
  EXPECT_EQ(j.Lignes.size(), 2u);
  j.Sauve(dir.path(), "RyxLoto.bgt");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "RyxLoto.bgt"));
}

TEST(Journal, AnUnreadableFileIsNamedAndNeverWrittenOver) {
  const TempDir dir;
  // A directory at the file's name makes the read fail. Charge names the file, Lignes stays the
  // single-space line, and the save is refused as protected.
  std::filesystem::create_directory(dir.path() / "RyxLoto.bgt");
  Journal j = Mars1999();
  const std::string message = j.Charge(dir.path(), "RyxLoto.bgt").raison();
  EXPECT_NE(message.find("RyxLoto.bgt n'a pas pu être lu"), std::string::npos) << message;
  EXPECT_EQ(j.Lignes, std::vector<std::string>{" "});
  Entre(j, "05/03/1999", "1");
  const Sauvegarde s = j.Sauve(dir.path(), "RyxLoto.bgt");
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Protege);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "RyxLoto.bgt"));
}

// A file the journal could not write back is refused before its lines are built, and left
// whole: 64 Mo of bare line ends would take gigabytes as lines and come back as 128 Mo.
TEST(Journal, AFileOverItsLimitIsRefusedAndLeftWhole) {
  struct Cas {
    const char* quoi;
    std::string octets;
  };
  // Line ends alone stay within the byte limit but hold too many lines; the other case is one byte
  // over. Both files are refused, and their size is unchanged after a save.
  const std::vector<Cas> cas{
      {"64 Mo of line ends", std::string(kTailleMaxBudget, '\n')},
      {"one byte over 64 Mo", std::string(kTailleMaxBudget + 1, 'x')},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const TempDir dir;
    const auto f = dir.path() / "RyxLoto.bgt";
    std::ofstream(f, std::ios::binary) << c.octets;
    Journal j = Mars1999();
    EXPECT_EQ(j.Charge(dir.path(), "RyxLoto.bgt").raison(),
              "Le fichier RyxLoto.bgt n'a pas pu être lu (Fichier trop gros) : il ne sera pas modifié à la fermeture "
              "du programme.");
    EXPECT_EQ(j.Lignes, std::vector<std::string>{" "});
    Entre(j, "05/03/1999", "1");
    EXPECT_EQ(j.Sauve(dir.path(), "RyxLoto.bgt").etat, Sauvegarde::Etat::Protege);
    EXPECT_EQ(std::filesystem::file_size(f), c.octets.size());
  }
}

// Nor does the journal write a file it would refuse: the old one stays whole.
TEST(Journal, AJournalOverItsLimitIsNotWritten) {
  const TempDir dir;
  const auto f = dir.path() / "RyxLoto.bgt";
  ASSERT_TRUE(EcritFichier(f, " \r\n"));
  Journal j;
  ASSERT_EQ(j.Charge(dir.path(), "RyxLoto.bgt").raison(), "");
  // " \r\n" is 3 bytes and this line plus its CR LF is kTailleMaxBudget - 2, so the text written
  // is one byte over.
  j.Lignes.push_back(std::string(kTailleMaxBudget - 4, 'x'));  // with both CR LF: one byte over
  const Sauvegarde s = j.Sauve(dir.path(), "RyxLoto.bgt");
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Echec);
  EXPECT_EQ(s.raison,
            "il dépasserait 64 Mo, la taille que le programme peut relire, et l'ancien fichier est gardé tel quel");
  EXPECT_TRUE(LitFichier(f) == " \r\n");
}

// The rule of the two limits, on a limit of 120 bytes: ten month lines of 12 bytes.
TEST(Journal, TheFileTheJournalTakesIsOneItCanWriteBack) {
  struct Cas {
    const char* quoi;
    std::string texte;
    bool relisible;
  };
  const auto fois = [](int n, const std::string& ligne) {
    std::string t;
    for (int i = 0; i < n; ++i) t += ligne;
    return t;
  };
  // With 12 bytes per month line, 120 bytes allow at most 10 lines, and the size counted is the
  // size written with CR LF. For example, 58 x plus LF becomes 60 bytes, so two such lines make
  // 120.
  const std::vector<Cas> cas{
      {"nothing", "", true},
      {"ten month lines", fois(10, "1999030001\r\n"), true},
      {"eleven month lines", fois(11, "1999030001\r\n"), false},
      {"ten empty lines", fois(10, "\r\n"), true},
      {"eleven empty lines, in 22 bytes", fois(11, "\r\n"), false},
      {"eleven line ends alone", fois(11, "\n"), false},
      {"two lines that CR LF bring to 120 bytes", fois(2, std::string(58, 'x') + "\n"), true},
      {"two lines that CR LF bring over 120 bytes", fois(2, std::string(59, 'x') + "\n"), false},
      {"a last line without its end, 120 bytes written", std::string(118, 'x'), true},
      {"a last line without its end, 121 bytes written", std::string(119, 'x'), false},
      {"old Mac line ends, 120 bytes written", fois(5, std::string(22, 'x') + "\r"), true},
      {"old Mac line ends, 125 bytes written", fois(5, std::string(23, 'x') + "\r"), false},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteRelisible(c.texte, 120), c.relisible) << c.quoi;
  // The line limit is the size limit divided by the 12 bytes of a month line such as
  // "1999030001\r\n".
  EXPECT_EQ(kLignesMaxBudget, kTailleMaxBudget / 12);
}

TEST(Montant, ATypedAmountIsRoundedOnItsDigitsAndTakesFrenchThousands) {
  // arrondi is true whenever digits past the second decimal were dropped, even when the result is
  // unchanged in value (-0,001 gives 0,00). Thousands take a single space, non-breaking space or
  // narrow non-breaking space before groups of three digits.
  const struct {
    const char* texte;
    const char* montant;
    bool arrondi;
  } cas[] = {
      {"2.675", "2,68", true},
      {"2,675", "2,68", true},
      {"2,6749999999999999999", "2,67", true},  // past the fifteen digits of a double
      {"1,005", "1,01", true},                  // 1.005 is 1.00499... in binary
      {"-2,675", "-2,68", true},
      {"-0,001", "0,00", true},
      {"12.5", "12,50", false},
      {"7,", "7,00", false},
      {",5", "0,50", false},
      {"  12,50 ", "12,50", false},
      {"1e3", "1000,00", false},
      {"1,2345e2", "123,45", false},
      {"5e-3", "0,01", true},
      {"999,995", "1000,00", true},
      {"1 000,50", "1000,50", false},
      {"1\xC2\xA0"
       "000,50",
       "1000,50", false},  // non-breaking space
      {"1\xE2\x80\xAF"
       "000,50",
       "1000,50", false},  // narrow non-breaking space
      {"12 345 678", "12345678,00", false},
      {"\xC2\xA0"
       "12,5\xC2\xA0",
       "12,50", false},
  };
  for (const auto& c : cas) {
    const auto m = LitSaisie(c.texte);
    ASSERT_TRUE(m) << c.texte;
    EXPECT_EQ(m->montant, c.montant) << c.texte;
    EXPECT_EQ(m->arrondi, c.arrondi) << c.texte;
  }
  // Refused thousands: a first group over three digits, a group of four, a double space, and a
  // last group of two.
  for (const char* mauvais : {"", "12,3a", "abc", "1,2,3", "12 50", "1234 567", "1 0000", "1  000", "1 000 00", "-",
                              ",", "1e", "nan", "inf", "0x10", "1e99999"})
    EXPECT_FALSE(LitSaisie(mauvais)) << mauvais;
  EXPECT_EQ(MessageMontant("12,3a"), "« 12,3a » n'est pas un montant");
}

TEST(Journal, AnEntrySaysWhenItRoundsAndWhenTheAmountIsNone) {
  Journal j = Mars1999();
  std::string message;
  // Both amounts are entered; the message reports only the rounding of the expense, since 1 000,50
  // needs none.
  EXPECT_EQ(EntreLigne(j, {"05/03/1999", "x", "2,675", "1 000,50"}, message), Journal::Entree::Etat::Entree);
  EXPECT_EQ(SansEspaces(j.lignesMois[0][2]), "2,68");
  EXPECT_EQ(SansEspaces(j.lignesMois[0][3]), "1000,50");
  EXPECT_EQ(message, "2,675 arrondi à 2,68");
  EXPECT_EQ(EntreLigne(j, {"06/03/1999", "x", "3", ""}, message), Journal::Entree::Etat::Entree);
  EXPECT_EQ(message, "");
  EXPECT_EQ(EntreLigne(j, {"06/03/1999", "x", " 12,3a ", ""}, message), Journal::Entree::Etat::Refusee);
  EXPECT_EQ(message, "« 12,3a » n'est pas un montant");
  EXPECT_EQ(j.NbLignes, 2);
}

// A line dated in another month is entered in that month, said, and found there; a corrected
// line that takes another month's date leaves the displayed one. Nothing is lost.
TEST(Journal, ALineDatedInAnotherMonthGoesToItsMonth) {
  Journal j = Mars1999();
  Entre(j, "05/03/1999", "1");
  std::string message;
  // A line dated in February is stored in February with a message, and the displayed March keeps
  // only its own line.
  ASSERT_EQ(EntreLigne(j, {"15/02/1999", "Flash", "2", ""}, message), Journal::Entree::Etat::Entree);
  EXPECT_EQ(message, "La ligne du 15/02/1999 est enregistrée en Février 1999.");
  EXPECT_EQ(Dates(j), std::vector<std::string>{"05/03/1999"});
  ASSERT_EQ(EntreLigne(j, {"20/04/1999", "Gain", "", "9,999"}, message), Journal::Entree::Etat::Entree);
  // The rounding message comes first and the month message follows after a line break.
  EXPECT_EQ(message, "9,999 arrondi à 10,00\nLa ligne du 20/04/1999 est enregistrée en Avril 1999.");
  j.Corrige(0);
  // The corrected row 0 takes a January 2000 date and leaves March, so no line remains there.
  ASSERT_EQ(EntreLigne(j, {"05/01/2000", "Grille", "1", ""}, message), Journal::Entree::Etat::Entree);
  EXPECT_EQ(j.NbLignes, 0);
  // A date whose month is not whole stays in the displayed month.
  Entre(j, "07/  /1999", "4");
  EXPECT_EQ(Dates(j), std::vector<std::string>{"07/  /1999"});

  j.MoisPrecedent();
  EXPECT_EQ(Dates(j), std::vector<std::string>{"15/02/1999"});
  EXPECT_EQ(j.lignesMois[0][1], "Flash");
  j.ChoisitMois(4);
  EXPECT_EQ(Dates(j), std::vector<std::string>{"20/04/1999"});
  EXPECT_EQ(SansEspaces(j.lignesMois[0][3]), "10,00");
  // Setting the year and month directly and calling LitMois shows January 2000 and the line moved
  // there.
  j.Annee = 2000;
  j.Mois = 1;
  j.LitMois();
  EXPECT_EQ(Dates(j), std::vector<std::string>{"05/01/2000"});
}

TEST(Journal, ALineForAFullMonthIsRefusedAndStaysTyped) {
  Journal j;
  j.Annee = 1999;
  j.Mois = 2;
  j.LitMois();
  // February is filled to 128 lines before March is shown, so the February-dated entry below is
  // refused with a message naming that month.
  for (int i = 0; i < kLignesMois; ++i) Entre(j, "01/02/1999", "1");
  j.ChoisitMois(3);
  std::string message;
  EXPECT_EQ(EntreLigne(j, {"15/02/1999", "x", "2", ""}, message), Journal::Entree::Etat::Refusee);
  EXPECT_EQ(message, "Février 1999 a déjà 128 lignes : la ligne du 15/02/1999 n'est pas ajoutée.");
  EXPECT_EQ(j.NbLignes, 0);
  j.ChoisitMois(2);
  EXPECT_EQ(j.NbLignes, kLignesMois);
}

TEST(Journal, TheMonthOfADate) {
  // The day may be blank. Zero, zero is returned for a month that is not two digits or is outside
  // 1 .. 12, a year below 1000, an empty text, or separators other than slashes.
  const std::pair<const char*, std::pair<int, int>> cas[] = {
      {"15/02/1999", {1999, 2}}, {"  /12/2026", {2026, 12}}, {"15/ 2/1999", {0, 0}}, {"15/13/1999", {0, 0}},
      {"15/00/1999", {0, 0}},    {"15/02/0999", {0, 0}},     {"", {0, 0}},           {"15-02-1999", {0, 0}},
  };
  for (const auto& [date, mois] : cas) EXPECT_EQ(MoisDeLaDate(date), mois) << date;
}

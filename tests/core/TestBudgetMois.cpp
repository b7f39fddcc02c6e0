// The month keys of the budget journal over a whole year and both turns of the year: every month
// keeps its own lines, in the grid and in the file, whichever way the journal gets to it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/budget/Journal.hpp"

using namespace ryx::budget;

namespace {

// December 1999 to January 2001, with the key the file holds and the month's name, in UTF-8 and
// in the file's Windows-1252 (é is the byte \351, û the byte \373).
struct MoisAttendu {
  int annee, mois;
  const char* cle;
  const char* nom;
  const char* nom1252;
};
const MoisAttendu kMois[] = {
    {1999, 12, "199912", "Décembre", "D\351cembre"},
    {2000, 1, "200001", "Janvier", "Janvier"},
    {2000, 2, "200002", "Février", "F\351vrier"},
    {2000, 3, "200003", "Mars", "Mars"},
    {2000, 4, "200004", "Avril", "Avril"},
    {2000, 5, "200005", "Mai", "Mai"},
    {2000, 6, "200006", "Juin", "Juin"},
    {2000, 7, "200007", "Juillet", "Juillet"},
    {2000, 8, "200008", "Août", "Ao\373t"},
    {2000, 9, "200009", "Septembre", "Septembre"},
    {2000, 10, "200010", "Octobre", "Octobre"},
    {2000, 11, "200011", "Novembre", "Novembre"},
    {2000, 12, "200012", "Décembre", "D\351cembre"},
    {2001, 1, "200101", "Janvier", "Janvier"},
};
constexpr int kNbMois = static_cast<int>(std::size(kMois));

// Seven pixels a character: an amount is padded to 13 characters in its column.
int Fixe(std::string_view s) {
  return static_cast<int>(s.size()) * 7;
}

// The line of the i-th month: dated the 15th of that month, named after it, an expense of i + 1.
std::string Date(const MoisAttendu& m) {
  const std::string cle = m.cle;
  return "15/" + cle.substr(4, 2) + "/" + cle.substr(0, 4);
}
std::string Description(const MoisAttendu& m) {
  return std::string(m.nom) + " " + std::to_string(m.annee);
}
std::string Depense(int i) {
  const std::string texte = std::to_string(i + 1) + ",00";
  return std::string(13 - texte.size(), ' ') + texte;
}
Ligne LigneDuMois(int i) {
  return {Date(kMois[i]), Description(kMois[i]), Depense(i), ""};
}

// The journal shows the i-th month and exactly its one line.
void MontreSaLigne(const Journal& j, int i) {
  const MoisAttendu& m = kMois[i];
  ASSERT_EQ(std::tie(j.Annee, j.Mois), std::tie(m.annee, m.mois));
  EXPECT_EQ(j.nomMois, m.nom);
  EXPECT_EQ(j.NbLignes, 1);
  EXPECT_EQ(j.lignesMois[0], LigneDuMois(i));
  EXPECT_EQ(j.lignesMois[1], Ligne{});
  EXPECT_EQ(j.Total().depenses, (i + 1) * 100);  // cents
}

}  // namespace

TEST(JournalMois, TheKeyOfEveryMonthIsTheYearAndTwoDigits) {
  for (const MoisAttendu& m : kMois) EXPECT_EQ(CleMois(m.annee, m.mois), m.cle) << m.annee << " " << m.mois;
}

// A line entered in each month, one after the other across both turns of the year; coming back
// down, each month shows its own line and no other; the file holds the months in the order they
// were written, each under its own key.
TEST(JournalMois, EachMonthLeftAndComeBackToShowsItsOwnLine) {
  Journal j;
  j.Annee = 1999;
  j.Mois = 12;
  j.LitMois();
  for (int i = 0; i < kNbMois; ++i) {
    SCOPED_TRACE(kMois[i].cle);
    ASSERT_EQ(std::tie(j.Annee, j.Mois), std::tie(kMois[i].annee, kMois[i].mois));
    EXPECT_EQ(j.NbLignes, 0);  // nothing of the months already filled shows here
    ASSERT_EQ(j.Entre({Date(kMois[i]), Description(kMois[i]), std::to_string(i + 1), ""}, Fixe).etat,
              Journal::Entree::Etat::Entree);
    if (i + 1 < kNbMois) j.MoisSuivant();
  }
  for (int i = kNbMois - 1; i >= 0; --i) {
    SCOPED_TRACE(kMois[i].cle);
    MontreSaLigne(j, i);
    if (i > 0) j.MoisPrecedent();
  }
  std::string attendu = " \r\n";
  for (int i = 0; i < kNbMois; ++i) {
    const std::string cle = kMois[i].cle;
    attendu += cle + "0000" + Date(kMois[i]) + "\r\n" + cle + "0001" + kMois[i].nom1252 + " " +
               std::to_string(kMois[i].annee) + "\r\n" + cle + "0002" + Depense(i) + "\r\n" + cle + "0003\r\n";
  }
  EXPECT_EQ(j.Texte(), attendu);
  // Each month chosen again in the year 2000, in no particular order: still its own line.
  j.MoisSuivant();
  for (int mois : {10, 1, 12, 2, 9, 3, 8, 4, 7, 5, 6, 11}) {
    SCOPED_TRACE(mois);
    j.ChoisitMois(mois);
    MontreSaLigne(j, mois);
  }
  EXPECT_EQ(j.Texte(), attendu);
}

// A file written by hand, its months' lines mixed together and next to lines of no month: each
// month reads its own cells, going up and down the months and across both turns of the year.
TEST(JournalMois, EachMonthOfAFileShowsItsOwnLines) {
  std::string fichier = " \r\n";
  for (int i = 0; i < kNbMois; ++i) fichier += std::string(kMois[i].cle) + "0000" + Date(kMois[i]) + "\r\n";
  fichier += "2000000000pas un mois\r\n2000130000pas un mois\r\n";
  for (int i = kNbMois - 1; i >= 0; --i)
    fichier += std::string(kMois[i].cle) + "0001" + kMois[i].nom1252 + " " + std::to_string(kMois[i].annee) + "\r\n" +
               kMois[i].cle + "0002" + Depense(i) + "\r\n";
  for (int i = 0; i < kNbMois; i += 2) fichier += std::string(kMois[i].cle) + "0003\r\n";
  const std::string debut = " \r\n199912000015/12/1999\r\n200001000015/01/2000\r\n";
  ASSERT_EQ(fichier.substr(0, debut.size()), debut);
  ASSERT_NE(fichier.find("2000080001Ao\373t 2000\r\n2000080002         9,00\r\n"), std::string::npos);

  Journal j;
  j.LitTexte(fichier);
  j.Annee = 1999;
  j.Mois = 12;
  j.LitMois();
  for (int i = 0; i < kNbMois; ++i) {
    SCOPED_TRACE(kMois[i].cle);
    MontreSaLigne(j, i);
    if (i + 1 < kNbMois) j.MoisSuivant();
  }
  for (int i = kNbMois - 1; i >= 0; --i) {
    SCOPED_TRACE(kMois[i].cle);
    MontreSaLigne(j, i);
    if (i > 0) j.MoisPrecedent();
  }
  j.MoisSuivant();
  for (int mois : {11, 6, 5, 7, 4, 8, 3, 9, 2, 12, 1, 10}) {
    SCOPED_TRACE(mois);
    j.ChoisitMois(mois);
    MontreSaLigne(j, mois);
  }
  // Only read, nothing was written back: the file comes out as it went in.
  EXPECT_EQ(j.Texte(), fichier);
}

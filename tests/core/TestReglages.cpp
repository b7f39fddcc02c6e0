#include <gtest/gtest.h>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/fichiers/Fichiers.hpp"

using namespace ryx;

TEST(Reglages, ReadsTheFourLines) {
  struct Cas {
    const char* texte;
    bool complementaire;
    int periode;
    int filtre;
    const char* reserve;
  };
  const Cas cas[] = {
      {"N\r\n49\r\n1\r\ncsv\r\n", false, 49, 1, "csv"},
      {"", false, 49, 0, ""},                            // missing or empty file
      {"O\r\n15\r\n2\r\nx\r\n", true, 49, 2, "x"},       // below 20: back to 49
      {"O\r\n20\r\n2\r\n", true, 20, 2, ""},             // last line missing
      {"o\r\n30\r\n1\r\ncsv\r\n", false, 30, 1, "csv"},  // only a capital O is yes
      {"Oui\r\n30\r\n1\r\ncsv\r\n", false, 30, 1, "csv"},
      {"O \r\n30\r\n1\r\n", false, 30, 1, ""},
      {"N\r\nabc\r\n7\r\nz\r\n", false, 49, 7, "z"},  // text in an integer line reads 0
      {"N\r\n  35 trailing words\r\n-3\r\nr\r\n", false, 35, -3, "r"},
      {"N\r\n99999999999\r\n1\r\n", false, 49, 1, ""},  // does not fit 32 bits: 0
      {"N\n25\n1\nunix\n", false, 25, 1, "unix"},       // LF line ends read too
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const Reglages r = LitReglages(c.texte);
    EXPECT_EQ(r.Complementaire, c.complementaire);
    EXPECT_EQ(r.Periode, c.periode);
    EXPECT_EQ(r.FiltreImport, c.filtre);
    EXPECT_EQ(r.TexteReserve, c.reserve);
  }
}

TEST(Reglages, AnIntegerReadSkipsEmptyLinesLikeAnyBlank) {
  // An empty period line: the integer read goes on to the next line and takes it.
  const Reglages r = LitReglages("N\r\n\r\n30\r\n2\r\nfin\r\n");
  EXPECT_EQ(r.Periode, 30);
  EXPECT_EQ(r.FiltreImport, 2);
  EXPECT_EQ(r.TexteReserve, "fin");
}

TEST(Reglages, WritesFourCrLfLinesByteForByte) {
  Reglages r;
  r.Complementaire = true;
  r.Periode = 5;
  r.FiltreImport = 0;
  r.TexteReserve = "";
  EXPECT_EQ(TexteReglages(r), "O\r\n5\r\n0\r\n\r\n");
  EXPECT_EQ(TexteReglages(Reglages{}), "N\r\n49\r\n1\r\ncsv\r\n");
  EXPECT_EQ(LitReglages(TexteReglages(Reglages{})), Reglages{});
}

TEST(Reglages, NoFileThenSaveWritesTheValuesOfAnEmptyFile) {
  TempDir dir;
  Loto loto;
  ASSERT_TRUE(loto.ChargeIni(dir.path()));
  EXPECT_FALSE(loto.Complementaire);
  EXPECT_EQ(loto.Periode, 49);
  ASSERT_TRUE(loto.SauveReglages(dir.path()).ok());
  EXPECT_EQ(LitFichier(dir.path() / "RyxLoto.ini").value(), "N\r\n49\r\n0\r\n\r\n");
}

TEST(Reglages, ConvertsTypedIntegers) {
  EXPECT_EQ(ConvertitEntier("12"), 12);
  EXPECT_EQ(ConvertitEntier("-5"), -5);
  EXPECT_EQ(ConvertitEntier("+7"), 7);
  EXPECT_EQ(ConvertitEntier(" 3"), 3);
  EXPECT_EQ(ConvertitEntier("2147483647"), 2147483647);
  EXPECT_EQ(ConvertitEntier("-2147483648"), INT32_MIN);
  for (const char* faux : {"", " ", "-", "+", "1-", "3 ", "a", "2147483648", "1.5", "--1"}) {
    EXPECT_FALSE(ConvertitEntier(faux).has_value()) << faux;
  }
}

// A settings file is read whole or not at all: one over 4 Ko, read cut short, would be written
// back cut at close.
TEST(Reglages, AFileOverItsLimitIsLeftWholeAndGivesTheValuesOfNoFile) {
  struct Cas {
    std::size_t taille;
    bool lu;
  };
  for (const Cas c : {Cas{kTailleMaxReglages, true}, Cas{kTailleMaxReglages + 1, false}, Cas{100 * 1024, false}}) {
    SCOPED_TRACE(c.taille);
    TempDir dir;
    const auto ini = dir.path() / "RyxLoto.ini";
    // "O", 30, 2, then a fourth line that brings the file to its size.
    std::string octets = "O\r\n30\r\n2\r\n";
    octets += std::string(c.taille - octets.size() - 2, 'r') + "\r\n";
    ASSERT_TRUE(EcritFichier(ini, octets));
    Loto loto;
    const std::string message = loto.ChargeIni(dir.path()).raison();
    if (c.lu) {
      EXPECT_EQ(message, "");
      EXPECT_EQ(loto.Periode, 30);
      EXPECT_EQ(loto.TexteReserve.size(), c.taille - 12);
      EXPECT_EQ(loto.SauveReglages(dir.path()).etat, Sauvegarde::Etat::Ecrit);
    } else {
      EXPECT_EQ(message,
                "Le fichier RyxLoto.ini n'a pas pu être lu (Fichier trop gros) : il ne sera pas modifié à la "
                "fermeture du programme.");
      EXPECT_EQ(loto.reglages(), LitReglages(""));
      EXPECT_EQ(loto.SauveReglages(dir.path()).etat, Sauvegarde::Etat::Protege);
    }
    EXPECT_EQ(LitFichier(ini).value(), octets);
  }
}

// Read with LF line ends, a file at the limit would pass it once written with CR LF: the program
// would refuse it at the next start, so it is not written.
TEST(Reglages, SettingsThatWouldNotReadBackAreNotWritten) {
  TempDir dir;
  const auto ini = dir.path() / "RyxLoto.ini";
  std::string octets = "O\n30\n2\n";
  octets += std::string(kTailleMaxReglages - octets.size() - 1, 'r') + "\n";
  ASSERT_TRUE(EcritFichier(ini, octets));
  Loto loto;
  EXPECT_EQ(loto.ChargeIni(dir.path()).raison(), "");
  const Sauvegarde s = loto.SauveReglages(dir.path());
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Echec);
  EXPECT_EQ(MessagesSauvegarde({s}), std::vector<std::string>{"RyxLoto.ini n'a pas pu être enregistré : il dépasserait "
                                                              "4 Ko, la taille que le programme peut relire, et "
                                                              "l'ancien fichier est gardé tel quel."});
  EXPECT_EQ(LitFichier(ini).value(), octets);
}

// Import of ";"-separated files (kind 1) and of the operator's former history files (kind 2).
#include <gtest/gtest.h>

#include <algorithm>

#include "ImportCommun.hpp"
#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/Importer.hpp"

using namespace ryx;
using namespace ryx::draws;
using namespace essai;

TEST(Champ, CutsTrimsAndKeepsAtMost1024CharactersOfTheRest) {
  struct Cas {
    std::string ligne, champ, reste;
  };
  const std::vector<Cas> cas{
      {"19990612;3;19", "19990612", "3;19"},
      {" \t12 \r;x", "12", "x"},
      {"  45\n", "45", ""},
      {"", "", ""},
      {";", "", ""},
      {"a;" + std::string(2000, 'b'), "a", std::string(1024, 'b')},
  };
  for (const auto& c : cas) {
    std::string_view ligne = c.ligne;
    EXPECT_EQ(Champ(ligne), c.champ) << c.ligne;
    EXPECT_EQ(ligne, c.reste) << c.ligne;
  }
}

TEST(Champ, LinesEndAtCrLfCrOrLf) {
  LecteurLignes lecteur("a\r\nb\rc\nd\n\ne");
  std::vector<std::string> lignes;
  for (std::string_view l; lecteur.Suivante(l);) lignes.emplace_back(l);
  EXPECT_EQ(lignes, (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
}

TEST(Import, LinesOfTheFirstKind) {
  struct Cas {
    const char* quoi;
    std::string texte;
    std::vector<std::int32_t> dates;
    int rejetes;
  };
  const std::string a = "19990612;3;19;22;33;41;45;7\r\n", b = "19990616;1;2;3;4;5;6;49\r\n";
  const std::vector<Cas> cas{
      {"a date below 1900 ends the file",
       a + b + "0;1;2;3;4;5;6;7\r\n19990619;1;2;3;4;5;6;7\r\n",
       {19990612, 19990616},
       0},
      {"a date that does not convert is skipped", "x;1;2;3;4;5;6;7\r\n" + a, {19990612}, 0},
      {"older dates are skipped", b + a, {19990616}, 0},
      {"a date holds two draws at most", a + a + a + b, {19990612, 19990612, 19990616}, 0},
      {"fields after the eighth are ignored", "19990612;3;19;22;33;41;45;7;99;x\r\n", {19990612}, 0},
      {"a number outside 1 to 49",
       "19990612;3;19;22;33;41;45;50\r\n19990613;0;19;22;33;41;45;7\r\n" + b,
       {19990616},
       2},
      {"a repeated number, the complementary one included", "19990612;3;19;22;33;41;45;3\r\n" + b, {19990616}, 1},
      {"a number that does not convert or is missing",
       "19990612;3;19;2x;33;41;45;7\r\n19990613;3;19\r\n" + b,
       {19990616},
       2},
      {"a rejected line does not count for the date rules", "19990620;3;3;3;3;3;3;3\r\n" + a, {19990612}, 1},
  };
  for (const auto& c : cas) {
    Loto loto;
    const auto r = ImporteOctets(loto, TypeImport::Csv, c.texte);
    EXPECT_EQ(Dates(loto.tirages), c.dates) << c.quoi;
    EXPECT_EQ(r.rejetes, c.rejetes) << c.quoi;
    EXPECT_EQ(r.message, c.rejetes ? MessageLignesRejetees(c.rejetes, Formule::Loto649) : "") << c.quoi;
  }
  EXPECT_EQ(MessageLignesRejetees(1, Formule::Loto649),
            "1 ligne ignorée : un de ses sept numéros manque, sort de 1 à 49 ou se répète.");
}

TEST(Import, BlanksAroundANumberAndTheResultOfAGoodImport) {
  Loto loto;
  loto.FiltreImport = 2;
  const auto r = ImporteOctets(loto, TypeImport::Csv, "19990612;3; \t12  ;22;33;41;45;7");
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(loto.tirages[0], Tirage(19990612, {3, 12, 22, 33, 41, 45, 7}));
  EXPECT_EQ(r.ajoutes, 1);
  EXPECT_TRUE(r.modifie);
  EXPECT_TRUE(loto.TiragesModifies);
  EXPECT_EQ(loto.DernierTirage, 0);
  EXPECT_EQ(r.dernierTirage, 0);
  EXPECT_EQ(loto.FiltreImport, 1);
  EXPECT_EQ(r.message, "");

  // Nothing added: the table is not marked changed.
  Loto rien;
  EXPECT_FALSE(ImporteOctets(rien, TypeImport::Csv, "").modifie);
  EXPECT_FALSE(rien.TiragesModifies);
}

TEST(Import, ImportingTwice) {
  const std::string deuxLeDernierJour =
      "19990612;3;19;22;33;41;45;7\r\n19990616;1;2;3;4;5;6;49\r\n19990616;7;8;9;10;11;12;13\r\n";
  Loto loto;
  EXPECT_EQ(ImporteOctets(loto, TypeImport::Csv, deuxLeDernierJour).ajoutes, 3);
  loto.TiragesModifies = false;
  const auto r = ImporteOctets(loto, TypeImport::Csv, deuxLeDernierJour);
  EXPECT_EQ(r.ajoutes, 0);
  EXPECT_FALSE(loto.TiragesModifies);
}

// The table's last date holds one draw: the file's first line of that date is that draw, its
// second line the draw the table lacks, whatever the numbers of the first.
TEST(Import, TheLastDateOfTheTableKeepsItsDrawsAndTakesOnlyTheOneItLacks) {
  const std::string a = "19990612;3;19;22;33;41;45;7\r\n", premier = "19990616;1;2;3;4;5;6;49\r\n",
                    second = "19990616;7;8;9;10;11;12;13\r\n", mauvais = "19990616;1;1;3;4;5;6;49\r\n",
                    apres = "19990619;5;6;7;8;9;10;11\r\n";
  struct Cas {
    const char* quoi;
    std::string fichier;
    std::vector<std::string> lignes;  // the table afterwards, as export lines
    int rejetes;
  };
  const auto l = [](const std::string& ligne) { return ligne.substr(0, ligne.size() - 2); };
  const std::vector<Cas> cas{
      {"the same file again", a + premier, {l(a), l(premier)}, 0},
      {"the file has the second draw too", a + premier + second, {l(a), l(premier), l(second)}, 0},
      {"and a later date", premier + second + apres, {l(a), l(premier), l(second), l(apres)}, 0},
      {"only one draw that date, then a later one", premier + apres, {l(a), l(premier), l(apres)}, 0},
      {"a bad first line still stands for the draw held", mauvais + second, {l(a), l(premier), l(second)}, 0},
      {"a bad second line is the one left out", premier + mauvais + apres, {l(a), l(premier), l(apres)}, 1},
  };
  for (const auto& c : cas) {
    Loto loto;
    ASSERT_EQ(ImporteOctets(loto, TypeImport::Csv, a + premier).ajoutes, 2);
    const auto r = ImporteOctets(loto, TypeImport::Csv, c.fichier);
    std::vector<std::string> lignes;
    for (int i = 0; i < NombreTirages(loto.tirages); ++i)
      lignes.push_back(LigneTirage(loto.tirages[i], Formule::Loto649));
    EXPECT_EQ(lignes, c.lignes) << c.quoi;
    EXPECT_EQ(r.ajoutes, static_cast<int>(c.lignes.size()) - 2) << c.quoi;
    EXPECT_EQ(r.rejetes, c.rejetes) << c.quoi;
  }
}

TEST(Import, SecondKindDropsEightCharactersAndTheTwoAfterTheDate) {
  const std::string entete = "NUMERO;JOUR;DATE;BOULE 1;BOULE 2\r\n";
  Loto loto;
  loto.FiltreImport = 1;
  const auto r = ImporteOctets(loto, TypeImport::Fdj,
                               entete +
                                   "1999047S  19990612AB;3;19;22;33;41;45;7\r\n"
                                   "1234567\r\n"  // shorter than 9 characters
                                   "xxxxxxxx19990616  ;1;2;3;4;5;6;49\r\n");
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(loto.tirages[0], Tirage(19990612, {3, 19, 22, 33, 41, 45, 7}));
  EXPECT_EQ(loto.tirages[1], Tirage(19990616, {1, 2, 3, 4, 5, 6, 49}));
  EXPECT_EQ(r.ajoutes, 2);
  EXPECT_EQ(loto.FiltreImport, 2);
}

TEST(Import, SecondKindWithoutBouleIsRefusedAndChangesNothing) {
  for (const std::string texte : {"", "boule_1;boule_2\r\n1999047S  19990612AB;3;19;22;33;41;45;7\r\n"}) {
    Loto loto;
    loto.FiltreImport = 1;
    const auto r = ImporteOctets(loto, TypeImport::Fdj, texte);
    EXPECT_FALSE(r.lu);
    EXPECT_EQ(r.message, "Ce n'est pas un fichier Française des jeux.");
    EXPECT_EQ(NombreTirages(loto.tirages), 0);
    EXPECT_EQ(loto.FiltreImport, 1);
    EXPECT_FALSE(loto.TiragesModifies);
  }
}

TEST(Import, AFullTableEndsTheImportWithoutWritingPastItsLastSlot) {
  Loto loto;
  for (std::size_t i = 0; i < kMaxTirages - 2; ++i) loto.tirages[i] = Tirage(19900101, {1, 2, 3, 4, 5, 6, 7});
  std::string texte;
  for (int j = 0; j < 5; ++j) texte += std::to_string(19990601 + j) + ";1;2;3;4;5;6;7\r\n";
  const auto r = ImporteOctets(loto, TypeImport::Csv, texte);
  EXPECT_EQ(r.ajoutes, 2);
  EXPECT_TRUE(r.plein);
  EXPECT_EQ(r.message, "La table des tirages est pleine (8 000 tirages) : l'importation s'arrête là.");
  EXPECT_EQ(loto.tirages[kMaxTirages - 1].date, 19990602);
  EXPECT_EQ(loto.DernierTirage, 7999);
  EXPECT_TRUE(loto.TiragesModifies);

  // Lines the rules skip anyway do not report a full table.
  const auto encore = ImporteOctets(loto, TypeImport::Csv, "19990101;1;2;3;4;5;6;7");
  EXPECT_FALSE(encore.plein);
  EXPECT_EQ(encore.message, "");
  EXPECT_TRUE(ImporteOctets(loto, TypeImport::Csv, texte).plein);
}

TEST(ImportFichier, TheImportedFileIsOnlyRead) {
  TempDir dir;
  // Every line end, a file without a last line end, a file well over 100 characters: each
  // imports whole, whatever the kind chosen, and stays byte for byte as it was.
  std::string longue;
  for (int j = 0; j < 40; ++j) longue += std::to_string(19990101 + j / 28 * 100 + j % 28) + ";3;19;22;33;41;45;7\n";
  const std::vector<std::pair<std::string, int>> cas = {
      {"19990612;3;19;22;33;41;45;7\r19990616;1;2;3;4;5;6;49\n19990619;1;2;3;4;5;6;8", 3},
      {"19990612;3;19;22;33;41;45;7\r\n", 1},
      {longue, 40},
  };
  for (const auto& [texte, lignes] : cas) {
    const auto f = Fichier(dir.path(), "tirages.csv", texte);
    for (auto type : {TypeImport::Csv, TypeImport::Fdj, TypeImport::Officiel}) {
      Loto loto;
      const auto r = Importer(loto, type, f);
      if (type == TypeImport::Csv) {
        EXPECT_EQ(r.ajoutes, lignes);
      }
      EXPECT_EQ(LitFichier(f).value(), texte);
    }
  }
}

TEST(ImportFichier, TheProgramsOwnDataFilesAreRefused) {
  TempDir dir;
  // A draws file whose bytes hold no zero byte still looks like text: it must not be imported.
  Loto source;
  for (int i = 0; i < 50; ++i)
    source.tirages[static_cast<std::size_t>(i)] = Tirage(19990101 + i, {11, 12, 13, 14, 15, 16, 17});
  const std::string octets = OctetsTirages(source.tirages);
  for (const char* nom : {"Tirages.trg", "tirages.TRG", "RyxLoto.ini", "ryxloto.nte", "RyxLoto.bgt", "Samedi.jeu"}) {
    const auto f = Fichier(dir.path(), nom, octets);
    Loto loto;
    const auto r = Importer(loto, TypeImport::Csv, f);
    EXPECT_FALSE(r.lu) << nom;
    EXPECT_EQ(r.message, kFichierDuProgramme);
    EXPECT_EQ(NombreTirages(loto.tirages), 0);
    EXPECT_EQ(LitFichier(f).value(), octets);
  }
}

TEST(ImportFichier, BadInput) {
  TempDir dir;
  const std::string bon = "19990612;3;19;22;33;41;45;7\r\n";
  std::string binaire;
  for (int i = 0; i < 4096; ++i) binaire += static_cast<char>((i * 7919) % 256);
  std::string grosseLigne = std::string(1 << 20, '7') + ";1;2;3;4;5;6;7";

  {  // A missing file is named; a folder or a device cannot be read. Nothing changes.
    Loto loto;
    loto.FiltreImport = 2;
    const auto absent = dir.path() / "absent.csv";
    const std::vector<std::pair<std::filesystem::path, std::string>> cas{
        {absent, "Le fichier " + absent.string() + " n'existe pas."},
        {dir.path(), "Erreur en lecture : C'est un dossier, pas un fichier"},
        {"/dev/zero", "Erreur en lecture : Ce n'est pas un fichier ordinaire"},
    };
    for (const auto& [f, message] : cas) {
      const auto r = Importer(loto, TypeImport::Csv, f);
      EXPECT_FALSE(r.lu);
      EXPECT_EQ(r.message, message);
      EXPECT_EQ(MessageImport(r), message);
    }
    EXPECT_EQ(loto.FiltreImport, 2);
  }
  {  // An empty file is read and holds no draw.
    Loto loto;
    const auto r = Importer(loto, TypeImport::Csv, Fichier(dir.path(), "vide.csv", ""));
    EXPECT_TRUE(r.lu);
    EXPECT_EQ(r.ajoutes, 0);
    EXPECT_EQ(r.message, "");
  }
  {  // A binary file adds nothing and is left as it was.
    const auto f = Fichier(dir.path(), "image.bin", binaire);
    for (auto type : {TypeImport::Csv, TypeImport::Fdj, TypeImport::Officiel}) {
      Loto loto;
      const auto r = Importer(loto, type, f);
      EXPECT_EQ(r.ajoutes, 0);
    }
    EXPECT_EQ(LitFichier(f).value(), binaire);
  }
  {  // A line of a megabyte: its date does not convert; the line after it still comes in.
    Loto loto;
    const auto r = Importer(loto, TypeImport::Csv, Fichier(dir.path(), "long.csv", grosseLigne + "\r\n" + bon));
    EXPECT_EQ(Dates(loto.tirages), (std::vector<std::int32_t>{19990612}));
    EXPECT_EQ(r.ajoutes, 1);
  }
}

// Every reader of draws refuses a date that is no day of the calendar and one after today: the
// line is counted with those left out and its date named, and a later good line still comes in.
TEST(Import, EveryKindRefusesAnImpossibleDateAndADateAfterToday) {
  constexpr std::int32_t kAujourdhui = 20260113;
  // The dates in file order: a good one, 31 February, the day after today, one far in the future,
  // then another good one (the operator's files list the newest first).
  struct Genre {
    const char* quoi;
    Formule formule;
    TypeImport type;
    std::string entete;
    std::string (*ligne)(const std::string& date);
    bool recentEnTete;
  };
  const Genre genres[] = {
      {"own 6/49 lines", Formule::Loto649, TypeImport::Csv, "",
       [](const std::string& d) { return d + ";1;2;3;4;5;6;7\r\n"; }, false},
      {"the former format", Formule::Loto649, TypeImport::Fdj, "NUMERO;JOUR;DATE;BOULE 1\r\n",
       [](const std::string& d) { return "2026001S" + d + "AB;1;2;3;4;5;6;7\r\n"; }, false},
      {"the operator's 6/49 file", Formule::Loto649, TypeImport::Officiel,
       "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;boule_6;boule_complementaire\n",
       [](const std::string& d) {
         const std::string jjmmaaaa = d.size() == 8 ? d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4) : d;
         return jjmmaaaa + ";1;2;3;4;5;6;7\n";
       },
       true},
      {"own 5/49 lines", Formule::Loto549, TypeImport::Csv, "",
       [](const std::string& d) { return d + ";1;2;3;4;5;6\r\n"; }, false},
      {"the operator's 5/49 file", Formule::Loto549, TypeImport::Officiel,
       "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance\n",
       [](const std::string& d) { return d + ";1;2;3;4;5;6\n"; }, true},
  };
  for (const Genre& g : genres) {
    SCOPED_TRACE(g.quoi);
    std::vector<std::string> dates{"20260110", "20260231", "20260114", "20991231", "20260112"};
    // The operator's files only read dd/mm/yyyy or yyyymmdd: "1900" and the largest int are
    // tried on own lines only, "1900" first (after a draw it is only an older line, left out).
    if (g.type == TypeImport::Csv) {
      dates.insert(dates.begin() + 2, "2147483647");
      dates.insert(dates.begin(), "1900");
    }
    if (g.recentEnTete) std::reverse(dates.begin(), dates.end());
    std::string texte = g.entete;
    for (const std::string& d : dates) texte += g.ligne(d);
    Loto loto;
    loto.formule = g.formule;
    const ResultatImport r = ImporteOctets(loto, g.type, texte, kAujourdhui);
    ASSERT_TRUE(r.lu) << r.message;
    EXPECT_EQ(Dates(loto.tirages), (std::vector<std::int32_t>{20260110, 20260112}));
    const int inexistantes = g.type == TypeImport::Csv ? 3 : 1;
    EXPECT_EQ(r.rejetes, inexistantes + 2);
    EXPECT_EQ(r.datesInexistantes, inexistantes);
    EXPECT_EQ(r.datesFutures, 2);
    const std::string futures = "2 lignes ignorées : leur date vient après aujourd'hui (la première : 14/01/2026).";
    if (g.type == TypeImport::Csv)
      EXPECT_EQ(r.message, "3 lignes ignorées : leur date n'existe pas (la première : 1900).\n" + futures);
    else
      EXPECT_EQ(r.message, "1 ligne ignorée : sa date, 31/02/2026, n'existe pas.\n" + futures);
  }
}

// A draw of today comes in; the numbers' message and the dates' messages each count their own lines.
TEST(Import, TodayIsNoFutureAndEachReasonCountsItsOwnLines) {
  Loto loto;
  const ResultatImport r = ImporteOctets(loto, TypeImport::Csv,
                                         "20260113;1;2;3;4;5;6;7\r\n"
                                         "20260113;1;2;3;4;5;6;50\r\n"  // a bad number
                                         "20260115;1;2;3;4;5;6;7\r\n"
                                         "20260230;1;2;3;4;5;6;7\r\n",
                                         20260113);
  EXPECT_EQ(Dates(loto.tirages), std::vector<std::int32_t>{20260113});
  EXPECT_EQ(r.rejetes, 3);
  EXPECT_EQ(r.message, MessageLignesRejetees(1, Formule::Loto649) +
                           "\n1 ligne ignorée : sa date, 30/02/2026, n'existe pas."
                           "\n1 ligne ignorée : sa date, 15/01/2026, vient après aujourd'hui.");
  EXPECT_EQ(MessageImport(r), "1 tirage importé.\n" + r.message);
  EXPECT_EQ(MessageDatesRejetees(1, DateRefusee::Inexistante, 1900), "1 ligne ignorée : sa date, 1900, n'existe pas.");
  EXPECT_EQ(MessageDatesRejetees(1234, DateRefusee::Future, 20991231),
            "1 234 lignes ignorées : leur date vient après aujourd'hui (la première : 31/12/2099).");
}

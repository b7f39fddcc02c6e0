// Reading the operator's history files of the 5/49 Loto: every issue of them, by column name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commun/LitFichier.hpp"
#include "core/draws/FichierOfficiel.hpp"
#include "core/draws/FichierOfficiel549.hpp"

using namespace ryx;
using namespace ryx::draws;
namespace fs = std::filesystem;

namespace {

const fs::path kDonnees = fs::path(RYX_TEST_DATA);
const char* const k2008 = "fdj-nouveau-loto-200810.csv";
const char* const k2008Ancien = "fdj-nouveau-loto-200810-ancien.csv";
const char* const k2017 = "fdj-loto-201703-extrait.csv";
const char* const k2019 = "fdj-loto-201911.csv";
const char* const k2026 = "fdj-loto-201911-2026-extrait.csv";
const std::vector<const char*> kFichiers549{k2008, k2008Ancien, k2017, k2019, k2026};

std::vector<LigneOfficielle549> Lignes(const std::string& nom) {
  std::vector<LigneOfficielle549> lignes;
  const auto csv = LitFichier(kDonnees / nom);
  EXPECT_TRUE(csv.has_value()) << nom;
  EXPECT_EQ(LitFichierOfficiel549(csv.value_or(""), lignes), EtatOfficiel549::Ok) << nom;
  return lignes;
}

using Numeros5 = std::array<std::uint8_t, 5>;

Rapports Table(std::initializer_list<Rang> rangs) {
  Rapports r;
  r.rangs = static_cast<std::uint8_t>(rangs.size());
  std::copy(rangs.begin(), rangs.end(), r.rang.begin());
  return r;
}

// A file of one header and one row, built from (column, value) pairs.
struct Colonnes {
  std::vector<std::pair<std::string, std::string>> paires;

  std::string Texte(std::string_view fin = "\n", bool pointVirguleFinal = true) const {
    std::string entete, ligne;
    for (const auto& [nom, valeur] : paires) {
      if (!entete.empty()) entete += ';', ligne += ';';
      entete += nom, ligne += valeur;
    }
    if (pointVirguleFinal) entete += ';', ligne += ';';
    return entete + std::string(fin) + ligne + std::string(fin);
  }
  Colonnes& Met(const std::string& nom, const std::string& valeur) {
    for (auto& [n, v] : paires)
      if (n == nom) v = valeur;
    return *this;
  }
};

// The 03/08/2026 row of the 2026 issue, second draw's columns included.
Colonnes Ligne2026() {
  return {{{"annee_numero_de_tirage", "26092"},
           {"jour_de_tirage", "LUNDI"},
           {"date_de_tirage", "03/08/2026"},
           {"boule_1", "37"},
           {"boule_2", "5"},
           {"boule_3", "41"},
           {"boule_4", "42"},
           {"boule_5", "25"},
           {"numero_chance", "10"},
           {"nombre_de_gagnant_au_rang1", "0"},
           {"rapport_du_rang1", "6000000,00"},
           {"nombre_de_gagnant_au_rang2", "1"},
           {"rapport_du_rang2", "155458,10"},
           {"nombre_de_gagnant_au_rang3", "19"},
           {"rapport_du_rang3", "1997,00"},
           {"boule_1_second_tirage", "5"},
           {"nombre_de_gagnant_au_rang_1_second_tirage", "2"},
           {"rapport_du_rang1_second_tirage", "53663,00"},
           {"numero_7", "9146674"},
           {"devise", "eur"}}};
}

const Rapports kRapports2026 = Table({{0, 600000000}, {1, 15545810}, {19, 199700}});

LigneOfficielle549 SeuleLigne(const std::string& texte) {
  std::vector<LigneOfficielle549> lignes;
  EXPECT_EQ(LitFichierOfficiel549(texte, lignes), EtatOfficiel549::Ok);
  EXPECT_EQ(lignes.size(), 1u);
  return lignes.empty() ? LigneOfficielle549{} : lignes[0];
}

}  // namespace

// Each issue of the file, whatever its layout and date form, reads whole, oldest draw first.
TEST(FichierOfficiel549, EachIssueReadsWholeOldestFirst) {
  struct Cas {
    const char* fichier;
    std::size_t tirages;
    std::uint8_t rangs;
    std::int32_t premiere;
    Numeros5 numerosPremiere;
    int chancePremiere;
    std::int32_t derniere;
    Numeros5 numerosDerniere;
    int chanceDerniere;
  };
  const std::vector<Cas> cas{
      {k2008, 1188, 6, 20081006, {19, 33, 41, 24, 27}, 9, 20160507, {35, 33, 42, 20, 14}, 4},
      {k2008Ancien, 535, 6, 20081006, {19, 33, 41, 24, 27}, 9, 20120305, {31, 30, 28, 34, 17}, 3},
      {k2017, 22, 9, 20170306, {26, 10, 6, 41, 3}, 9, 20170424, {7, 42, 28, 45, 41}, 9},
      {k2019, 740, 9, 20191104, {16, 9, 42, 1, 39}, 7, 20240724, {40, 11, 18, 8, 47}, 2},
      {k2026, 4, 9, 20260711, {3, 16, 35, 38, 34}, 2, 20260803, {37, 5, 41, 42, 25}, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    const auto lignes = Lignes(c.fichier);
    ASSERT_EQ(lignes.size(), c.tirages);
    EXPECT_TRUE(std::ranges::adjacent_find(lignes, std::greater_equal<>{}, &LigneOfficielle549::date) == lignes.end());
    for (const auto& l : lignes) {
      EXPECT_TRUE(l.numeros.has_value()) << l.date;
      EXPECT_EQ(l.rapports.rangs, c.rangs) << l.date;
    }
    EXPECT_EQ(lignes.front().date, c.premiere);
    EXPECT_EQ(lignes.front().numeros, c.numerosPremiere);
    EXPECT_EQ(lignes.front().chance, c.chancePremiere);
    EXPECT_EQ(lignes.back().date, c.derniere);
    EXPECT_EQ(lignes.back().numeros, c.numerosDerniere);
    EXPECT_EQ(lignes.back().chance, c.chanceDerniere);
  }
}

// Rows of each issue checked by hand against the file: the main draw's ranks only, to the cent,
// the jackpot of rank 1 kept as given with or without a winner.
TEST(FichierOfficiel549, PrizeTablesReadToTheCentFromEachIssue) {
  struct Cas {
    const char* fichier;
    std::int32_t date;
    Rapports rapports;
  };
  const std::vector<Cas> cas{
      {k2008, 20160507, Table({{0, 0}, {2, 15002870}, {529, 122070}, {22198, 1260}, {328809, 600}, {537431, 200}})},
      {k2008Ancien, 20081006, Table({{0, 0}, {0, 0}, {592, 161760}, {24510, 1070}, {353526, 530}, {471642, 200}})},
      {k2017, 20170424,
       Table({{0, 1000000000},
              {0, 10000000},
              {20, 100000},
              {241, 50000},
              {1440, 5000},
              {13873, 2000},
              {21332, 1000},
              {210577, 500},
              {303237, 220}})},
      {k2019, 20240724,
       Table({{1, 2200000000},
              {3, 7396940},
              {34, 159300},
              {418, 46730},
              {1879, 6210},
              {19007, 2210},
              {29001, 1120},
              {288483, 440},
              {376238, 220}})},
      {k2026, 20260722,
       Table({{1, 1500000000},
              {8, 2095100},
              {165, 24790},
              {896, 16460},
              {5067, 1740},
              {28918, 1090},
              {52882, 460},
              {313994, 310},
              {482131, 220}})},
      {k2026, 20260803,
       Table({{0, 600000000},
              {1, 15545810},
              {19, 199700},
              {200, 68420},
              {952, 8590},
              {10371, 2830},
              {15529, 1470},
              {166801, 540},
              {235156, 220}})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fichier) + " " + std::to_string(c.date));
    const auto lignes = Lignes(c.fichier);
    const auto l = std::ranges::find(lignes, c.date, &LigneOfficielle549::date);
    ASSERT_NE(l, lignes.end());
    EXPECT_EQ(l->rapports, c.rapports);
  }
}

// The five issues overlap (the 2012 one is the start of the 2016 one) and none contradicts
// another: together they hold 1 954 draws, one a date, between holes of the history.
TEST(FichierOfficiel549, AllIssuesTogetherGiveEachDrawOnceAndAgree) {
  std::map<std::int32_t, LigneOfficielle549> tirages;
  for (const char* fichier : kFichiers549) {
    for (const auto& l : Lignes(fichier)) {
      const auto [place, nouveau] = tirages.emplace(l.date, l);
      if (!nouveau) {
        EXPECT_EQ(place->second, l) << fichier << " disagrees on " << l.date;
      }
    }
  }
  EXPECT_EQ(tirages.size(), 1954u);
  EXPECT_EQ(tirages.begin()->first, 20081006);
  EXPECT_EQ(tirages.rbegin()->first, 20260803);
  EXPECT_FALSE(tirages.contains(20180101));
}

// A 6/49 history is refused naming its formula; a file of neither Loto is not the operator's;
// and the 6/49 reader still refuses each 5/49 issue.
TEST(FichierOfficiel549, OtherFilesAreRefusedForWhatTheyAre) {
  EXPECT_NE(std::string_view(kFichierLoto649).find("Loto 6/49"), std::string_view::npos);
  for (const char* fichier : {"fdj-loto-197605.csv", "fdj-superloto-199605.csv"}) {
    SCOPED_TRACE(fichier);
    std::vector<LigneOfficielle549> lignes(1);
    EXPECT_EQ(LitFichierOfficiel549(LitFichier(kDonnees / fichier).value(), lignes), EtatOfficiel549::Loto649);
    EXPECT_TRUE(lignes.empty());
  }
  for (const char* fichier : kFichiers549) {
    std::vector<LigneOfficielle> lignes;
    EXPECT_EQ(LitFichierOfficiel(LitFichier(kDonnees / fichier).value(), lignes), EtatOfficiel::NouveauLoto) << fichier;
  }

  const std::string k549 = "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance";
  const std::vector<std::pair<std::string, EtatOfficiel549>> entetes{
      {k549, EtatOfficiel549::Ok},
      {"\xEF\xBB\xBF DATE_DE_TIRAGE ;Boule_1;boule_2;boule_3;boule_4;boule_5;Numero_Chance;", EtatOfficiel549::Ok},
      {k549 + ";boule_6", EtatOfficiel549::Loto649},
      {k549 + ";boule_complementaire", EtatOfficiel549::Loto649},
      {"date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5", EtatOfficiel549::PasFdj},
      {"date_de_tirage;boule_1;boule_2;boule_3;boule_4;numero_chance", EtatOfficiel549::PasFdj},
      {"boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance", EtatOfficiel549::PasFdj},
      {"nom;prenom", EtatOfficiel549::PasFdj},
      {"", EtatOfficiel549::PasFdj},
  };
  for (const auto& [entete, etat] : entetes) {
    EXPECT_EQ(EnteteOfficielle549(entete), etat) << entete;
    std::vector<LigneOfficielle549> lignes;
    EXPECT_EQ(LitFichierOfficiel549(entete + "\n20240724;1;2;3;4;5;6\n", lignes), etat) << entete;
  }
}

// The columns are found by name whatever their order and count; the second draw's ranks are
// never taken for the main draw's; byte order mark, line ends and final ";" change nothing.
TEST(FichierOfficiel549, ColumnsAreFoundByNameWhateverTheLayout) {
  const Colonnes base = Ligne2026();
  Colonnes inverse = base;
  std::ranges::reverse(inverse.paires);  // the second draw's columns come before the main ones
  Colonnes sansRang3 = base;
  std::erase_if(sansRang3.paires, [](const auto& p) { return p.first == "rapport_du_rang3"; });
  Colonnes annee = base;
  annee.Met("date_de_tirage", "20260803").Met("jour_de_tirage", "LUNDI   ");

  struct Cas {
    const char* quoi;
    std::string texte;
    std::uint8_t rangs;
  };
  const std::vector<Cas> cas{
      {"as issued", base.Texte(), 3},
      {"columns in reverse order", inverse.Texte(), 3},
      {"a byte order mark", "\xEF\xBB\xBF" + base.Texte(), 3},
      {"CR LF, no final ;", base.Texte("\r\n", false), 3},
      {"CR", base.Texte("\r"), 3},
      {"no line end after the row", base.Texte("\n", false).substr(0, base.Texte("\n", false).size() - 1), 3},
      {"yyyymmdd date, padded day", annee.Texte(), 3},
      {"rank 3 without its amount column", sansRang3.Texte(), 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const LigneOfficielle549 l = SeuleLigne(c.texte);
    EXPECT_EQ(l.date, 20260803);
    EXPECT_EQ(l.numeros, (Numeros5{37, 5, 41, 42, 25}));
    EXPECT_EQ(l.chance, 10);
    Rapports attendus = kRapports2026;
    attendus.rangs = c.rangs;
    if (c.rangs < 3) attendus.rang[2] = {};
    EXPECT_EQ(l.rapports, attendus);
  }
}

// A row whose numbers or N° Chance do not read keeps its date and prize table with no numbers;
// a row whose date does not read is left out.
TEST(FichierOfficiel549, BadRowsAreReportedWithoutNumbers) {
  struct Cas {
    const char* colonne;
    const char* valeur;
  };
  const std::vector<Cas> cas{
      {"boule_3", "37"},       {"boule_5", "50"},      {"boule_1", "0"},      {"boule_2", ""},         {"boule_4", "x"},
      {"numero_chance", "11"}, {"numero_chance", "0"}, {"numero_chance", ""}, {"numero_chance", "-1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.colonne) + " = \"" + c.valeur + "\"");
    const LigneOfficielle549 l = SeuleLigne(Ligne2026().Met(c.colonne, c.valeur).Texte());
    EXPECT_EQ(l.date, 20260803);
    EXPECT_FALSE(l.numeros.has_value());
    EXPECT_EQ(l.rapports, kRapports2026);
  }

  // A row cut after its date: no numbers, its ranks absent.
  const std::string entier = Ligne2026().Texte();
  const std::string coupe = entier.substr(0, entier.find("03/08/2026") + 10) + "\n";
  const LigneOfficielle549 l = SeuleLigne(coupe);
  EXPECT_FALSE(l.numeros.has_value());
  EXPECT_EQ(l.rapports, Table({{0, -1}, {0, -1}, {0, -1}}));

  for (const char* date : {"", "32/08/2026", "2026-08-03", "LUNDI"}) {
    std::vector<LigneOfficielle549> lignes;
    EXPECT_EQ(LitFichierOfficiel549(Ligne2026().Met("date_de_tirage", date).Texte(), lignes), EtatOfficiel549::Ok);
    EXPECT_TRUE(lignes.empty()) << date;
  }
}

// Amounts are read from their text, never through a double: to the cent, with grouping blanks.
TEST(FichierOfficiel549, AmountsReadExactlyToTheCent) {
  const std::string kInsecable = "\u00A0", kFineInsecable = "\u202F";  // in UTF-8
  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cas{
      {"150028,7", 15002870},
      {"1 777 190", 177719000},
      {"1" + kInsecable + "777" + kInsecable + "190", 177719000},
      {"1" + kFineInsecable + "777" + kFineInsecable + "190", 177719000},
      {"1" + kFineInsecable + " 2", std::nullopt},
      {"20000,00", 2000000},
      {"6000000,00", 600000000},
      {"0", 0},
      {"0 771 787", 77178700},
      {" 2,2 ", 220},
      {"0,29", 29},  // 0.29 * 100 is 28.999999999999996 as a double
      {"1234567,89", 123456789},
      {"12,600", 1260},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"-5", std::nullopt},
      {"12.5", std::nullopt},
      {"1,", std::nullopt},
      {",5", std::nullopt},
      {"12,345", std::nullopt},
      {"1  2", std::nullopt},
      {"12 ,5", std::nullopt},
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", std::nullopt},
  };
  for (const auto& [texte, centimes] : cas) EXPECT_EQ(CentimesOfficiels(texte), centimes) << '"' << texte << '"';

  // In a row: an absent amount is -1; a count that does not read leaves its rank without winner
  // and without amount; a count may be grouped too.
  const LigneOfficielle549 l = SeuleLigne(Ligne2026()
                                              .Met("rapport_du_rang1", "")
                                              .Met("nombre_de_gagnant_au_rang2", "x")
                                              .Met("nombre_de_gagnant_au_rang3", "1 440")
                                              .Met("rapport_du_rang3", "1" + kInsecable + "997,5")
                                              .Texte());
  EXPECT_EQ(l.rapports, Table({{0, -1}, {0, -1}, {1440, 199750}}));
}

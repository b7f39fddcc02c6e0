// Import of the operator's current history files (kind 3), as csv and as zip.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>

#include "ImportCommun.hpp"
#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/FichierOfficiel.hpp"
#include "core/draws/Importer.hpp"

using namespace ryx;
using namespace ryx::draws;
using namespace essai;
namespace fs = std::filesystem;

namespace {

const fs::path kLoto = fs::path(RYX_TEST_DATA) / "fdj-loto-197605.csv";
const fs::path kSuperLoto = fs::path(RYX_TEST_DATA) / "fdj-superloto-199605.csv";

// A zip archive holding the given files, written with libzip.
fs::path Zip(const fs::path& chemin, const std::vector<std::pair<std::string, std::string>>& fichiers) {
  int erreur = 0;
  zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  for (const auto& [nom, contenu] : fichiers)
    zip_file_add(z, nom.c_str(), zip_source_buffer(z, contenu.data(), contenu.size(), 0), ZIP_FL_OVERWRITE);
  zip_close(z);
  return chemin;
}

const std::string kEntete =
    "annee_numero_de_tirage;1er_ou_2eme_tirage;jour_de_tirage;date_de_tirage;date_de_forclusion;boule_1;boule_2;"
    "boule_3;boule_4;boule_5;boule_6;boule_complementaire;combinaison_gagnante_en_ordre_croissant;\n";

void ExpectHistoireComplete(const Loto& loto, const ResultatImport& r) {
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.ajoutes, 4858);
  EXPECT_EQ(NombreTirages(loto.tirages), 4858);
  EXPECT_EQ(loto.DernierTirage, 4857);
  const auto d = Dates(loto.tirages);
  EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
  // The oldest draw, then both draws of the newest date, first draw first, numbers as drawn.
  EXPECT_EQ(loto.tirages[0], Tirage(19760519, {31, 15, 33, 27, 36, 48, 34}));
  EXPECT_EQ(loto.tirages[4856], Tirage(20081004, {36, 9, 16, 27, 25, 12, 48}));
  EXPECT_EQ(loto.tirages[4857], Tirage(20081004, {33, 32, 42, 16, 15, 49, 37}));
}

// The draws of a table as a file of the operator's former kind: a header naming the balls, then
// eight characters, the date and two more before the numbers.
std::string TexteAncienFormat(const Tirages& table) {
  std::string texte = "NUMERO;JOUR;DATE;BOULE 1;BOULE 2;BOULE 3;BOULE 4;BOULE 5;BOULE 6;COMPLEMENTAIRE\r\n";
  for (int i = 0; i < NombreTirages(table); ++i) {
    const std::string ligne = LigneTirage(table[static_cast<std::size_t>(i)], Formule::Loto649);
    texte += "1978016S" + ligne.substr(0, 8) + "ME" + ligne.substr(8) + "\r\n";
  }
  return texte;
}

// The first slot where two tables differ, or -1.
int PremiereDifference(const Tirages& a, const Tirages& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin());
  return ia == a.end() ? -1 : static_cast<int>(ia - a.begin());
}

}  // namespace

// A table holding the start of the history gets the rest of it, each draw once, from the whole
// history file of any kind: a draw of the table's last date is the one the file gives at the
// same place that date (the first or the second draw).
TEST(ImportOfficiel, TheWholeHistoryOverItsOwnStartAddsOnlyTheDrawsTheTableLacks) {
  const std::string officiel = LitFichier(kLoto).value();
  Loto histoire;
  ASSERT_EQ(ImporteOctets(histoire, TypeImport::Officiel, officiel).ajoutes, 4858);
  const Tirages& h = histoire.tirages;
  // 19/04/1978 holds one draw; the first date with two draws is cut after each of them.
  ASSERT_EQ(h[99].date, 19780419);
  ASSERT_TRUE(h[98].date != 19780419 && h[100].date != 19780419);
  int deux = 1;
  while (h[static_cast<std::size_t>(deux)].date != h[static_cast<std::size_t>(deux - 1)].date) ++deux;
  ASSERT_NE(h[static_cast<std::size_t>(deux - 1)].n, h[static_cast<std::size_t>(deux)].n);

  const std::vector<std::pair<TypeImport, std::string>> fichiers{
      {TypeImport::Officiel, officiel},
      {TypeImport::Csv, TexteExport(h, Formule::Loto649)},
      {TypeImport::Fdj, TexteAncienFormat(h)},
  };
  for (const int dernier : {99, deux - 1, deux}) {
    for (const auto& [type, texte] : fichiers) {
      SCOPED_TRACE("table cut after " + DateTexte(h[static_cast<std::size_t>(dernier)].date) + " (slot " +
                   std::to_string(dernier) + "), kind " + std::to_string(static_cast<int>(type)));
      Loto loto;
      std::copy_n(h.begin(), dernier + 1, loto.tirages.begin());
      const auto r = ImporteOctets(loto, type, texte);
      EXPECT_EQ(r.ajoutes, 4858 - (dernier + 1));
      EXPECT_EQ(r.rejetes, 0);
      EXPECT_EQ(NombreTirages(loto.tirages), 4858);
      EXPECT_EQ(PremiereDifference(loto.tirages, h), -1);
    }
  }
}

TEST(ImportOfficiel, TheOperatorsHistoryImportsWholeInDateOrderAndOnlyOnce) {
  const auto avant = LitFichier(kLoto).value();
  Loto loto;
  const auto r = Importer(loto, TypeImport::Officiel, kLoto);
  ExpectHistoireComplete(loto, r);
  EXPECT_EQ(loto.FiltreImport, 3);
  EXPECT_EQ(LitFichier(kLoto).value(), avant);

  loto.TiragesModifies = false;
  const auto encore = Importer(loto, TypeImport::Officiel, kLoto);
  EXPECT_EQ(encore.ajoutes, 0);
  EXPECT_FALSE(loto.TiragesModifies);
  EXPECT_EQ(NombreTirages(loto.tirages), 4858);
}

TEST(ImportOfficiel, TheZipAsTheOperatorPublishesIt) {
  TempDir dir;
  const auto zip = Zip(dir.path() / "loto_197605.zip", {{"loto.csv", LitFichier(kLoto).value()}});
  Loto loto;
  ExpectHistoireComplete(loto, Importer(loto, TypeImport::Officiel, zip));

  Loto autre;
  const auto sansCsv = Zip(dir.path() / "autre.zip", {{"lisez-moi.txt", "rien"}});
  EXPECT_EQ(Importer(autre, TypeImport::Officiel, sansCsv).message, "Ce fichier zip ne contient aucun fichier .csv.");
  auto abime = LitFichier(zip).value();
  abime.resize(abime.size() / 2);
  EXPECT_EQ(ImporteOctets(autre, TypeImport::Officiel, abime).message, "Erreur en lecture");
  EXPECT_EQ(NombreTirages(autre.tirages), 0);
}

TEST(ImportOfficiel, TheSuperLotoFileHasNoDrawNumberColumn) {
  Loto loto;
  const auto r = Importer(loto, TypeImport::Officiel, kSuperLoto);
  EXPECT_EQ(r.ajoutes, 43);
  EXPECT_EQ(loto.tirages[0], Tirage(19960515, {5, 28, 47, 20, 49, 2, 18}));
}

TEST(ImportOfficiel, ColumnsByNameDatesInBothFormsAndAnyLineEnd) {
  const std::string texte =
      "boule_complementaire;Boule_6;boule_5;boule_4;boule_3;boule_2;boule_1;date_de_tirage\r\n"
      "7;45;41;33;22;19;3;12/06/1999\r"
      "1;2;3;4;5;6;7;19990609\n"
      "1;2;3;4;5;6;60;05/06/1999\r\n"  // a number outside 1 to 49
      "1;2;3;4;5;6;7;31/02\r\n";       // no date: skipped without a word
  Loto loto;
  const auto r = ImporteOctets(loto, TypeImport::Officiel, texte);
  EXPECT_EQ(Dates(loto.tirages), (std::vector<std::int32_t>{19990609, 19990612}));
  EXPECT_EQ(loto.tirages[1], Tirage(19990612, {3, 19, 22, 33, 41, 45, 7}));
  EXPECT_EQ(r.rejetes, 1);
  EXPECT_EQ(r.message, MessageLignesRejetees(1, Formule::Loto649));
}

TEST(ImportOfficiel, FilesOfAnotherGameAreRefused) {
  struct Cas {
    std::string texte, message;
  };
  const std::vector<Cas> cas{
      {"annee_numero_de_tirage;jour_de_tirage;date_de_tirage;date_de_forclusion;boule_1;boule_2;boule_3;boule_4;"
       "boule_5;numero_chance;\n2019001;LU;20190101;20190301;1;2;3;4;5;6;\n",
       "Ce fichier est celui du Loto à cinq numéros et numéro chance : ce jeu n'est pas le Loto 6/49."},
      {"19990612;3;19;22;33;41;45;7\r\n", "Ce n'est pas un fichier Française des jeux."},
      {"", "Ce n'est pas un fichier Française des jeux."},
  };
  for (const auto& c : cas) {
    Loto loto;
    loto.FiltreImport = 1;
    const auto r = ImporteOctets(loto, TypeImport::Officiel, c.texte);
    EXPECT_FALSE(r.lu);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(loto.FiltreImport, 1);
    EXPECT_EQ(NombreTirages(loto.tirages), 0);
  }
  // The header read, the rows are kept to the 6/49 rules like any other kind.
  Loto loto;
  EXPECT_EQ(ImporteOctets(loto, TypeImport::Officiel, kEntete + "1;2;SA;20081004;x;1;2;3;4;5;6;7;\n").ajoutes, 1);
}

TEST(ImportOfficiel, Dates) {
  EXPECT_EQ(DateOfficielle("20081004"), 20081004);
  EXPECT_EQ(DateOfficielle(" 04/10/2008 "), 20081004);
  EXPECT_EQ(DateOfficielle("4/1/2008"), 20080104);
  for (const char* faux :
       {"", "2008104", "20081304", "2008-10-04", "04/10/08", "04/10/20081", "/10/2008", "00/10/2008"})
    EXPECT_FALSE(DateOfficielle(faux).has_value()) << faux;
}

// The operator's current file chosen under another kind is read as what it is: the other kinds
// would refuse it or take each row for a bad draw. It is never rewritten, and a file of the
// five-number game is named as such whatever the kind.
TEST(ImportOfficiel, TheOperatorsFileChosenAsAnotherKindIsReadAsItsOwnAndLeftUntouched) {
  TempDir dir;
  const auto avant = LitFichier(kLoto).value();
  const auto copie = Fichier(dir.path(), "loto.csv", avant);
  const auto zip = Zip(dir.path() / "loto.zip", {{"loto_197605.csv", avant}});
  const auto nouveau = Fichier(dir.path(), "nouveau.csv",
                               "annee;date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n");
  for (TypeImport choisi : {TypeImport::Csv, TypeImport::Fdj}) {
    for (const auto& fichier : {copie, zip}) {
      SCOPED_TRACE(fichier.filename().string() + " as kind " + std::to_string(static_cast<int>(choisi)));
      const auto octets = LitFichier(fichier).value();
      EXPECT_EQ(TypeLu(choisi, octets), TypeImport::Officiel);
      Loto loto;
      const auto r = Importer(loto, choisi, fichier);
      EXPECT_TRUE(r.lu);
      EXPECT_TRUE(r.reconnu);
      EXPECT_EQ(r.ajoutes, 4858);
      EXPECT_EQ(r.rejetes, 0);
      EXPECT_EQ(r.message, kOfficielReconnu);
      EXPECT_EQ(loto.FiltreImport, 3);
      EXPECT_EQ(LitFichier(fichier).value(), octets);
    }
    Loto loto;
    const auto r = Importer(loto, choisi, nouveau);
    EXPECT_FALSE(r.lu);
    EXPECT_EQ(r.message, kNouveauLoto);
  }
  // The other kinds keep their own files.
  EXPECT_EQ(TypeLu(TypeImport::Csv, "19990612;3;19;22;33;41;45;7\r\n"), TypeImport::Csv);
  EXPECT_EQ(TypeLu(TypeImport::Fdj, "NUMERO DATE BOULE_1 BOULE_2\r\nx\r\n"), TypeImport::Fdj);
  EXPECT_EQ(TypeLu(TypeImport::Fdj, "19990612;3;19;22;33;41;45;7\r\n"), TypeImport::Fdj);  // refused by its own kind
  EXPECT_EQ(TypeLu(TypeImport::Csv, ""), TypeImport::Csv);
}

TEST(ImportOfficiel, TheEndOfAnImportSaysWhatItDid) {
  struct Cas {
    const char* nom;
    ResultatImport r;
    std::string message;
  };
  ResultatImport refuse;
  refuse.message = kPasFichierFdj;
  const auto lu = [](int ajoutes, int dernier, std::string message) {
    ResultatImport r;
    r.lu = true;
    r.ajoutes = ajoutes;
    r.dernierTirage = dernier;
    r.message = std::move(message);
    return r;
  };
  const Cas cas[] = {
      {"refused", refuse, kPasFichierFdj},
      {"the whole history", lu(4858, 4857, ""), "4 858 tirages importés."},
      {"one draw", lu(1, 10, ""), "1 tirage importé."},
      {"lines left out", lu(12, 30, MessageLignesRejetees(2, Formule::Loto649)),
       "12 tirages importés.\n" + MessageLignesRejetees(2, Formule::Loto649)},
      {"nothing newer", lu(0, 4857, ""),
       "Aucun tirage importé : le fichier n'a aucun tirage plus récent que le dernier de la table."},
      {"no draw at all", lu(0, -1, ""), "Aucun tirage importé : le fichier n'en contient aucun."},
  };
  for (const auto& c : cas) EXPECT_EQ(MessageImport(c.r), c.message) << c.nom;
}

// The 6/49 history cut in two at a date (two draws a date from 1990 on), imported in either order,
// gives the whole history: a draw is known by its date and its place that date.
TEST(ImportOfficiel, TheHistoryInTwoPartsInEitherOrderIsTheWhole) {
  const auto octets = LitFichier(kLoto);
  ASSERT_TRUE(octets);
  std::string avant, apres;
  std::size_t debut = octets->find('\n') + 1;
  avant = apres = octets->substr(0, debut);
  while (debut < octets->size()) {
    const std::size_t fin = octets->find('\n', debut) + 1;
    const std::string ligne = octets->substr(debut, fin - debut);
    // date_de_tirage is the fourth field.
    std::size_t p = 0;
    for (int i = 0; i < 3; ++i) p = ligne.find(';', p) + 1;
    (ligne.compare(p, 8, "19950101") < 0 ? avant : apres) += ligne;
    debut = fin;
  }
  auto entier = std::make_unique<Loto>();
  ASSERT_TRUE(ImporteOctets(*entier, TypeImport::Officiel, *octets).lu);
  ASSERT_EQ(NombreTirages(entier->tirages), 4858);
  for (const auto& parties : {std::pair{avant, apres}, std::pair{apres, avant}}) {
    auto loto = std::make_unique<Loto>();
    ASSERT_TRUE(ImporteOctets(*loto, TypeImport::Officiel, parties.first).lu);
    const ResultatImport r = ImporteOctets(*loto, TypeImport::Officiel, parties.second);
    EXPECT_GT(r.ajoutes, 1000);
    EXPECT_EQ(loto->tirages, entier->tirages);
    EXPECT_EQ(loto->DernierTirage, 4857);
    // Again: each draw is there already.
    EXPECT_EQ(ImporteOctets(*loto, TypeImport::Officiel, *octets).ajoutes, 0);
  }
}

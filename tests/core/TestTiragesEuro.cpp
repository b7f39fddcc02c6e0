// The draws of EuroMillions and EuroDreams: their pools by era, the operator's files of every
// layout, the program's own lines, the draws files and the shipped histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ImportCommun.hpp"
#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/EditeurTirages.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/FichierOfficiel549.hpp"
#include "core/draws/FichierOfficielJeu.hpp"
#include "core/draws/Historique.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/TiragesJeu.hpp"

using namespace ryx;
using namespace ryx::draws;
using namespace essai;
namespace fs = std::filesystem;

namespace {

// RYX_TEST_DATA is a macro naming the folder of the sample files that Donnee reads.
const fs::path kDonnees = fs::path(RYX_TEST_DATA);

std::string Donnee(const std::string& nom) {
  return LitFichier(kDonnees / nom).value();
}

// Sets the formula before any load or import, because Charge and the imports go by the formula's
// rules, such as its draws file name.
std::unique_ptr<Loto> LotoDe(Formule f) {
  auto loto = std::make_unique<Loto>();
  loto->formule = f;
  return loto;
}

// The export line of each counted record, in table order, used to compare whole tables.
std::vector<std::string> Lignes(const Loto& loto) {
  std::vector<std::string> lignes;
  for (int i = 0; i < NombreTirages(loto.tirages); ++i)
    lignes.push_back(ryx::LigneTirage(loto.tirages[static_cast<std::size_t>(i)], loto.formule));
  return lignes;
}

// The balls at their places in the draw, from the export line's order.
std::array<int, 7> Places(Formule f, std::int32_t date, std::vector<int> boules) {
  // EreDu picks the era in force at the date. The balls, given in export order, first fill the
  // main pool's tires slots starting at its place, then the second pool's slots. Slots that no
  // pool uses stay 0, and at throws when too few balls are given.
  const Ere& ere = EreDu(ReglesDe(f), date);
  std::array<int, 7> n{};
  std::size_t c = 0;
  for (const Boules* pool : {&ere.numeros, &ere.second})
    for (int i = 0; i < pool->tires; ++i) n[pool->place + static_cast<std::size_t>(i)] = boules.at(c++);
  return n;
}

}  // namespace

// Each game's pools, in each of its eras: the bounds, and a ball repeated within a pool.
TEST(TiragesEuro, PoolsByEra) {
  struct Cas {
    Formule f;
    std::int32_t date;
    std::vector<int> boules;
    std::optional<std::string> refus;
  };
  // kNombresIdentiques is the refusal for a ball repeated within one pool.
  const std::string identiques = kNombresIdentiques;
  // The bounds depend on the era. Stars run 1 to 9 on 06/05/2011, 1 to 11 on 10/05/2011 and on
  // 23/09/2016, and 1 to 12 on 27/09/2016, and 0 is below every pool. A second-pool refusal names
  // the pool and the date, while a main ball out of range gives the range alone. A star equal to a
  // main number passes, but two equal stars do not.
  const Cas cas[] = {
      {Formule::Loto649, 19990612, {3, 19, 22, 33, 41, 45, 7}, std::nullopt},
      {Formule::Loto649, 19990612, {3, 19, 22, 33, 41, 49, 3}, identiques},  // the complementary is of the same urn
      {Formule::Loto649, 19990612, {3, 19, 22, 33, 41, 45, 50}, "Le numéro va de 1 à 49."},
      {Formule::Loto549, 20081006, {7, 3, 44, 12, 9, 10}, std::nullopt},
      {Formule::Loto549, 20081006, {7, 3, 44, 12, 9, 7}, std::nullopt},  // the N° Chance is of its own urn
      {Formule::Loto549, 20081006, {7, 3, 44, 12, 9, 11}, "« N° Chance » : de 1 à 10 pour un tirage du 06/10/2008."},
      {Formule::EuroMillions, 20040213, {32, 16, 29, 41, 50, 9, 7}, std::nullopt},
      {Formule::EuroMillions, 20040213, {32, 16, 29, 41, 51, 9, 7}, "Le numéro va de 1 à 50."},
      {Formule::EuroMillions, 20110506, {1, 2, 3, 4, 5, 10, 1}, "« Étoiles » : de 1 à 9 pour un tirage du 06/05/2011."},
      {Formule::EuroMillions, 20110510, {1, 2, 3, 4, 5, 11, 1}, std::nullopt},
      {Formule::EuroMillions,
       20160923,
       {1, 2, 3, 4, 5, 12, 1},
       "« Étoiles » : de 1 à 11 pour un tirage du 23/09/2016."},
      {Formule::EuroMillions, 20160927, {1, 2, 3, 4, 5, 12, 1}, std::nullopt},
      {Formule::EuroMillions, 20160927, {1, 2, 3, 4, 5, 0, 1}, "« Étoiles » : de 1 à 12 pour un tirage du 27/09/2016."},
      {Formule::EuroMillions, 20160927, {1, 2, 3, 4, 5, 2, 2}, identiques},
      {Formule::EuroMillions, 20160927, {1, 2, 3, 4, 4, 2, 3}, identiques},
      {Formule::EuroMillions, 20160927, {1, 2, 3, 4, 5, 1, 2}, std::nullopt},  // a star may be a number drawn
      {Formule::EuroDreams, 20231106, {25, 14, 13, 30, 10, 35, 5}, std::nullopt},
      {Formule::EuroDreams, 20231106, {25, 14, 13, 30, 10, 41, 5}, "Le numéro va de 1 à 40."},
      {Formule::EuroDreams,
       20231106,
       {25, 14, 13, 30, 10, 35, 6},
       "« Numéro dream » : de 1 à 5 pour un tirage du 06/11/2023."},
      {Formule::EuroDreams, 20231106, {25, 14, 13, 30, 10, 25, 5}, identiques},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(ReglesDe(c.f).nom) + " " + std::to_string(c.date));
    // RefusBoules checks balls already placed in their slots and gives nullopt or the refusal
    // text. BoulesTirage parses text fields in export order and must agree, giving balls exactly
    // when RefusBoules refuses nothing.
    EXPECT_EQ(RefusBoules(ReglesDe(c.f), c.date, Places(c.f, c.date, c.boules)), c.refus);
    std::vector<std::string> textes;
    for (int b : c.boules) textes.push_back(std::to_string(b));
    const std::vector<std::string_view> champs(textes.begin(), textes.end());
    EXPECT_EQ(BoulesTirage(ReglesDe(c.f), c.date, champs).has_value(), !c.refus.has_value());
  }
  // A missing ball refuses the line.
  const std::vector<std::string_view> courts{"1", "2", "3", "4", "5", "6"};
  EXPECT_FALSE(BoulesTirage(ReglesDe(Formule::EuroMillions), 20160927, courts));
}

// Each layout of the operator's EuroMillions files, and the EuroDreams file, read by column name.
TEST(TiragesEuro, EveryOperatorLayout) {
  struct Cas {
    const char* fichier;
    Formule f;
    std::size_t lignes;
    std::string premiere, derniere;  // the export lines of the oldest and the newest draw
    int rangs;
  };
  // The expected lines keep the balls in the order each file lists them. Rangs is the number of
  // prize ranks: 12 in the oldest layout, 13 after it, and 6 for the dream game.
  const Cas cas[] = {
      {"fdj-euromillions-200402-extrait.csv", Formule::EuroMillions, 3, "20110422;22;45;48;11;36;1;4",
       "20110506;28;16;20;22;11;4;9", 12},
      {"fdj-euromillions-201105-extrait.csv", Formule::EuroMillions, 3, "20140124;19;41;35;34;5;1;5",
       "20140131;10;15;31;8;16;8;9", 13},
      // The last row writes its year in two digits.
      {"fdj-euromillions-201402-extrait.csv", Formule::EuroMillions, 3, "20140204;37;1;33;21;38;8;4",
       "20160923;14;39;42;49;16;9;3", 13},
      // ISO-8859-1, oldest draw first, a header without its trailing ";".
      {"fdj-euromillions-201609-extrait.csv", Formule::EuroMillions, 3, "20160927;41;6;13;39;9;2;12",
       "20161004;4;38;7;14;34;4;11", 13},
      {"fdj-euromillions-201902-extrait.csv", Formule::EuroMillions, 2, "20200128;31;27;1;19;38;5;4",
       "20200131;20;23;13;30;18;2;4", 13},
      // UTF-8; a row with decimal points.
      {"fdj-euromillions-202002-extrait.csv", Formule::EuroMillions, 3, "20220819;9;2;19;38;13;2;6",
       "20260821;19;10;14;45;15;4;12", 13},
      {"fdj-eurodreams-202311.csv", Formule::EuroDreams, 218, "20231106;25;14;13;30;10;35;5",
       "20251204;14;27;32;37;38;15;3", 6},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    std::vector<LigneOfficielleJeu> lignes;
    // Whatever the file's order, the rows come back oldest first, each with its balls parsed.
    ASSERT_TRUE(LitFichierOfficielJeu(c.f, Donnee(c.fichier), lignes));
    ASSERT_EQ(lignes.size(), c.lignes);
    EXPECT_TRUE(std::ranges::is_sorted(lignes, {}, &LigneOfficielleJeu::date));
    EXPECT_TRUE(std::ranges::all_of(lignes, [](const auto& l) { return l.boules.has_value(); }));
    // A record is rebuilt from the date and balls with a zero reserved byte, so its line shows the
    // balls as the file orders them.
    auto ligne = [&](const LigneOfficielleJeu& l) { return ryx::LigneTirage(TTirage{l.date, *l.boules, 0}, c.f); };
    EXPECT_EQ(ligne(lignes.front()), c.premiere);
    EXPECT_EQ(ligne(lignes.back()), c.derniere);
    EXPECT_EQ(lignes.back().rapports.rangs, c.rangs);
    // Under any other game the file is not read.
    for (Formule autre : kFormules) {
      if (autre == c.f) continue;
      // The failed read also clears lignes, which still held this file's rows.
      EXPECT_FALSE(LitFichierOfficielJeu(autre, Donnee(c.fichier), lignes));
      EXPECT_TRUE(lignes.empty());
    }
  }
}

// The prize tables: the winners of Europe (France included), the amount in cents, -1 when absent.
TEST(TiragesEuro, PrizeTables) {
  std::vector<LigneOfficielleJeu> lignes;
  ASSERT_TRUE(LitFichierOfficielJeu(Formule::EuroMillions, Donnee("fdj-euromillions-202002-extrait.csv"), lignes));
  // Each Rang holds the number of winners and the amount in cents. Rank 2 has 8 winners of 9508400
  // cents; rank 1 has no winner and an amount of 0.
  const Rapports& points = lignes.front().rapports;  // 19/08/2022, amounts with a decimal point
  EXPECT_EQ(points.rang[0], (Rang{0, 0}));
  EXPECT_EQ(points.rang[1], (Rang{8, 9508400}));
  EXPECT_EQ(points.rang[2], (Rang{11, 1616190}));
  EXPECT_EQ(points.rang[4], (Rang{1092, 9340}));
  EXPECT_EQ(points.rang[7], (Rang{38526, 980}));
  EXPECT_EQ(lignes.back().rapports.rang[12], (Rang{1103731, 360}));

  ASSERT_TRUE(LitFichierOfficielJeu(Formule::EuroMillions, Donnee("fdj-euromillions-200402-extrait.csv"), lignes));
  EXPECT_EQ(lignes.back().rapports.rang[0], (Rang{1, 2877200800}));
  EXPECT_EQ(lignes.back().rapports.rang[11], (Rang{1191381, 860}));

  ASSERT_TRUE(LitFichierOfficielJeu(Formule::EuroDreams, Donnee("fdj-eurodreams-202311.csv"), lignes));
  EXPECT_EQ(lignes.front().rapports.rang[0], (Rang{2, 2000000}));
  EXPECT_EQ(lignes.front().rapports.rang[5], (Rang{1418445, 250}));

  // A rank whose amount is missing keeps its winners and no amount.
  const std::string entete =
      "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;boule_6;numero_dream;"
      "nombre_de_gagnant_au_rang1_Euro_Dreams_en_europe;rapport_du_rang1_Euro_Dreams;\n";
  ASSERT_TRUE(LitFichierOfficielJeu(Formule::EuroDreams, entete + "06/11/2023;1;2;3;4;5;6;1;3;;\n", lignes));
  // The row fills a single rank, whose amount field is empty.
  EXPECT_EQ(lignes.front().rapports.rangs, 1);
  EXPECT_EQ(lignes.front().rapports.rang[0], (Rang{3, -1}));
}

TEST(TiragesEuro, AmountsAndDatesOfTheOperatorsFiles) {
  struct Montant {
    const char* texte;
    std::optional<std::int64_t> souple, strict;
  };
  // CentimesSouples accepts a point or a comma and a missing whole part, so 93.4 is 9340 cents and
  // .5 is 50. CentimesOfficiels refuses the point and a missing whole part, but accepts a comma
  // and spaces between digit groups: 1 777 190 is 177719000 cents. Both refuse an empty text, a
  // lone comma, a minus sign and trailing letters.
  const Montant montants[] = {
      {"93.4", 9340, std::nullopt},      {",90", 90, std::nullopt},           {".5", 50, std::nullopt},
      {"150028,7", 15002870, 15002870},  {"1 777 190", 177719000, 177719000}, {"", std::nullopt, std::nullopt},
      {",", std::nullopt, std::nullopt}, {"-3", std::nullopt, std::nullopt},  {"2,5x", std::nullopt, std::nullopt},
  };
  for (const Montant& m : montants) {
    EXPECT_EQ(CentimesSouples(m.texte), m.souple) << m.texte;
    EXPECT_EQ(CentimesOfficiels(m.texte), m.strict) << m.texte;
  }
  // DateOfficielleJeu reads dd/mm/yy as 20yy, takes yyyymmdd as it is, and trims surrounding
  // spaces. It refuses a one-digit or non-digit year, dashes and a two-part date.
  EXPECT_EQ(DateOfficielleJeu("23/09/16"), 20160923);
  EXPECT_EQ(DateOfficielleJeu("20110506"), 20110506);
  EXPECT_EQ(DateOfficielleJeu(" 04/02/2014 "), 20140204);
  for (const char* faux : {"", "23/09/1", "23/09/x6", "2016-09-23", "09/16"})
    EXPECT_FALSE(DateOfficielleJeu(faux).has_value()) << faux;
}

// Each draw once, in date order, whatever the order of the files and how often they come.
TEST(TiragesEuro, EachDrawOnceWhateverTheOrderOfImports) {
  // The six extracts hold 3, 3, 3, 3, 2 and 3 draws with no date in common, so 17 are added in
  // all, and the first file given is not the oldest.
  const std::vector<std::string> fichiers{"fdj-euromillions-202002-extrait.csv", "fdj-euromillions-200402-extrait.csv",
                                          "fdj-euromillions-201609-extrait.csv", "fdj-euromillions-201105-extrait.csv",
                                          "fdj-euromillions-201902-extrait.csv", "fdj-euromillions-201402-extrait.csv"};
  auto loto = LotoDe(Formule::EuroMillions);
  int ajoutes = 0;
  for (const std::string& f : fichiers) {
    const ResultatImport r = ImporteOctets(*loto, TypeImport::Officiel, Donnee(f));
    ASSERT_TRUE(r.lu) << r.message;
    ajoutes += r.ajoutes;
  }
  EXPECT_EQ(ajoutes, 17);
  const std::vector<std::string> attendu = Lignes(*loto);
  ASSERT_EQ(attendu.size(), 17u);
  EXPECT_TRUE(std::ranges::is_sorted(Dates(loto->tirages)));
  EXPECT_EQ(loto->DernierTirage, 16);
  // Rapports runs parallel to tirages by index. After sorting, index 16 holds the newest draw,
  // 21/08/2026, with the same prize table PrizeTables reads.
  EXPECT_EQ(loto->rapports[16].rangs, 13);  // each prize table stays with its draw
  EXPECT_EQ(loto->rapports[16].rang[12], (Rang{1103731, 360}));

  // Again, in the other order and twice: nothing more, nothing moved.
  auto autre = LotoDe(Formule::EuroMillions);
  for (int fois = 0; fois < 2; ++fois)
    for (auto it = fichiers.rbegin(); it != fichiers.rend(); ++it)
      ASSERT_TRUE(ImporteOctets(*autre, TypeImport::Officiel, Donnee(*it)).lu);
  EXPECT_EQ(Lignes(*autre), attendu);
  // A draw whose date the table already has is not added again.
  EXPECT_EQ(ImporteOctets(*autre, TypeImport::Officiel, Donnee(fichiers[0])).ajoutes, 0);
}

// A file of another game is refused, naming its game; the table stays as it is.
TEST(TiragesEuro, AnotherGamesFileIsRefusedNamingItsGame) {
  struct Cas {
    Formule sous;
    const char* fichier;
    Formule jeu;
    const char* message;
  };
  const Cas cas[] = {
      {Formule::EuroMillions, "fdj-nouveau-loto-200810.csv", Formule::Loto549,
       "Ce fichier est celui du Loto 5/49 : ce n'est pas un fichier de l'EuroMillions."},
      {Formule::EuroMillions, "fdj-loto-197605.csv", Formule::Loto649,
       "Ce fichier est celui du Loto 6/49 : ce n'est pas un fichier de l'EuroMillions."},
      {Formule::EuroMillions, "fdj-eurodreams-202311.csv", Formule::EuroDreams,
       "Ce fichier est celui de l'EuroDreams : ce n'est pas un fichier de l'EuroMillions."},
      {Formule::EuroDreams, "fdj-euromillions-201105-extrait.csv", Formule::EuroMillions,
       "Ce fichier est celui de l'EuroMillions : ce n'est pas un fichier de l'EuroDreams."},
      {Formule::Loto549, "fdj-euromillions-201609-extrait.csv", Formule::EuroMillions,
       "Ce fichier est celui de l'EuroMillions : ce n'est pas un fichier du Loto 5/49."},
      {Formule::Loto649, "fdj-eurodreams-202311.csv", Formule::EuroDreams,
       "Ce fichier est celui de l'EuroDreams : ce n'est pas un fichier du Loto 6/49."},
  };
  for (const Cas& c : cas) {
    for (TypeImport type : {TypeImport::Csv, TypeImport::Officiel}) {
      SCOPED_TRACE(std::string(c.fichier) + " sous " + std::string(ReglesDe(c.sous).nom));
      auto loto = LotoDe(c.sous);
      // A record is placed first so the test can show that the refusal keeps it and leaves
      // TiragesModifies false.
      loto->tirages[0] = Tirage(20231106, {25, 14, 13, 30, 10, 35, 5});
      const ResultatImport r = ImporteOctets(*loto, type, Donnee(c.fichier));
      EXPECT_FALSE(r.lu);
      EXPECT_EQ(r.message, c.message);
      EXPECT_EQ(r.autreFormule, c.jeu);
      EXPECT_EQ(NombreTirages(loto->tirages), 1);
      EXPECT_FALSE(loto->TiragesModifies);
    }
  }
  // Own lines of the 5/49 Loto.
  auto loto = LotoDe(Formule::EuroDreams);
  // A date followed by six balls is taken as the 5/49 formula's own line, so the refusal names
  // that formula.
  EXPECT_EQ(ImporteOctets(*loto, TypeImport::Csv, "20081006;7;3;44;12;9;10\r\n").message,
            "Ce fichier est celui du Loto 5/49 : ce n'est pas un fichier de l'EuroDreams.");
  // Under Officiel an unknown header is not recognised at all. Under Csv it reads as a file with
  // no draw line, which gives the no-draw message.
  EXPECT_EQ(ImporteOctets(*loto, TypeImport::Officiel, "date_de_tirage;x\n").message, std::string(kPasFichierFdj));
  EXPECT_EQ(MessageImport(ImporteOctets(*loto, TypeImport::Csv, "date_de_tirage;x\n")),
            "Aucun tirage importé : le fichier n'en contient aucun.");
}

// The program's own lines: read in the order drawn, checked by the date's era, written back the same.
TEST(TiragesEuro, OwnLinesInAndOut) {
  struct Cas {
    Formule f;
    std::string lignes;
    std::vector<std::string> gardees;
    int rejetees;
    std::string message;
  };
  // In the first case three of the six lines are rejected. They are 23/09/2016 with a star 12,
  // 10/02/2004 before the first draw, and 30/09/2016 with two stars 10. The second 27/09/2016 is
  // skipped as already present and is not counted as rejected, and the two kept lines end up in
  // date order. In the second case only the line with 6, above the dream pool's 5, is rejected.
  const Cas cas[] = {
      {Formule::EuroMillions,
       "20160927;41;6;13;39;9;2;12\r\n"
       "20160923;14;39;42;49;16;9;12\r\n"   // a star 12 before 27/09/2016
       "20040213;32;16;29;41;36;9;7\r\n"    // older than the last line: goes before it
       "20040210;1;2;3;4;5;1;2\r\n"         // before the game's first draw
       "20160930;35;44;17;37;43;10;10\r\n"  // two stars alike
       "20160927;1;2;3;4;5;6;7\r\n",        // a date the table has
       {"20040213;32;16;29;41;36;9;7", "20160927;41;6;13;39;9;2;12"},
       3,
       "3 lignes ignorées : un de leurs numéros manque, sort des bornes de son tirage ou se répète, ou leur date "
       "précède le premier tirage de l'EuroMillions (13/02/2004)."},
      {Formule::EuroDreams,
       "20231106;25;14;13;30;10;35;5\n20231109;1;2;3;4;5;6;6\n20231113;1;2;3;4;5;40;1\n",
       {"20231106;25;14;13;30;10;35;5", "20231113;1;2;3;4;5;40;1"},
       1,
       "1 ligne ignorée : un de ses numéros manque, sort des bornes de son tirage ou se répète, ou sa date précède "
       "le premier tirage de l'EuroDreams (06/11/2023)."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(ReglesDe(c.f).nom));
    auto loto = LotoDe(c.f);
    const ResultatImport r = ImporteOctets(*loto, TypeImport::Csv, c.lignes);
    ASSERT_TRUE(r.lu) << r.message;
    EXPECT_EQ(Lignes(*loto), c.gardees);
    EXPECT_EQ(r.rejetes, c.rejetees);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(loto->FiltreImport, 1);
    // The export gives the same lines back, and imports into the same table.
    const std::string texte = TexteExport(loto->tirages, c.f);
    std::string attendu;
    for (const std::string& l : c.gardees) attendu += l + "\r\n";
    EXPECT_EQ(texte, attendu);
    auto relu = LotoDe(c.f);
    // Importing the export into a fresh table adds every kept line and gives the same table back.
    EXPECT_EQ(ImporteOctets(*relu, TypeImport::Csv, texte).ajoutes, static_cast<int>(c.gardees.size()));
    EXPECT_EQ(Lignes(*relu), c.gardees);
  }
}

// The draws files: a header, then records with the prize table; a file of an unknown layout is
// never written over.
TEST(TiragesEuro, DrawsFiles) {
  for (Formule f : {Formule::EuroMillions, Formule::EuroDreams}) {
    SCOPED_TRACE(std::string(ReglesDe(f).nom));
    TempDir dir;
    auto loto = LotoDe(f);
    // ChargeHistorique fills the table from the shipped history, and SauveTout saves every file,
    // each with its own Sauvegarde.
    ASSERT_TRUE(ChargeHistorique(*loto).lu);
    const int n = NombreTirages(loto->tirages);
    for (const Sauvegarde& s : loto->SauveTout(dir.path())) ASSERT_TRUE(s.ok()) << s.fichier << s.raison;
    const std::string octets = LitFichier(dir.path() / ReglesDe(f).fichierTirages).value();
    const FormatTirages format = FormatDe(f);
    // The draws file is a 16-byte header followed by n records of format.taille bytes. The header
    // holds the 8 letters RYXTIRAG, a version 1 in four bytes with the least significant byte
    // first, the formula's code byte and three zero bytes.
    ASSERT_EQ(octets.size(), 16 + static_cast<std::size_t>(n) * format.taille);
    EXPECT_EQ(octets.substr(0, 8), "RYXTIRAG");
    EXPECT_EQ(octets.substr(8, 8),
              std::string("\x01\0\0\0", 4) + static_cast<char>(format.code) + std::string(3, '\0'));

    auto relu = LotoDe(f);
    ASSERT_TRUE(relu->Charge(dir.path()));
    EXPECT_EQ(Lignes(*relu), Lignes(*loto));
    // The prize tables of the first n records come back unchanged after the save and load.
    EXPECT_TRUE(std::equal(loto->rapports.begin(), loto->rapports.begin() + n, relu->rapports.begin()));
    EXPECT_EQ(relu->DernierTirage, n - 1);

    // Damaged headers: the file is left alone, with a French reason.
    struct Abime {
      std::string contenu;
      std::string raison;
    };
    std::string version = octets;
    // Byte 8 is the version's low byte, and 2 is a version the program does not know.
    version[8] = 2;
    std::string autreJeu = octets;
    // Byte 12 holds the formula's code. It is replaced by 3 or 4, whichever differs from this
    // formula's code, so the header names another game.
    autreJeu[12] = static_cast<char>(format.code == 3 ? 4 : 3);
    // A 7-byte file is shorter than the marker, and a file of x bytes of the right size lacks it.
    // Both read as not a draws file.
    const Abime abimes[] = {
        {"RYXTIRA", "ce n'est pas un fichier de tirages " + DuJeu(f)},
        {std::string(octets.size(), 'x'), "ce n'est pas un fichier de tirages " + DuJeu(f)},
        {version, "il est d'une version (2) que ce programme ne connaît pas"},
        {autreJeu, "c'est un fichier de tirages d'un autre jeu que " + LeJeu(f)},
    };
    for (const Abime& a : abimes) {
      TempDir d;
      const auto chemin = Fichier(d.path(), ReglesDe(f).fichierTirages, a.contenu);
      auto abime = LotoDe(f);
      const Resultat lu = abime->Charge(d.path());
      EXPECT_FALSE(lu);
      EXPECT_EQ(lu.raison(), "Le fichier " + std::string(ReglesDe(f).fichierTirages) + " n'est pas lu : " + a.raison +
                                 ". Il ne sera pas modifié.");
      EXPECT_EQ(NombreTirages(abime->tirages), 0);
      // Even after RazTirages marks the table changed, the save is refused as Protege and the
      // bytes stay as written.
      abime->RazTirages();
      EXPECT_EQ(abime->SauveTirages(d.path()).etat, Sauvegarde::Etat::Protege);
      EXPECT_EQ(LitFichier(chemin).value(), a.contenu);
    }
    // An empty file is an empty table.
    TempDir vide;
    // An empty file, unlike a short one, is accepted as an empty table.
    Fichier(vide.path(), ReglesDe(f).fichierTirages, "");
    auto rien = LotoDe(f);
    EXPECT_TRUE(rien->Charge(vide.path()));
    EXPECT_EQ(NombreTirages(rien->tirages), 0);
  }
}

// The 5/49 Loto's draws file keeps nine ranks a record, whatever a prize table may hold.
TEST(TiragesEuro, TheLotosFilesKeepTheirRecords) {
  EXPECT_EQ(FormatDe(Formule::Loto549).taille, 124u);
  EXPECT_EQ(FormatDe(Formule::Loto649).taille, 12u);
  // Records are 124 bytes for the 5/49 formula and 12 for the 6/49 one. The other two take 12 + 4
  // bytes plus 12 per prize rank: 172 with 13 ranks, 88 with 6.
  EXPECT_EQ(FormatDe(Formule::EuroMillions).taille, 12u + 4 + 13 * 12);
  EXPECT_EQ(FormatDe(Formule::EuroDreams).taille, 12u + 4 + 6 * 12);
  const std::string format549 = Donnee("format-Loto549.trg");
  auto loto = LotoDe(Formule::Loto549);
  TempDir dir;
  Fichier(dir.path(), "Loto549.trg", format549);
  ASSERT_TRUE(loto->Charge(dir.path()));
  loto->TiragesModifies = true;
  ASSERT_TRUE(loto->SauveTirages(dir.path()).ok());
  // Loading the sample 5/49 file and forcing a save rewrites it byte for byte.
  EXPECT_EQ(LitFichier(dir.path() / "Loto549.trg").value(), format549);
}

// The shipped histories: every EuroMillions file joined, and the EuroDreams file.
TEST(TiragesEuro, ShippedHistories) {
  struct Cas {
    Formule f;
    ResumeHistorique resume;
  };
  for (const Cas& c :
       {Cas{Formule::EuroMillions, {1974, 20040213, 20260821}}, Cas{Formule::EuroDreams, {218, 20231106, 20251204}}}) {
    // Resume gives the shipped history's count and its first and last dates.
    const ResumeHistorique r = Resume(c.f);
    EXPECT_EQ(r.tirages, c.resume.tirages);
    EXPECT_EQ(r.premier, c.resume.premier);
    EXPECT_EQ(r.dernier, c.resume.dernier);
  }
  EXPECT_TRUE(QuestionHistorique(Formule::EuroDreams)
                  .starts_with("Charger l'historique officiel de l'EuroDreams (218 tirages, du 06/11/2023 au "
                               "04/12/2025) ?\n\nL'historique livré s'arrête au 04/12/2025"));
  // Dated after today, none is loaded.
  auto loto = LotoDe(Formule::EuroMillions);
  // 20110506 is taken as today. Draws dated after it are not loaded but are counted in
  // datesFutures: 1974 - 378 = 1596.
  const ResultatImport r = ChargeHistorique(*loto, 20110506);
  EXPECT_EQ(r.ajoutes, 378);
  EXPECT_EQ(r.datesFutures, 1974 - 378);
}

TEST(TiragesEuro, GameAndDataFilesAreNeverImported) {
  // Program files are the formulas' .trg and .ini names in any letter case, plus any name whose
  // extension is one of the four shown after them. A .trg under another name, a .csv and a bare
  // name are not program files.
  for (const char* nom : {"EuroMillions.trg", "eurodreams.TRG", "EuroMillions.ini", "EuroDreams.ini", "a.jeu", "b.LOTO",
                          "c.euromillions", "d.eurodreams", "Loto549.trg"})
    EXPECT_TRUE(EstFichierDuProgramme(nom)) << nom;
  for (const char* nom : {"euromillions.csv", "eurodreams", ".loto.csv", "tirages-2.trg"})
    EXPECT_FALSE(EstFichierDuProgramme(nom)) << nom;
}

// The draws editor under each new game: its columns, its refusals, the balls kept as typed.
TEST(TiragesEuro, Editor) {
  struct Cas {
    Formule f;
    std::int32_t date;
    std::array<int, 7> n;
    EditeurTirages::Validation attendu;
    std::string refus;
  };
  using V = EditeurTirages::Validation;
  const Cas cas[] = {
      {Formule::EuroMillions, 20160927, {41, 6, 13, 39, 9, 12, 2}, V::Ecrite, ""},
      {Formule::EuroMillions,
       20160923,
       {41, 6, 13, 39, 9, 12, 2},
       V::SecondHorsBornes,
       "« Étoiles » : de 1 à 11 pour un tirage du 23/09/2016."},
      {Formule::EuroMillions,
       20110506,
       {41, 6, 13, 39, 9, 10, 2},
       V::SecondHorsBornes,
       "« Étoiles » : de 1 à 9 pour un tirage du 06/05/2011."},
      {Formule::EuroMillions, 20160927, {41, 6, 13, 39, 51, 12, 2}, V::NumeroHorsBornes, "Le numéro va de 1 à 50."},
      {Formule::EuroMillions, 20160927, {41, 6, 13, 39, 9, 2, 2}, V::Identiques, kNombresIdentiques},
      {Formule::EuroMillions,
       20040212,
       {41, 6, 13, 39, 9, 1, 2},
       V::AvantFormule,
       "L'EuroMillions commence le 13/02/2004 : le 12/02/2004 n'a pas de tirage de l'EuroMillions."},
      {Formule::EuroDreams, 20231106, {25, 14, 13, 30, 10, 35, 5}, V::Ecrite, ""},
      {Formule::EuroDreams,
       20231106,
       {25, 14, 13, 30, 10, 35, 6},
       V::SecondHorsBornes,
       "« Numéro dream » : de 1 à 5 pour un tirage du 06/11/2023."},
      {Formule::EuroDreams, 20231106, {25, 14, 13, 30, 10, 45, 5}, V::NumeroHorsBornes, "Le numéro va de 1 à 40."},
      {Formule::EuroDreams,
       20231102,
       {25, 14, 13, 30, 10, 35, 5},
       V::AvantFormule,
       "L'EuroDreams commence le 06/11/2023 : le 02/11/2023 n'a pas de tirage de l'EuroDreams."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(ReglesDe(c.f).nom) + " " + std::to_string(c.date));
    EditeurTirages e;
    e.ChoisitFormule(c.f);
    Tirages table{};
    e.Remplit(table);
    EditeurTirages::Champs champs;
    // Ajouter adds a row dated 20260101 and fills champs, then the test types its own date and
    // balls over them. Valider checks them against the era of the typed date, and a date before
    // the formula's first draw gives AvantFormule. Refus gives the matching text, empty for
    // Ecrite.
    ASSERT_TRUE(e.Ajouter(20260101, champs));
    champs.date = c.date;
    champs.n = c.n;
    EXPECT_EQ(e.Valider(champs), c.attendu);
    EXPECT_EQ(e.Refus(c.attendu, champs), c.refus);
    // Relit writes the editor's rows back to the table. A row that failed validation is not
    // written, so the table stays empty.
    e.Relit(table);
    EXPECT_EQ(NombreTirages(table), c.attendu == V::Ecrite ? 1 : 0);
    if (c.attendu != V::Ecrite) continue;
    // Kept in the order typed; shown and selected again as it is.
    EXPECT_EQ(ryx::LigneTirage(table[0], c.f), [&] {
      std::string l = std::to_string(c.date);
      for (int v : c.n) l += ";" + std::to_string(v);
      return l;
    }());
    EditeurTirages::Champs relus;
    // Row 0 holds the column titles, so the added draw is row 1.
    ASSERT_TRUE(e.Selectionne(1, relus));
    EXPECT_EQ(relus.n, c.n);
  }
  EditeurTirages e;
  e.ChoisitFormule(Formule::EuroMillions);
  std::vector<std::string> titres;
  // Column 0 has no title and column 1 is the date, then come the seven ball columns. The titles
  // of the last two change with the formula, and the 5/49 formula leaves column 7 untitled.
  for (int col = 0; col < 9; ++col) titres.push_back(e.Cellule(0, col));
  EXPECT_EQ(titres, (std::vector<std::string>{"", "Date", "N1", "N2", "N3", "N4", "N5", "E1", "E2"}));
  e.ChoisitFormule(Formule::EuroDreams);
  EXPECT_EQ(e.Cellule(0, 7), "N6");
  EXPECT_EQ(e.Cellule(0, 8), "Dream");
  e.ChoisitFormule(Formule::Loto549);
  EXPECT_EQ(e.Cellule(0, 7), "");
  EXPECT_EQ(e.Cellule(0, 8), "Chance");
}

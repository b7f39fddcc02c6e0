// The byte layout of every data file, pinned by a small file of each kind in tests/data: each is
// read through the program's own loader and gives the values it was written with, and the same
// values saved through the program's own save give the file again, byte for byte. A field moved,
// widened or swapped fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"

using namespace ryx;
namespace fs = std::filesystem;

namespace {

const fs::path kDonnees = fs::path(RYX_TEST_DATA);

std::string Octets(const fs::path& chemin) {
  return LitFichier(chemin).value();
}

// The golden file `modele` of tests/data copied into `dir` under the program's name `nom`.
void Pose(const fs::path& dir, const std::string& modele, const std::string& nom) {
  fs::copy_file(kDonnees / modele, dir / nom);
}

TTirage Tirage(std::int32_t date, std::array<std::uint8_t, 7> n, std::uint8_t reserve = 0) {
  TTirage t;
  t.date = date;
  t.n = n;
  t.reserve = reserve;
  return t;
}

games::TGrilleJeu Grille(std::int32_t date, std::array<std::uint8_t, 6> n, std::uint8_t chance = 0,
                         std::array<std::uint8_t, 2> reserve = {}) {
  games::TGrilleJeu g;
  g.date = date;
  g.n = n;
  g.chance = chance;
  g.reserve = reserve;
  return g;
}

}  // namespace

// Tirages.trg: 12 bytes a draw, the date (int32, little-endian), N1 to N6, the complementary
// number and the reserved byte.
TEST(FormatsFichiers, TiragesTrg) {
  const TTirage attendus[] = {Tirage(19990612, {3, 19, 22, 33, 41, 45, 7}),
                              Tirage(20081004, {33, 32, 42, 16, 15, 49, 37}, 0xA5)};
  TempDir lu, ecrit;
  Pose(lu.path(), "format-Tirages.trg", "Tirages.trg");
  auto loto = std::make_unique<Loto>();
  ASSERT_TRUE(loto->Charge(lu.path()));
  ASSERT_EQ(NombreTirages(loto->tirages), 2);
  EXPECT_EQ(loto->tirages[0], attendus[0]);
  EXPECT_EQ(loto->tirages[1], attendus[1]);

  auto neuf = std::make_unique<Loto>();
  neuf->tirages[0] = attendus[0];
  neuf->tirages[1] = attendus[1];
  neuf->TiragesModifies = true;
  ASSERT_TRUE(neuf->SauveTirages(ecrit.path()).ok());
  EXPECT_EQ(Octets(ecrit.path() / "Tirages.trg"), Octets(kDonnees / "format-Tirages.trg"));
}

// Loto549.trg: 124 bytes a draw, the 12 of a draw record (N1 to N5, a 0, the N° Chance), the
// number of ranks and three zero bytes, then nine ranks of the winners (uint32) and the amount
// each won in cents (int64, -1 for none).
TEST(FormatsFichiers, Loto549Trg) {
  using draws::Rang;
  draws::Rapports mai;
  mai.rangs = 6;
  mai.rang = {Rang{0, -1}, Rang{2, 15002870}, Rang{30, 123456}, Rang{900, 15000}, Rang{1500, 2000}, Rang{50000, 500}};
  draws::Rapports janvier;
  janvier.rangs = 9;
  janvier.rang = {Rang{1, 500000000}, Rang{3, 10000000}, Rang{7, 250000},  Rang{11, 100000}, Rang{200, 5000},
                  Rang{3000, 2000},   Rang{9000, 1000},  Rang{40000, 500}, Rang{600000, 220}};
  const TTirage tirages[] = {Tirage(20160507, {35, 33, 42, 20, 14, 0, 4}),
                             Tirage(20260105, {1, 12, 23, 34, 45, 0, 10})};

  TempDir lu, ecrit;
  Pose(lu.path(), "format-Loto549.trg", "Loto549.trg");
  auto loto = std::make_unique<Loto>();
  loto->formule = Formule::Loto549;
  ASSERT_TRUE(loto->Charge(lu.path()));
  ASSERT_EQ(NombreTirages(loto->tirages), 2);
  EXPECT_EQ(loto->tirages[0], tirages[0]);
  EXPECT_EQ(loto->tirages[1], tirages[1]);
  EXPECT_EQ(loto->rapports[0], mai);
  EXPECT_EQ(loto->rapports[1], janvier);

  auto neuf = std::make_unique<Loto>();
  neuf->formule = Formule::Loto549;
  neuf->tirages[0] = tirages[0];
  neuf->tirages[1] = tirages[1];
  neuf->rapports[0] = mai;
  neuf->rapports[1] = janvier;
  neuf->TiragesModifies = true;
  ASSERT_TRUE(neuf->SauveTirages(ecrit.path()).ok());
  EXPECT_EQ(Octets(ecrit.path() / "Loto549.trg"), Octets(kDonnees / "format-Loto549.trg"));
}

// EuroMillions.trg and EuroDreams.trg: "RYXTIRAG", the layout's version (uint32, 1) and the
// game's code (uint32: 3 EuroMillions, 4 EuroDreams), then a record a draw: the 12 bytes of a
// draw record (the balls in the order drawn), the number of ranks and three zero bytes, then the
// game's ranks (13, 6) of the winners (uint32) and the amount each won in cents (int64, -1 for
// none).
TEST(FormatsFichiers, EuroMillionsEtEuroDreamsTrg) {
  using draws::Rang;
  using draws::Rapports;
  struct Cas {
    Formule formule;
    const char* modele;
    std::vector<TTirage> tirages;
    std::vector<Rapports> rapports;
  };
  Rapports etoiles12, etoiles9, dreams;
  etoiles12.rangs = 13;
  for (std::uint32_t k = 1; k <= 13; ++k)
    etoiles12.rang[k - 1] = Rang{3 * k, k == 1 ? -1 : 100000 * static_cast<std::int64_t>(k)};
  etoiles9.rangs = 12;
  for (std::uint32_t k = 1; k <= 12; ++k) etoiles9.rang[k - 1] = Rang{7 * k, 250 * static_cast<std::int64_t>(k)};
  dreams.rangs = 6;
  dreams.rang = {Rang{2, 2000000},  Rang{0, -1},       Rang{398, 10750},
                 Rang{16357, 4200}, Rang{240384, 530}, Rang{1418445, 250}};
  const Cas cas[] = {
      {Formule::EuroMillions,
       "format-EuroMillions.trg",
       {Tirage(20160927, {41, 6, 13, 39, 9, 2, 12}), Tirage(20110506, {28, 16, 20, 22, 11, 4, 9}, 0xA5)},
       {etoiles12, etoiles9}},
      {Formule::EuroDreams, "format-EuroDreams.trg", {Tirage(20231106, {25, 14, 13, 30, 10, 35, 5})}, {dreams}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.modele);
    const std::string nom = ReglesDe(c.formule).fichierTirages;
    TempDir lu, ecrit;
    Pose(lu.path(), c.modele, nom);
    auto loto = std::make_unique<Loto>();
    loto->formule = c.formule;
    ASSERT_TRUE(loto->Charge(lu.path()));
    ASSERT_EQ(NombreTirages(loto->tirages), static_cast<int>(c.tirages.size()));
    auto neuf = std::make_unique<Loto>();
    neuf->formule = c.formule;
    for (std::size_t i = 0; i < c.tirages.size(); ++i) {
      EXPECT_EQ(loto->tirages[i], c.tirages[i]);
      EXPECT_EQ(loto->rapports[i], c.rapports[i]);
      neuf->tirages[i] = c.tirages[i];
      neuf->rapports[i] = c.rapports[i];
    }
    neuf->TiragesModifies = true;
    ASSERT_TRUE(neuf->SauveTirages(ecrit.path()).ok());
    EXPECT_EQ(Octets(ecrit.path() / nom), Octets(kDonnees / c.modele));
  }
}

// Game files: 12 bytes a grid, the date (int32), six numbers and two reserved bytes; a .loto file
// starts with "RyxLoto 5/49" and holds the N° Chance in the place of the sixth number.
TEST(FormatsFichiers, JeuEtLoto) {
  struct Cas {
    Formule formule;
    const char* fichier;
    games::TGrilleJeu grilles[2];
  };
  const Cas cas[] = {
      {Formule::Loto649,
       "format.jeu",
       {Grille(20260105, {1, 2, 3, 4, 5, 6}), Grille(20260107, {7, 14, 21, 28, 35, 42}, 0, {0x12, 0x34})}},
      {Formule::Loto549,
       "format.loto",
       {Grille(20260105, {3, 14, 15, 26, 49, 0}, 7), Grille(20260107, {1, 2, 3, 4, 5, 0}, 10)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    TempDir dir;
    auto lu = std::make_unique<games::EtatJeu>();
    const games::LectureJeu l = lu->ChargeJeu((kDonnees / c.fichier).string(), c.formule);
    ASSERT_EQ(l.etat, games::LectureJeu::Etat::Lu) << l.message;
    ASSERT_EQ(games::NombreGrilles(lu->Jeu), 2);
    EXPECT_EQ(lu->Jeu[0], c.grilles[0]);
    EXPECT_EQ(lu->Jeu[1], c.grilles[1]);

    auto neuf = std::make_unique<games::EtatJeu>();
    neuf->Jeu[0] = c.grilles[0];
    neuf->Jeu[1] = c.grilles[1];
    neuf->NomJeu = (dir.path() / c.fichier).string();
    neuf->JeuModifie = true;
    ASSERT_TRUE(neuf->SauveJeu(c.formule).ok());
    EXPECT_EQ(Octets(dir.path() / c.fichier), Octets(kDonnees / c.fichier));
  }
}

// RyxLoto.ini and Loto549.ini: four lines ended by CR LF: O or N (the complementary number),
// the period, the kind of import file, the reserved text.
TEST(FormatsFichiers, ReglagesIni) {
  struct Cas {
    Formule formule;
    const char* modele;
    const char* nom;
    Reglages valeurs;
  };
  const Cas cas[] = {
      {Formule::Loto649, "format-RyxLoto.ini", "RyxLoto.ini", {true, 120, 3, "csv", Formule::Loto649}},
      {Formule::Loto549, "format-Loto549.ini", "Loto549.ini", {false, 60, 2, "csv", Formule::Loto549}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TempDir lu, ecrit;
    Pose(lu.path(), c.modele, c.nom);
    auto loto = std::make_unique<Loto>();
    loto->formule = c.formule;
    ASSERT_TRUE(loto->ChargeIni(lu.path()));
    EXPECT_EQ(loto->reglages(), c.valeurs);

    auto neuf = std::make_unique<Loto>();
    neuf->reglages() = c.valeurs;
    ASSERT_TRUE(neuf->SauveReglages(ecrit.path()).ok());
    EXPECT_EQ(Octets(ecrit.path() / c.nom), Octets(kDonnees / c.modele));
  }
}

// RyxLoto.bgt: Windows-1252 lines ended by CR LF, a first line of one space, then a line per
// cell: the month key yyyymm, the row on three digits, the column digit, the cell's text.
TEST(FormatsFichiers, BudgetBgt) {
  const budget::Ligne lignes[] = {
      {"05/01/2026", "Mise Loto du 05/01/2026", "      2,20", ""},
      {"12/01/2026", "Gain d'août « été » €", "", "     15,50"},
  };
  TempDir lu, ecrit;
  Pose(lu.path(), "format-RyxLoto.bgt", "RyxLoto.bgt");
  budget::Journal journal;
  ASSERT_TRUE(journal.Charge(lu.path(), "RyxLoto"));
  journal.Annee = 2026;
  journal.Mois = 1;
  journal.LitMois();
  ASSERT_EQ(journal.NbLignes, 2);
  EXPECT_EQ(journal.lignesMois[0], lignes[0]);
  EXPECT_EQ(journal.lignesMois[1], lignes[1]);

  budget::Journal neuf;
  neuf.Annee = 2026;
  neuf.Mois = 1;
  neuf.lignesMois[0] = lignes[0];
  neuf.lignesMois[1] = lignes[1];
  neuf.CompteLignes();
  neuf.MoisModifie = true;
  ASSERT_TRUE(neuf.Sauve(ecrit.path(), "RyxLoto").ok());
  EXPECT_EQ(Octets(ecrit.path() / "RyxLoto.bgt"), Octets(kDonnees / "format-RyxLoto.bgt"));
}

// RyxLoto.nte: the notepad's text in Windows-1252, every line ended by CR LF.
TEST(FormatsFichiers, BlocNotesNte) {
  const std::string texte = "Août : « été » 5 €\nligne 2\n\nfin";
  TempDir lu, ecrit;
  Pose(lu.path(), "format-RyxLoto.nte", "RyxLoto.nte");
  utilitaires::BlocNotes notes;
  ASSERT_TRUE(notes.Charge(lu.path()));
  EXPECT_EQ(notes.texte, texte);

  utilitaires::BlocNotes neuf;
  neuf.texte = texte;
  neuf.modifie = true;
  ASSERT_TRUE(neuf.Sauve(ecrit.path()).ok());
  EXPECT_EQ(Octets(ecrit.path() / "RyxLoto.nte"), Octets(kDonnees / "format-RyxLoto.nte"));
}

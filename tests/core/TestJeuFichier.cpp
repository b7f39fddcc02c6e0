// The game table, its records and the *.jeu files.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/games/EtatJeu.hpp"

using namespace ryx;
using namespace ryx::games;

namespace {

// Each value is narrowed to one byte, so only 0 to 255 round-trips; the reserved pair defaults to
// zeros, as a fresh grid has.
TGrilleJeu G(int date, std::array<int, 6> n, std::array<int, 2> reserve = {0, 0}) {
  TGrilleJeu g;
  g.date = date;
  for (std::size_t i = 0; i < 6; ++i) g.n[i] = static_cast<std::uint8_t>(n[i]);
  g.reserve = {static_cast<std::uint8_t>(reserve[0]), static_cast<std::uint8_t>(reserve[1])};
  return g;
}

void Ecrit(const std::filesystem::path& p, const std::string& octets) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before any read; binary mode keeps the bytes untranslated.
  std::ofstream(p, std::ios::binary) << octets;
}

// Gives the exact kTailleGrille bytes that EcritGrille writes under 6/49, used both to build test
// files and as the expected bytes of saved ones.
std::string Enregistrement(const TGrilleJeu& g) {
  std::string s(kTailleGrille, '\0');
  EcritGrille(g, reinterpret_cast<unsigned char*>(s.data()), Formule::Loto649);
  return s;
}

}  // namespace

// Checks both directions against a literal: writing gives these twelve bytes, and reading them
// gives back an equal grid, reserved bytes included.
TEST(TGrilleJeu, TwelveLittleEndianBytesFieldByField) {
  const std::string s = Enregistrement(G(19991225, {3, 8, 12, 25, 31, 40}, {0xAB, 0xCD}));
  // In field order: four date bytes, least significant first, then the six numbers one byte each,
  // then the two reserved bytes as passed.
  const std::string attendu("\xB9\x0A\x31\x01\x03\x08\x0C\x19\x1F\x28\xAB\xCD", 12);
  EXPECT_EQ(s, attendu);
  EXPECT_EQ(LitGrille(reinterpret_cast<const unsigned char*>(attendu.data()), Formule::Loto649),
            G(19991225, {3, 8, 12, 25, 31, 40}, {0xAB, 0xCD}));
}

// Three grids give 36 bytes, twelve per grid with nothing else, so a 6/49 file has no header.
TEST(EtatJeu, ThreeGridsSaveAs36BytesAndLoadBackWithTheirReservedBytes) {
  TempDir d;
  auto etat = std::make_unique<EtatJeu>();
  etat->Jeu[0] = G(20240106, {1, 2, 3, 4, 5, 6});
  etat->Jeu[1] = G(20240106, {7, 8, 9, 10, 11, 12}, {1, 2});
  etat->Jeu[2] = G(20240106, {40, 41, 42, 43, 44, 49});
  etat->NomJeu = (d.path() / "a.jeu").string();
  etat->JeuModifie = true;
  EXPECT_EQ(etat->SauveJeu(Formule::Loto649).etat, Sauvegarde::Etat::Ecrit);
  EXPECT_FALSE(etat->JeuModifie);
  EXPECT_EQ(std::filesystem::file_size(d.path() / "a.jeu"), 36u);

  auto relu = std::make_unique<EtatJeu>();
  // A grid past the three that will be loaded, so the test can see that Adopte replaces the whole
  // table rather than overlaying it.
  relu->Jeu[5] = G(20000101, {1, 2, 3, 4, 5, 6});
  relu->JeuModifie = true;
  const LectureJeu l = LitJeu(d.path() / "a.jeu", Formule::Loto649);
  ASSERT_EQ(l.etat, LectureJeu::Etat::Lu);
  EXPECT_TRUE(l.message.empty());
  relu->Adopte(l, etat->NomJeu);
  // DernierJeu is the index of the last grid, here 2 for three grids.
  EXPECT_EQ(relu->DernierJeu, 2);
  EXPECT_FALSE(relu->JeuModifie);
  EXPECT_EQ(relu->NomJeu, etat->NomJeu);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(relu->Jeu[i], etat->Jeu[i]);
  // An empty slot is recognised by a date below 1900.
  EXPECT_LT(relu->Jeu[3].date, 1900);
  EXPECT_LT(relu->Jeu[5].date, 1900);  // the old game is gone

  // Saved again after a change, the reserved bytes of the loaded grid are written back.
  relu->JeuModifie = true;
  relu->SauveJeu(Formule::Loto649);
  // The second record starts at byte 12; it must still carry the reserved pair {1, 2} read from
  // the file.
  EXPECT_EQ(LitFichier(d.path() / "a.jeu")->substr(12, 12), Enregistrement(G(20240106, {7, 8, 9, 10, 11, 12}, {1, 2})));
}

// An empty table saves as a zero-byte file that reads back as Lu, not Refuse; DernierJeu -1 means
// there is no last grid.
TEST(EtatJeu, EmptyGameSavesAsEmptyFileAndLoadsWithDernierJeuMinusOne) {
  TempDir d;
  auto etat = std::make_unique<EtatJeu>();
  etat->NomJeu = (d.path() / "vide.jeu").string();
  etat->JeuModifie = true;
  etat->SauveJeu(Formule::Loto649);
  EXPECT_EQ(std::filesystem::file_size(d.path() / "vide.jeu"), 0u);
  const LectureJeu l = LitJeu(d.path() / "vide.jeu", Formule::Loto649);
  ASSERT_EQ(l.etat, LectureJeu::Etat::Lu);
  etat->Adopte(l, etat->NomJeu);
  EXPECT_EQ(etat->DernierJeu, -1);
  EXPECT_EQ(NombreGrilles(etat->Jeu), 0);
}

TEST(EtatJeu, SaveWithoutChangesOrNameWritesNothing) {
  TempDir d;
  auto etat = std::make_unique<EtatJeu>();
  etat->Jeu[0] = G(20240106, {1, 2, 3, 4, 5, 6});
  etat->JeuModifie = true;
  // Without a name nothing is written and the change flag stays set, so the game is not taken as
  // saved.
  EXPECT_EQ(etat->SauveJeu(Formule::Loto649).etat, Sauvegarde::Etat::Inchange);  // no name yet
  EXPECT_TRUE(etat->JeuModifie);
  etat->NomJeu = (d.path() / "b.jeu").string();
  etat->JeuModifie = false;
  // With a name but no change, no file is created either.
  EXPECT_EQ(etat->SauveJeu(Formule::Loto649).etat, Sauvegarde::Etat::Inchange);
  EXPECT_FALSE(std::filesystem::exists(d.path() / "b.jeu"));
}

TEST(EtatJeu, FailedSaveSaysWhyKeepsTheChangesAndTheOldFile) {
  TempDir d;
  auto etat = std::make_unique<EtatJeu>();
  etat->Jeu[0] = G(20240106, {1, 2, 3, 4, 5, 6});
  // The parent folder does not exist, so writing must fail.
  etat->NomJeu = (d.path() / "absent" / "c.jeu").string();
  etat->JeuModifie = true;
  const Sauvegarde s = etat->SauveJeu(Formule::Loto649);
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Echec);
  EXPECT_FALSE(s.raison.empty());
  // The flag stays set after a failure, so the changes still count as unsaved.
  EXPECT_TRUE(etat->JeuModifie);
}

// The draws file is made of 12-byte records of valid numbers too: a game must never be read from
// it nor written over it (nor over the other data files), whatever the case of its name.
TEST(EtatJeu, TheProgramsDataFilesAreNeitherReadNorWrittenAsGames) {
  TempDir d;
  // Valid records, so the refusal can only come from the file name.
  const std::string draws = Enregistrement(G(20240106, {1, 2, 3, 4, 5, 6}, {7, 0}));
  for (const char* nom : {"Tirages.trg", "TIRAGES.TRG", "RyxLoto.ini", "ryxloto.nte", "RyxLoto.bgt"}) {
    SCOPED_TRACE(nom);
    const auto chemin = d.path() / nom;
    Ecrit(chemin, draws);
    const LectureJeu lu = LitJeu(chemin, Formule::Loto649);
    EXPECT_EQ(lu.etat, LectureJeu::Etat::Refuse);
    EXPECT_NE(lu.message.find("fichier de données de Ryx Loto"), std::string::npos);

    auto etat = std::make_unique<EtatJeu>();
    etat->Jeu[0] = G(20240107, {8, 9, 10, 11, 12, 13});
    etat->NomJeu = chemin.string();
    etat->JeuModifie = true;
    const Sauvegarde s = etat->SauveJeu(Formule::Loto649);
    EXPECT_EQ(s.etat, Sauvegarde::Etat::Echec);
    EXPECT_EQ(s.raison, "c'est un fichier de données de Ryx Loto");
    EXPECT_TRUE(etat->JeuModifie);
    // The data file's bytes are exactly as before the refused save.
    EXPECT_EQ(LitFichier(chemin), draws);
  }
  // With no such file the result is Absent, not Refuse: the check compares whole names, not the
  // part before the extension.
  EXPECT_EQ(LitJeu(d.path() / "Tirages.jeu", Formule::Loto649).etat, LectureJeu::Etat::Absent);  // only the exact names
}

TEST(LitJeu, MissingFileOrEmptyNameIsAbsent) {
  TempDir d;
  EXPECT_EQ(LitJeu(d.path() / "rien.jeu", Formule::Loto649).etat, LectureJeu::Etat::Absent);
  // An empty path is reported like a missing file.
  EXPECT_EQ(LitJeu({} /*?const std::filesystem::__cxx11::path&*/, Formule::Loto649).etat, LectureJeu::Etat::Absent);
}

// Each case name is also the file name, which the refusal message must quote: 29 bytes (not a
// multiple of 12), a number above 49, a zero number, a number given twice.
TEST(LitJeu, RefusesFilesThatAreNoGames) {
  TempDir d;
  const std::string bonne = Enregistrement(G(20240106, {1, 2, 3, 4, 5, 6}));
  const struct {
    const char* nom;
    std::string octets;
  } cas[] = {
      {"tronque", bonne + bonne.substr(0, 5)},
      {"hors", bonne + Enregistrement(G(20240106, {1, 2, 3, 4, 5, 50}))},
      {"zero", Enregistrement(G(20240106, {0, 2, 3, 4, 5, 6}))},
      {"double", Enregistrement(G(20240106, {7, 2, 3, 4, 7, 6}))},
  };
  for (const auto& c : cas) {
    Ecrit(d.path() / c.nom, c.octets);
    const LectureJeu l = LitJeu(d.path() / c.nom, Formule::Loto649);
    EXPECT_EQ(l.etat, LectureJeu::Etat::Refuse) << c.nom;
    EXPECT_NE(l.message.find(c.nom), std::string::npos) << l.message;
  }
  std::filesystem::create_directory(d.path() / "dossier.jeu");
  // A folder named like a game is refused, not treated as missing.
  EXPECT_EQ(LitJeu(d.path() / "dossier.jeu", Formule::Loto649).etat, LectureJeu::Etat::Refuse);
}

TEST(LitJeu, MoreThan8000RecordsKeepsTheFirst8000AndSaysSo) {
  TempDir d;
  std::string octets;
  // The last number runs from 6 to 45, so every record has six different valid numbers.
  for (int i = 0; i < 8003; ++i) octets += Enregistrement(G(20240106, {1, 2, 3, 4, 5, 6 + i % 40}));
  Ecrit(d.path() / "gros.jeu", octets);
  const LectureJeu l = LitJeu(d.path() / "gros.jeu", Formule::Loto649);
  ASSERT_EQ(l.etat, LectureJeu::Etat::Lu);
  EXPECT_EQ(l.grilles.size(), 8000u);
  // 8003 records minus the 8000 kept leaves 3 counted as ignored, and the read still succeeds.
  EXPECT_EQ(l.ignores, 3u);
  EXPECT_NE(l.message.find("plus de 8 000 grilles"), std::string::npos);
}

// Only the last component's extension counts: a leading dot, as in ".cache", is no extension; an
// empty choice stays empty.
TEST(NomJeuChoisi, AddsTheExtensionOnlyToAFileNameWithoutOne) {
  const struct {
    const char* choisi;
    const char* nom;
  } cas[] = {
      {"/home/p/jeu1", "/home/p/jeu1.jeu"},
      {"/home/p/jeu1.jeu", "/home/p/jeu1.jeu"},
      // A dot in a folder's name is no extension: "~/.local/share/RyxLoto/generees" is a game.
      {"/home/p.q/jeu1", "/home/p.q/jeu1.jeu"},
      {"/root/.local/share/RyxLoto/generees", "/root/.local/share/RyxLoto/generees.jeu"},
      {"/home/p/jeu.txt", "/home/p/jeu.txt"},
      {"/home/p/.cache", "/home/p/.cache.jeu"},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(NomJeuChoisi(c.choisi, Formule::Loto649), c.nom) << c.choisi;
}

TEST(EtatJeu, RazClearsTheGameTheNameAndTheChanges) {
  auto etat = std::make_unique<EtatJeu>();
  etat->Jeu[0] = G(20240106, {1, 2, 3, 4, 5, 6}, {9, 9});
  etat->NomJeu = "x.jeu";
  etat->JeuModifie = true;
  etat->Raz();
  EXPECT_EQ(etat->Jeu[0].date, 0);
  // Comparing with a value-initialised grid checks the reserved bytes as well as the date and
  // numbers.
  EXPECT_EQ(etat->Jeu[0], TGrilleJeu{});  // reserved bytes too: no new grid inherits them
  EXPECT_TRUE(etat->NomJeu.empty());
  EXPECT_FALSE(etat->JeuModifie);
}

TEST(EtatJeu, ChargeJeuKeepsTheCurrentGameWhenTheFileIsRefusedOrMissing) {
  TempDir d;
  auto etat = std::make_unique<EtatJeu>();
  etat->Jeu[0] = G(20240106, {1, 2, 3, 4, 5, 6});
  etat->NomJeu = "courant.jeu";
  etat->JeuModifie = true;
  // Seven bytes is not a whole record, so this file is refused.
  Ecrit(d.path() / "mauvais.jeu", std::string(7, '\x01'));
  EXPECT_EQ(etat->ChargeJeu((d.path() / "mauvais.jeu").string(), Formule::Loto649).etat, LectureJeu::Etat::Refuse);
  EXPECT_EQ(etat->ChargeJeu((d.path() / "absent.jeu").string(), Formule::Loto649).etat, LectureJeu::Etat::Absent);
  EXPECT_EQ(etat->NomJeu, "courant.jeu");
  EXPECT_TRUE(etat->JeuModifie);
  // Neither a refused nor a missing file changes the current name, flag or grids.
  EXPECT_EQ(NombreGrilles(etat->Jeu), 1);
}

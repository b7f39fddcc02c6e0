#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "commun/RecordingCanvas.hpp"
#include "core/app/Loto.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/utilitaires/BlocNotes.hpp"

using namespace ryx;
using namespace ryx::utilitaires;
namespace fs = std::filesystem;

TEST(BlocNotes, FileRoundTripWithAccentsInWindows1252AndCrLf) {
  TempDir dir;
  const std::string octets = "Num\xE9ros \xE0 jouer : 7, 12\r\n\r\n\x80 mis\xE9s\r\n";
  ASSERT_TRUE(EcritFichier(dir.path() / "RyxLoto.nte", octets));
  BlocNotes b;
  EXPECT_EQ(b.Charge(dir.path()).raison(), "");
  EXPECT_EQ(b.texte, "Numéros à jouer : 7, 12\n\n€ misés");
  EXPECT_FALSE(b.modifie);

  b.texte += "\nÇa gagne œuf";
  b.modifie = true;
  EXPECT_EQ(b.Sauve(dir.path()).etat, Sauvegarde::Etat::Ecrit);
  EXPECT_FALSE(b.modifie);
  EXPECT_EQ(LitFichier(dir.path() / "RyxLoto.nte").value(), octets + "\xC7\x61 gagne \x9C\x75\x66\r\n");
}

TEST(BlocNotes, LineEndsOfAnyKindAndTheLastLine) {
  struct Cas {
    std::string fichier, texte, reecrit;
  };
  const Cas cas[] = {
      {"a\r\nb\r\n", "a\nb", "a\r\nb\r\n"},
      {"a\nb", "a\nb", "a\r\nb\r\n"},     // LF only, no end to the last line
      {"a\rb\r", "a\nb", "a\r\nb\r\n"},   // old Mac line ends
      {"a\r\n\r\n", "a\n", "a\r\n\r\n"},  // a last empty line is kept
      {"", "", ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TexteDepuisFichier(c.fichier), c.texte);
    EXPECT_EQ(FichierDepuisTexte(c.texte), c.reecrit);
  }
  EXPECT_EQ(CaracteresPerdus("déjà € ☺ α ☺ ?"), "☺α");
}

TEST(BlocNotes, OnlyAChangedNotepadIsWrittenAndBothSpellingsReachOneFile) {
  TempDir dir;
  Loto loto;
  // Not changed: nothing written, not even a missing file.
  EXPECT_EQ(loto.blocNotes.Charge(dir.path()).raison(), "");
  auto resultats = loto.SauveTout(dir.path());
  ASSERT_EQ(resultats.size(), 5u);  // notepad first, then settings, draws, budget and formula
  EXPECT_EQ(resultats[0].etat, Sauvegarde::Etat::Inchange);
  EXPECT_FALSE(fs::exists(dir.path() / "RyxLoto.nte"));

  // A file spelt otherwise is the notepad, read and written back under its own name.
  ASSERT_TRUE(EcritFichier(dir.path() / "ryxloto.NTE", "ancien\r\n"));
  EXPECT_EQ(loto.blocNotes.Charge(dir.path()).raison(), "");
  EXPECT_EQ(loto.blocNotes.texte, "ancien");
  loto.blocNotes.texte = "nouveau";
  loto.blocNotes.modifie = true;
  resultats = loto.SauveTout(dir.path());
  EXPECT_EQ(resultats[0].etat, Sauvegarde::Etat::Ecrit);
  EXPECT_EQ(resultats[0].fichier, "ryxloto.NTE");
  EXPECT_EQ(LitFichier(dir.path() / "ryxloto.NTE").value(), "nouveau\r\n");
  EXPECT_FALSE(fs::exists(dir.path() / "RyxLoto.nte"));
}

TEST(BlocNotes, AFileThatCannotBeReadIsNeverWrittenOver) {
  TempDir dir;
  // A directory of that name cannot be read as the notepad, whoever runs the test.
  const fs::path f = dir.path() / "RyxLoto.nte";
  fs::create_directory(f);
  ASSERT_TRUE(EcritFichier(f / "dedans", "x"));
  BlocNotes b;
  b.texte = "avant";
  EXPECT_EQ(b.Charge(dir.path()).raison(),
            "Le fichier RyxLoto.nte n'a pas pu être lu (C'est un dossier, pas un fichier) : le bloc-notes ne le "
            "modifiera pas à la fermeture du programme.");
  EXPECT_EQ(b.texte, "avant");
  b.modifie = true;
  const Sauvegarde s = b.Sauve(dir.path());
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Protege);
  EXPECT_TRUE(b.modifie);
  EXPECT_TRUE(fs::is_directory(f));
  EXPECT_EQ(LitFichier(f / "dedans").value(), "x");
}

TEST(BlocNotes, AFileTooLargeIsLeftWhole) {
  TempDir dir;
  const fs::path f = dir.path() / "RyxLoto.nte";
  const std::string gros(kTailleMaxBlocNotes + 10, 'x');
  ASSERT_TRUE(EcritFichier(f, gros));
  BlocNotes b;
  EXPECT_NE(b.Charge(dir.path()).raison().find("dépasse 8 Mo"), std::string::npos);
  b.modifie = true;
  EXPECT_EQ(b.Sauve(dir.path()).etat, Sauvegarde::Etat::Protege);
  EXPECT_EQ(fs::file_size(f), gros.size());
}

TEST(BlocNotes, PrintingOneLineALineWrappedAndPaged) {
  // 7 units a character, 13 a line: a page 70 wide holds 10 characters, 39 high holds 3 lines.
  RecordingCanvas c(70, 39);
  const int pages = Imprimer(c, "un\n\ndeux trois quatre\nabcdefghijklmnop\nfin");
  std::vector<std::tuple<int, int, std::string>> vus;
  for (const auto& t : c.texts()) vus.emplace_back(t.page, t.y1, t.texte);
  const std::vector<std::tuple<int, int, std::string>> attendu = {
      {0, 0, "un"},     {0, 26, "deux trois"},                     // the empty line takes its room
      {1, 0, "quatre"}, {1, 13, "abcdefghij"}, {1, 26, "klmnop"},  // a word too long is cut
      {2, 0, "fin"}};
  EXPECT_EQ(vus, attendu);
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(c.pages(), 3);
  EXPECT_EQ(c.texts()[0].font, kPoliceBlocNotes);

  RecordingCanvas vide(70, 39);
  EXPECT_EQ(Imprimer(vide, ""), 1);
  EXPECT_TRUE(vide.texts().empty());
}

namespace {

// Counts what is measured: the wrapping must measure each character of the text a few times at
// most, not once for every character of its printed line.
class CanvasCompteur : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  int textWidth(std::string_view utf8) override {
    mesures += utf8.size();
    return RecordingCanvas::textWidth(utf8);
  }
  std::size_t mesures = 0;
};

std::size_t Caracteres(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

TEST(BlocNotes, ALongLineIsWrappedBetweenWordsMeasuringEachCharacterAFewTimes) {
  // Words of every length from 1 to 12 characters, accented ones among them, in a line of
  // 300 000 bytes; the page holds 100 characters a line and 100 lines.
  std::vector<std::string> mots;
  std::string texte;
  for (int i = 0; texte.size() < 300000; ++i) {
    std::string mot = std::to_string(i % 1000);
    mot += std::string(static_cast<std::size_t>(i % 9), i % 5 == 0 ? 'e' : 'x');
    if (i % 7 == 0) mot += "é";
    texte += (texte.empty() ? "" : " ") + mot;
    mots.push_back(std::move(mot));
  }
  // The lines expected: as many words as a line takes, a space between two.
  std::vector<std::string> attendu{""};
  for (const std::string& mot : mots) {
    const std::string avec = attendu.back() + (attendu.back().empty() ? "" : " ") + mot;
    if (Caracteres(avec) <= 100) {
      attendu.back() = avec;
    } else {
      attendu.push_back(mot);
    }
  }

  CanvasCompteur c(700, 1300);
  const int pages = Imprimer(c, texte);
  std::vector<std::string> lignes;
  for (const auto& t : c.texts()) lignes.push_back(t.texte);
  EXPECT_EQ(lignes.size(), attendu.size());
  EXPECT_TRUE(lignes == attendu);
  EXPECT_EQ(pages, static_cast<int>((attendu.size() + 99) / 100));
  EXPECT_EQ(c.texts().back().y1, static_cast<int>((attendu.size() - 1) % 100) * 13);
  EXPECT_LT(c.mesures, 8 * texte.size());
}

// Nothing is written that the notepad would refuse at the next start: line ends become CR LF,
// and 4 Mi empty lines come to 8 Mo and two bytes.
TEST(BlocNotes, ATextThatWouldNotReadBackIsNotWritten) {
  TempDir dir;
  const fs::path f = dir.path() / "RyxLoto.nte";
  ASSERT_TRUE(EcritFichier(f, "ancien\r\n"));
  BlocNotes b;
  ASSERT_EQ(b.Charge(dir.path()).raison(), "");
  b.texte = std::string(kTailleMaxBlocNotes / 2, '\n');
  b.modifie = true;
  const Sauvegarde s = b.Sauve(dir.path());
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Echec);
  EXPECT_EQ(s.raison,
            "il dépasserait 8 Mo, la taille que le programme peut relire, et l'ancien fichier est gardé tel quel");
  EXPECT_TRUE(b.modifie);
  EXPECT_TRUE(LitFichier(f) == "ancien\r\n");

  b.texte.pop_back();  // 8 Mo exactly: written, and read back whole
  EXPECT_EQ(b.Sauve(dir.path()).etat, Sauvegarde::Etat::Ecrit);
  EXPECT_EQ(fs::file_size(f), kTailleMaxBlocNotes);
  BlocNotes relu;
  EXPECT_EQ(relu.Charge(dir.path()).raison(), "");
  EXPECT_EQ(relu.texte.size(), b.texte.size());
}

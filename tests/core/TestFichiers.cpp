/*
 * Checks the file layer: whole reads and writes, data reads that tell a missing file from an
 * unreadable one, and replacement that refuses anything but a regular file. Each test works in its
 * own TempDir. A failed write must leave the old bytes and no temporary file, and its reason names
 * the path and the cause in French. GardeFichier carries what LitDonnees found into SauveDonnees,
 * so a file that could not be read is not written over later in the same run. The last test swaps
 * the system calls through AppelsFichiers and PannesFichiers to record the order of flush, rename
 * and folder flush.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/fichiers/Fichiers.hpp"

using namespace ryx;
namespace fs = std::filesystem;

// FichierDonnees looks in the folder for an entry that matches the asked name when letter case is
// ignored; if none exists, or the folder itself is absent, it returns the asked name joined to the
// folder as given.
TEST(Fichiers, MatchesNamesWithoutRegardToLetterCase) {
  TempDir dir;
  EXPECT_EQ(FichierDonnees(dir.path(), "RyxLoto.nte"), dir.path() / "RyxLoto.nte");  // new file
  ASSERT_TRUE(EcritFichier(dir.path() / "ryxloto.nte", "texte"));
  EXPECT_EQ(FichierDonnees(dir.path(), "RyxLoto.nte"), dir.path() / "ryxloto.nte");
  EXPECT_EQ(FichierDonnees(dir.path(), "Ryxloto.nte"), dir.path() / "ryxloto.nte");
  EXPECT_EQ(FichierDonnees(dir.path() / "absent", "x.ini"), dir.path() / "absent" / "x.ini");
}

TEST(Fichiers, ReadAndWriteWholeFiles) {
  TempDir dir;
  const fs::path f = dir.path() / "a.bin";
  EXPECT_FALSE(LitFichier(f).has_value());
  // The length is given so the string keeps its leading NUL byte; built from the literal alone, it
  // would stop there and be empty.
  const std::string octets("\0\r\n\xff", 4);
  ASSERT_TRUE(EcritFichier(f, octets));
  EXPECT_EQ(LitFichier(f).value(), octets);
  // Sets mode 0600 first so the next check can show that replacing the file kept that mode.
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(EcritFichier(f, "autre"));
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // A folder that does not exist makes the write fail, and the failure carries a reason that is
  // not empty.
  const Resultat absent = EcritFichier(dir.path() / "absent" / "b.bin", "x");
  EXPECT_FALSE(absent);
  EXPECT_FALSE(absent.raison().empty());
}

TEST(Fichiers, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  TempDir dir;
  const fs::path f = dir.path() / "Tirages.trg";
  const std::string ancien(480, 'a');
  ASSERT_TRUE(EcritFichier(f, ancien));

  // A file size limit makes the write stop part way, as a full disk would.
  rlimit avant{};
  // The current limits are saved so they can be put back once the write has failed.
  getrlimit(RLIMIT_FSIZE, &avant);
  // SIGXFSZ would end the process when the limit is passed; ignored, the write returns an error
  // instead.
  auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = avant;
  // The 1000-byte limit lets the 480-byte old file stand but stops the 96000-byte new one part
  // way.
  limite.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &limite);
  const Resultat ecrit = EcritFichier(f, std::string(96000, 'b'));
  // The limit and the signal are put back before any check, so the reads below and later tests are
  // not capped.
  setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, ancienSignal);

  EXPECT_FALSE(ecrit);
  EXPECT_FALSE(ecrit.raison().empty());
  EXPECT_EQ(LitFichier(f).value(), ancien);
  int fichiers = 0;
  // Only the original file may remain; a second entry would be the temporary copy left behind.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++fichiers;
  EXPECT_EQ(fichiers, 1) << "the temporary file must be gone";
}

TEST(Fichiers, OnlyAMissingFileIsEmpty) {
  TempDir dir;
  const fs::path f = dir.path() / "Tirages.trg";
  EXPECT_TRUE(LitDonnees(f, 100).absent());
  fs::create_directory(f);
  const Lecture dossier = LitDonnees(f, 100);
  // A folder under a data file's name is unreadable, not absent, and says so in French.
  EXPECT_TRUE(dossier.illisible());
  EXPECT_EQ(dossier.erreur, "C'est un dossier, pas un fichier");
  fs::remove(f);
  // Not a regular file: refused at once, never read until its end.
  for (const char* special : {"/dev/zero", "/dev/null"}) EXPECT_TRUE(LitDonnees(special, 100).illisible()) << special;
  // A file larger than the maximum gives its first bytes and its whole size.
  ASSERT_TRUE(EcritFichier(f, std::string(250, 'x')));
  // With a maximum of 100, a 250-byte file yields its first 100 bytes in contenu and 250 in
  // taille.
  const Lecture grand = LitDonnees(f, 100);
  ASSERT_TRUE(grand.lu());
  EXPECT_EQ(grand.contenu.size(), 100u);
  EXPECT_EQ(grand.taille, 250u);
}

TEST(Fichiers, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  TempDir dir;
  const fs::path f = dir.path() / "RyxLoto.bgt";
  fs::create_directory(f);
  // The guard records the failed read, and that record alone makes the later save refuse.
  GardeFichier garde;
  garde.Note(LitDonnees(f, 100));
  fs::remove(f);
  // Even once the obstacle is gone, this run leaves the file alone.
  const Sauvegarde s = SauveDonnees(f, "nouveau", garde);
  EXPECT_EQ(s.etat, Sauvegarde::Etat::Protege);
  EXPECT_NE(s.raison.find("n'a pas pu être lu"), std::string::npos);
  EXPECT_FALSE(fs::exists(f));
  // A missing file is no obstacle.
  GardeFichier libre;
  // A read that found no file leaves the guard free, so the save writes.
  libre.Note(LitDonnees(f, 100));
  EXPECT_EQ(SauveDonnees(f, "nouveau", libre).etat, Sauvegarde::Etat::Ecrit);
  EXPECT_EQ(LitFichier(f).value(), "nouveau");
}

TEST(Fichiers, ALinkToARegularFileIsWrittenThrough) {
  TempDir dir;
  fs::create_directory(dir.path() / "vrai");
  const fs::path cible = dir.path() / "vrai" / "RyxLoto.ini";
  const fs::path lien = dir.path() / "RyxLoto.ini";
  ASSERT_TRUE(EcritFichier(cible, "ancien"));
  // The link's target is relative, so it is resolved from the link's own folder.
  fs::create_symlink(fs::path("vrai") / "RyxLoto.ini", lien);
  ASSERT_TRUE(EcritFichier(lien, "nouveau"));
  // The link stays a link and its target gets the new text: the write went through it.
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(LitFichier(cible).value(), "nouveau");
}

// Anything but a regular file, met directly or at the end of links, stays what it is.
TEST(Fichiers, OnlyARegularFileIsReplaced) {
  TempDir dir;
  const fs::path d = dir.path();
  // A FIFO, a folder, a Unix socket and a looping pair of links are set up, none of them a regular
  // file.
  ASSERT_EQ(::mkfifo((d / "tube").c_str(), 0600), 0);
  fs::create_directory(d / "dossier");
  const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const std::string cheminPrise = (d / "prise").string();
  // sun_path has a fixed size; a longer temporary path could not be bound.
  ASSERT_LT(cheminPrise.size(), sizeof adresse.sun_path);
  std::copy(cheminPrise.begin(), cheminPrise.end(), adresse.sun_path);
  ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  // A device node of our own (as root); elsewhere the other cases still run.
  const bool peripherique = ::mknod((d / "peripherique").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  fs::create_symlink("tube", d / "lien-tube");
  fs::create_symlink("lien-tube", d / "lien-lien-tube");
  fs::create_symlink("dossier", d / "lien-dossier");
  // Each link of the loop points to the other, so resolving either one never ends and fails with
  // "Trop de liens symboliques".
  fs::create_symlink("boucle-b", d / "boucle-a");
  fs::create_symlink("boucle-a", d / "boucle-b");
  struct Cas {
    const char* nom;
    const char* dit;
  };
  // Each case pairs an entry with the words its error must hold; names holding * or ? are refused
  // by their name alone.
  std::vector<Cas> cas = {{"tube", "un tube (FIFO)"},
                          {"lien-tube", "un tube (FIFO)"},
                          {"lien-lien-tube", "un tube (FIFO)"},
                          {"dossier", "un dossier"},
                          {"lien-dossier", "un dossier"},
                          {"prise", "une prise (socket)"},
                          {"boucle-a", "Trop de liens symboliques"},
                          {"*.csv", "ni * ni ?"},
                          {"jeu?.jeu", "ni * ni ?"}};
  // The device case is added only when mknod worked, which needs root.
  if (peripherique) cas.push_back({"peripherique", "un périphérique"});
  for (const auto& [nom, dit] : cas) {
    const Resultat r = EcritFichier(d / nom, "x");
    const std::string& erreur = r.raison();
    EXPECT_FALSE(r) << nom;
    // The reason must name the full path as well as the kind of entry met.
    EXPECT_NE(erreur.find((d / nom).string()), std::string::npos) << erreur;
    EXPECT_NE(erreur.find(dit), std::string::npos) << erreur;
  }
  ::close(prise);
  EXPECT_TRUE(fs::is_fifo(d / "tube"));
  EXPECT_TRUE(fs::is_directory(d / "dossier") && fs::is_empty(d / "dossier"));
  EXPECT_TRUE(fs::is_socket(d / "prise"));
  if (peripherique) {
    EXPECT_TRUE(fs::is_character_file(d / "peripherique"));
  }
  EXPECT_TRUE(fs::is_symlink(d / "lien-tube") && fs::is_symlink(d / "boucle-a"));
  EXPECT_FALSE(fs::exists(d / "*.csv") || fs::exists(d / "jeu?.jeu"));
  // No .tmp file may be left by any of the refused writes.
  for (const auto& f : fs::directory_iterator(d))
    EXPECT_EQ(f.path().filename().string().find(".tmp"), std::string::npos) << f.path();
}

TEST(Fichiers, AnExportOrAPdfNeverTakesTheNameOfADataFile) {
  TempDir dir;
  const fs::path d = dir.path();
  ASSERT_TRUE(EcritFichier(d / "Tirages.trg", "tirages"));
  // A link named export.csv that leads to Tirages.trg is refused like the data file itself.
  fs::create_symlink("Tirages.trg", d / "export.csv");
  // Data names are recognized whatever their letter case.
  for (const char* nom : {"Tirages.trg", "TIRAGES.TRG", "ryxloto.ini", "RyxLoto.NTE", "RyxLoto.bgt", "export.csv"}) {
    const Resultat r = EcritDocument(d / nom, "autre");
    const std::string& erreur = r.raison();
    EXPECT_FALSE(r) << nom;
    EXPECT_NE(erreur.find("fichier de données de Ryx Loto"), std::string::npos) << erreur;
  }
  EXPECT_EQ(LitFichier(d / "Tirages.trg").value(), "tirages");
  // A refused name is not created either.
  EXPECT_FALSE(fs::exists(d / "RyxLoto.bgt"));
  EXPECT_TRUE(EcritDocument(d / "tirages.csv", "export"));
  EXPECT_EQ(LitFichier(d / "tirages.csv").value(), "export");
}

TEST(Fichiers, SystemErrorsAreSaidInFrench) {
  // TexteErreurSysteme maps errno values to fixed French texts.
  EXPECT_EQ(TexteErreurSysteme(ENOSPC), "Plus de place sur le disque");
  EXPECT_EQ(TexteErreurSysteme(EACCES), "Permission refusée");
  EXPECT_EQ(TexteErreurSysteme(EFBIG), "Fichier trop gros");
}

// A save through a link of another name never lands in one of the program's data files: a
// game named "t.jeu" that leads to the draws would replace them with grids.
TEST(Fichiers, ASaveThroughALinkNeverReachesAnotherDataFile) {
  TempDir dir;
  const fs::path d = dir.path();
  for (const char* donnees : {"Tirages.trg", "Loto549.trg", "RyxLoto.bgt", "RyxLoto.ini", "RyxLoto.nte",
                              "RyxLoto.formule", "RyxLoto.historique", ".RyxLoto.verrou"}) {
    SCOPED_TRACE(donnees);
    ASSERT_TRUE(EcritFichier(d / donnees, "données"));
    const fs::path lien = d / (std::string("lien-") + donnees + ".jeu");
    // The link has a game name but leads to a data file; the write must refuse it and name that
    // data file.
    fs::create_symlink(donnees, lien);
    const Resultat r = EcritFichier(lien, "grilles");
    EXPECT_FALSE(r);
    EXPECT_NE(r.raison().find("mène au fichier de données " + std::string(donnees)), std::string::npos) << r.raison();
    EXPECT_EQ(LitFichier(d / donnees).value(), "données");
  }
  // A data file kept elsewhere through a link of its own name is still written through.
  fs::create_directory(d / "ailleurs");
  ASSERT_TRUE(EcritFichier(d / "ailleurs" / "RyxLoto.bgt", "ancien"));
  TempDir autre;
  // Here the link itself bears a data file's name, with different case, and leads to the same name
  // elsewhere, so the write is allowed.
  fs::create_symlink(d / "ailleurs" / "RyxLoto.bgt", autre.path() / "ryxloto.BGT");
  EXPECT_TRUE(EcritFichier(autre.path() / "ryxloto.BGT", "nouveau"));
  EXPECT_EQ(LitFichier(d / "ailleurs" / "RyxLoto.bgt").value(), "nouveau");
}

// The player's "read-only" holds, even for root; and a file replaced keeps its permissions.
TEST(Fichiers, AReadOnlyFileIsNotReplacedAndAReplacedOneKeepsItsMode) {
  TempDir dir;
  const fs::path f = dir.path() / "Tirages.trg";
  ASSERT_TRUE(EcritFichier(f, "ancien"));
  // Mode 0444: the write refuses by the permission bits themselves, so a root run is refused too.
  fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Resultat r = EcritFichier(f, "nouveau");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.raison(), "« " + f.string() + " » est en lecture seule : il n'est pas remplacé");
  EXPECT_EQ(LitFichier(f).value(), "ancien");
  // MessagesSauvegarde puts the file's name before the same reason and ends it with a full stop.
  EXPECT_EQ(MessagesSauvegarde({SauveDonnees(f, "nouveau", GardeFichier{})}).at(0),
            "Tirages.trg n'a pas pu être enregistré : " + r.raison() + ".");

  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(EcritFichier(f, "nouveau"));
  // After a replacement the mode 0640 is found unchanged.
  EXPECT_EQ(fs::status(f).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(LitFichier(f).value(), "nouveau");
}

// After the rename, the directory is flushed too: without it a power cut may undo the rename.
TEST(Fichiers, TheFolderIsSyncedAfterTheRename) {
  TempDir dir;
  const fs::path f = dir.path() / "RyxLoto.ini";
  std::vector<std::string> suite;
  // Both wrappers hold this shared list, so the fsync wrapper can tell which descriptors are
  // folders.
  auto dossiers = std::make_shared<std::vector<int>>();
  AppelsFichiers appels = AppelsSysteme();
  // A second, untouched copy of the real calls is kept for the wrappers to forward to, since the
  // members of appels are replaced.
  const AppelsFichiers systeme = AppelsSysteme();
  appels.open = [&, systeme, dossiers](const char* chemin, int drapeaux, unsigned mode) {
    const int fd = systeme.open(chemin, drapeaux, mode);
    // Only folder opens of the test's own folder are recorded; other opens pass through unmarked.
    if ((drapeaux & O_DIRECTORY) && fs::path(chemin) == dir.path()) {
      dossiers->push_back(fd);
      suite.push_back("open dossier");
    }
    return fd;
  };
  appels.fsync = [&, systeme, dossiers](int fd) {
    suite.push_back(std::find(dossiers->begin(), dossiers->end(), fd) != dossiers->end() ? "fsync dossier"
                                                                                         : "fsync fichier");
    return systeme.fsync(fd);
  };
  appels.rename = [&, systeme](const char* de, const char* vers) {
    suite.push_back("rename");
    return systeme.rename(de, vers);
  };
  {
    // The calls are swapped only inside this block and restored when espion leaves it, before the
    // order is checked.
    PannesFichiers espion(appels);
    ASSERT_TRUE(EcritFichier(f, "N\r\n49\r\n"));
  }
  // The file is flushed before the rename; the folder is opened and flushed only after it.
  EXPECT_EQ(suite, (std::vector<std::string>{"fsync fichier", "rename", "open dossier", "fsync dossier"}));
}

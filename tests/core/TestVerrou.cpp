// The lock of a data folder, the temporary files it makes safe to remove, and the data opened
// read-only when another copy of the program holds them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/fichiers/Verrou.hpp"

using namespace ryx;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

TEST(Verrou, OneHolderAtATimeAndTheSecondWaitsThenGivesUp) {
  TempDir dir;
  {
    const VerrouDossier premier = VerrouDossier::Prend(dir.path(), milliseconds(0));
    ASSERT_TRUE(premier.Pris());
    const auto debut = std::chrono::steady_clock::now();
    const VerrouDossier second = VerrouDossier::Prend(dir.path(), milliseconds(100));
    EXPECT_EQ(second.etat(), VerrouDossier::Etat::Occupe);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, milliseconds(100));
    // Another folder has a lock of its own.
    TempDir autre;
    EXPECT_TRUE(VerrouDossier::Prend(autre.path(), milliseconds(0)).Pris());
  }
  EXPECT_FALSE(VerrouDossier::PrisDepuis().has_value());
  EXPECT_TRUE(VerrouDossier::Prend(dir.path(), milliseconds(0)).Pris());  // released with its holder
}

// A lock file that is no file is no lock: it never hangs, and the reason names the lock file.
TEST(Verrou, ALockFileThatIsNoFileIsNoLockAndSaysWhy) {
  struct Cas {
    const char* nom;
    std::function<void(const fs::path&)> prepare;
    const char* dit;
  };
  const std::vector<Cas> cas = {
      {"tube", [](const fs::path& v) { ASSERT_EQ(::mkfifo(v.c_str(), 0600), 0); }, "ce n'est pas un fichier ordinaire"},
      {"dossier", [](const fs::path& v) { fs::create_directory(v); }, "c'est un dossier"},
      {"lien", [](const fs::path& v) { fs::create_symlink("ailleurs", v); }, "c'est un lien symbolique"},
      {"lien vers un fichier",
       [](const fs::path& v) {
         ASSERT_TRUE(EcritFichier(v.parent_path() / "vrai", ""));
         fs::create_symlink("vrai", v);
       },
       "c'est un lien symbolique"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TempDir dir;
    const fs::path verrou = dir.path() / kFichierVerrou;
    c.prepare(verrou);
    const VerrouDossier v = VerrouDossier::Prend(dir.path(), milliseconds(0));
    EXPECT_EQ(v.etat(), VerrouDossier::Etat::Impossible);
    EXPECT_EQ(v.Raison(), "Le verrou " + verrou.string() + " ne peut pas être pris (" + c.dit + ")");
  }
  TempDir absent;
  const VerrouDossier v = VerrouDossier::Prend(absent.path() / "absent", milliseconds(0));
  EXPECT_EQ(v.etat(), VerrouDossier::Etat::Impossible);
  EXPECT_NE(v.Raison().find("Fichier ou dossier introuvable"), std::string::npos) << v.Raison();
}

// The lock is the system's: held as long as the program that took it lives, and freed when it
// dies, even killed.
TEST(Verrou, HeldForAsLongAsItsOwnerLives) {
  TempDir dir;
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    ::close(tube[0]);
    const VerrouDossier v = VerrouDossier::Prend(dir.path(), milliseconds(0));
    const char pris = v.Pris() ? 'o' : 'n';
    [[maybe_unused]] const auto n = ::write(tube[1], &pris, 1);
    for (;;) ::pause();
  }
  ::close(tube[1]);
  char pris = 0;
  ASSERT_EQ(::read(tube[0], &pris, 1), 1);
  ::close(tube[0]);
  EXPECT_EQ(pris, 'o');
  EXPECT_EQ(VerrouDossier::Prend(dir.path(), milliseconds(50)).etat(), VerrouDossier::Etat::Occupe);
  EXPECT_EQ(VerrouDossier::Prend(dir.path(), milliseconds(50)).etat(), VerrouDossier::Etat::Occupe);
  ::kill(enfant, SIGKILL);
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  EXPECT_TRUE(VerrouDossier::Prend(dir.path(), milliseconds(0)).Pris());
}

// A temporary file is another save's until a lock says otherwise: only what is older than the
// lock of this program goes.
TEST(Verrou, StaleTemporaryFilesGoOnlyUnderTheLock) {
  TempDir dir;
  const fs::path d = dir.path();
  const auto vieux = [&](const char* nom) {
    EXPECT_TRUE(EcritFichier(d / nom, "reste"));
    fs::last_write_time(d / nom, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  vieux(".RyxLoto.ini.123456.tmp");
  vieux(".a.jeu.42.tmp");
  ASSERT_TRUE(EcritFichier(d / ".RyxLoto.ini.tmp", "pas un temporaire"));  // no digits: not ours
  ASSERT_TRUE(EcritFichier(d / "RyxLoto.ini", "ancien"));                  // saved without a lock
  EXPECT_TRUE(fs::exists(d / ".RyxLoto.ini.123456.tmp"));
  {
    const VerrouDossier verrou = VerrouDossier::Prend(d, milliseconds(0));
    ASSERT_TRUE(verrou.Pris());
    EXPECT_FALSE(fs::exists(d / ".RyxLoto.ini.123456.tmp"));
    EXPECT_FALSE(fs::exists(d / ".a.jeu.42.tmp"));
    EXPECT_TRUE(fs::exists(d / ".RyxLoto.ini.tmp"));
    // One made after the lock was taken may be another save's, being written now.
    ASSERT_TRUE(EcritFichier(d / ".RyxLoto.ini.777.tmp", "en cours"));
    fs::last_write_time(d / ".RyxLoto.ini.777.tmp", fs::file_time_type::clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(EcritFichier(d / "RyxLoto.ini", "nouveau"));
    EXPECT_TRUE(fs::exists(d / ".RyxLoto.ini.777.tmp"));
    // Elsewhere, a game's own stale temporary files go when it is saved under the lock.
    TempDir ailleurs;
    ASSERT_TRUE(EcritFichier(ailleurs.path() / ".b.jeu.5.tmp", "reste"));
    fs::last_write_time(ailleurs.path() / ".b.jeu.5.tmp", fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(EcritFichier(ailleurs.path() / "b.jeu", "jeu"));
    EXPECT_FALSE(fs::exists(ailleurs.path() / ".b.jeu.5.tmp"));
  }
}

TEST(Verrou, ReadOnlyDataAreNeverWrittenAndOnlyRealChangesAreReported) {
  TempDir dir;
  const fs::path d = dir.path();
  ASSERT_TRUE(EcritFichier(d / "RyxLoto.ini", "N\r\n49\r\n0\r\n\r\n"));
  ASSERT_TRUE(EcritFichier(d / "RyxLoto.nte", "notes\r\n"));
  Loto loto;
  EXPECT_EQ(loto.ChargeIni(d).raison(), "");
  EXPECT_EQ(loto.blocNotes.Charge(d).raison(), "");
  EXPECT_EQ(loto.journal.Charge(d, kFichierBudget).raison(), "");
  loto.LectureSeule();
  loto.blocNotes.texte = "autre";
  loto.blocNotes.modifie = true;
  loto.RazTirages();
  const auto resultats = loto.SauveTout(d);
  ASSERT_EQ(resultats.size(), 5u);
  // The notepad, the draws (changed) and the budget (a new file) are not saved; the settings
  // were not changed.
  EXPECT_EQ(resultats[0].etat, Sauvegarde::Etat::Protege);
  EXPECT_EQ(resultats[1].etat, Sauvegarde::Etat::Inchange);
  EXPECT_EQ(resultats[2].etat, Sauvegarde::Etat::Protege);
  EXPECT_EQ(resultats[3].etat, Sauvegarde::Etat::Protege);
  EXPECT_EQ(resultats[4].etat, Sauvegarde::Etat::Inchange);  // 6/49, as a folder without choice
  EXPECT_EQ(resultats[0].raison, kLectureSeule);
  EXPECT_EQ(LitFichier(d / "RyxLoto.nte").value(), "notes\r\n");
  EXPECT_FALSE(fs::exists(d / "Tirages.trg"));
  EXPECT_FALSE(fs::exists(d / "RyxLoto.bgt"));
  EXPECT_EQ(MessagesSauvegarde(resultats).size(), 3u);
}

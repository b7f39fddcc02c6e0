#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "TempDir.hpp"
#include "core/app/Fichiers.hpp"

using namespace ryx;
namespace fs = std::filesystem;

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
  const std::string octets("\0\r\n\xff", 4);
  ASSERT_TRUE(EcritFichier(f, octets));
  EXPECT_EQ(LitFichier(f).value(), octets);
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(EcritFichier(f, "autre"));
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  std::string erreur;
  EXPECT_FALSE(EcritFichier(dir.path() / "absent" / "b.bin", "x", &erreur));
  EXPECT_FALSE(erreur.empty());
}

TEST(Fichiers, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  TempDir dir;
  const fs::path f = dir.path() / "Tirages.trg";
  const std::string ancien(480, 'a');
  ASSERT_TRUE(EcritFichier(f, ancien));

  // A file size limit makes the write stop part way, as a full disk would.
  rlimit avant{};
  getrlimit(RLIMIT_FSIZE, &avant);
  auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = avant;
  limite.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &limite);
  std::string erreur;
  const bool ok = EcritFichier(f, std::string(96000, 'b'), &erreur);
  setrlimit(RLIMIT_FSIZE, &avant);
  std::signal(SIGXFSZ, ancienSignal);

  EXPECT_FALSE(ok);
  EXPECT_FALSE(erreur.empty());
  EXPECT_EQ(LitFichier(f).value(), ancien);
  int fichiers = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++fichiers;
  EXPECT_EQ(fichiers, 1) << "the temporary file must be gone";
}

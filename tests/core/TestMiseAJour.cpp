// The update of the draws: the download, the check of the operator's archive before anything
// changes, and the addresses the player sets. Everything is served from 127.0.0.1 by
// tests/commun/serveur_http.py: no test reaches the network.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ImportCommun.hpp"
#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/app/Version.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/MiseAJour.hpp"
#include "core/reseau/Telechargement.hpp"

using namespace ryx;
using namespace ryx::draws;
namespace fs = std::filesystem;

namespace {

// The fixed "today" handed to each import and update call below, in the same yyyymmdd form as the
// draw dates the tests check, so no result depends on the clock.
constexpr std::int32_t kAujourdhui = 20261214;

// The test server, started once for the suite with a pipe on its output (its port) and one on
// its input (it stops when that closes, should the test die).
class Serveur {
 public:
  // Forks python3 on the server script, then the parent reads the first line the child prints,
  // which is its port. A failed pipe, fork or exec, or a child that prints nothing, leaves port_
  // at 0, which SetUp turns into a failed assertion.
  Serveur() {
    int sortie[2], entree[2];
    if (pipe(sortie) != 0 || pipe(entree) != 0) return;
    pid_ = fork();
    // The child puts the pipes on its stdout and stdin, then closes all four originals. If it kept
    // a copy of entree[1], its own stdin could never reach end of file, and "--fin-avec-stdin"
    // would never stop it.
    if (pid_ == 0) {
      dup2(sortie[1], STDOUT_FILENO);
      dup2(entree[0], STDIN_FILENO);
      close(sortie[0]);
      close(sortie[1]);
      close(entree[0]);
      close(entree[1]);
      const std::string script = std::string(RYX_TEST_DATA) + "/../commun/serveur_http.py";
      execlp("python3", "python3", script.c_str(), RYX_TEST_DATA, "--fin-avec-stdin", static_cast<char*>(nullptr));
      // This is reached only if exec fails. _exit leaves at once without running the copied
      // parent's exit handlers, and the closed pipe gives the parent an empty line.
      _exit(127);
    }
    // The parent drops the ends it does not use. Without closing sortie[1], the read loop below
    // would block forever if the child died before printing.
    close(sortie[1]);
    close(entree[0]);
    // Kept open for the server's whole life: closing it, in the destructor or by the death of the
    // test process, is what tells the server to stop.
    entree_ = entree[1];
    std::string ligne;
    char c;
    while (read(sortie[0], &c, 1) == 1 && c != '\n') ligne.push_back(c);
    close(sortie[0]);
    if (!ligne.empty()) port_ = std::stoi(ligne);
  }
  // Closes the server's stdin first, then sends SIGTERM and waits, so the child is reaped and no
  // zombie outlives the suite.
  ~Serveur() {
    if (entree_ >= 0) close(entree_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // A copy would close the same descriptor and kill and wait on the same pid a second time.
  Serveur(const Serveur&) = delete;
  Serveur& operator=(const Serveur&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& chemin) const { return "http://127.0.0.1:" + std::to_string(port_) + chemin; }

 private:
  // Both use -1 to mean there is nothing to close or kill, for example after a failed pipe or
  // fork.
  pid_t pid_ = -1;
  int entree_ = -1;
  // Stays 0 until a port line is read; SetUp checks it.
  int port_ = 0;
};

// A port of 127.0.0.1 nobody listens on: bound, then let go.
int PortFerme() {
  // Binding with sin_port 0 (from a{}) lets the kernel pick a free loopback port, getsockname
  // reads it back, and close releases it without ever listening, so a connection to it is refused.
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof a;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &taille);
  close(s);
  // sin_port is in network byte order; ntohs turns it into the number used in the URL.
  return ntohs(a.sin_port);
}

class MiseAJour : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so all tests share one server process;
  // TearDownTestSuite deletes it after the last test, and that stops the child.
  static void SetUpTestSuite() { serveur_ = new Serveur; }
  static void TearDownTestSuite() {
    delete serveur_;
    serveur_ = nullptr;
  }
  // Stops each test at once with a hint when the server has no port, instead of letting every
  // download fail on its own.
  void SetUp() override { ASSERT_NE(serveur_->port(), 0) << "the test server did not start (python3?)"; }

  static std::string Url(const std::string& chemin) { return serveur_->Url(chemin); }
  // Downloads a path and returns its bytes. A failure is recorded as a non-fatal expectation
  // naming the path, and the returned bytes are then whatever the failed download holds, which the
  // failure test below expects to be empty.
  static std::string Archive(const std::string& chemin) {
    const reseau::Telechargement t = reseau::Telecharge(Url(chemin));
    EXPECT_TRUE(t.ok) << chemin << ": " << t.erreur;
    return t.octets;
  }

  // Owned by the fixture between SetUpTestSuite and TearDownTestSuite; null outside them.
  static Serveur* serveur_;
};
Serveur* MiseAJour::serveur_ = nullptr;

Loto LotoDe(Formule f) {
  Loto loto;
  loto.formule = f;
  return loto;
}

// The bytes of a zip archive holding one file, written with libzip.
std::string Zip(const fs::path& dir, const std::string& nom, const std::string& contenu) {
  // Each call writes the same archive.zip with ZIP_TRUNCATE, so one directory serves a whole loop
  // of cases, and each call replaces the previous archive.
  const fs::path chemin = dir / "archive.zip";
  int erreur = 0;
  zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  // A freep of 0 tells libzip not to free contenu's buffer. The buffer is read at zip_close, while
  // the caller's string is still alive.
  zip_file_add(z, nom.c_str(), zip_source_buffer(z, contenu.data(), contenu.size(), 0), ZIP_FL_OVERWRITE);
  zip_close(z);
  // If the archive cannot be read back, the result is empty bytes, which the import then refuses.
  return LitFichier(chemin).value_or("");
}

// What an update may change of a Loto.
void ExpectMeme(const Loto& a, const Loto& b) {
  // The draws are compared both by count and by equality, so a refusal that only appended past the
  // counted draws would still show.
  EXPECT_EQ(NombreTirages(a.tirages), NombreTirages(b.tirages));
  EXPECT_TRUE(a.tirages == b.tirages);
  EXPECT_TRUE(a.rapports == b.rapports);
  EXPECT_EQ(a.DernierTirage, b.DernierTirage);
  EXPECT_EQ(a.TiragesModifies, b.TiragesModifies);
  EXPECT_EQ(a.FiltreImport, b.FiltreImport);
}

// The 5/49 extract without its newest row (03/08/2026): three draws.
Loto Loto549SansLeDernier() {
  Loto loto = LotoDe(Formule::Loto549);
  std::string csv = LitFichier(fs::path(RYX_TEST_DATA) / "fdj-loto-201911-2026-extrait.csv").value();
  // The offset just past the header's newline, which is where the first data row starts.
  const std::size_t entete = csv.find('\n') + 1;
  // Erases the first data row, which is the newest one. For "h\nA\nB\n", entete is 2 and the next
  // newline is at 3, so erase(2, 2) leaves "h\nB\n".
  csv.erase(entete, csv.find('\n', entete) + 1 - entete);
  EXPECT_EQ(ImporteOctets(loto, TypeImport::Officiel, csv, kAujourdhui).ajoutes, 3);
  // Stands for the player's choice in the import dialog. An update must keep it, and resetting
  // TiragesModifies lets the tests see whether the update sets that flag again.
  loto.FiltreImport = 1;
  loto.TiragesModifies = false;
  return loto;
}

TEST_F(MiseAJour, DownloadsAnArchiveFollowingRedirectsAndSaysWhoItIs) {
  const reseau::Telechargement t = reseau::Telecharge(Url("/loto.zip"));
  EXPECT_TRUE(t.ok);
  EXPECT_FALSE(t.annule);
  EXPECT_EQ(t.codeHttp, 200);
  EXPECT_EQ(t.erreur, "");
  // The first four bytes must be the zip local-header signature, proving a real archive came back.
  EXPECT_EQ(t.octets.substr(0, 4), "PK\x03\x04");
  EXPECT_EQ(Archive("/redirection"), t.octets);
  // The body served for /agent must be "RyxLoto/" followed by kVersion.
  EXPECT_EQ(Archive("/agent"), std::string("RyxLoto/") + kVersion);
}

TEST_F(MiseAJour, EveryFailureOfTheDownloadSaysItsCauseInFrench) {
  // delai and tailleMax default to the library's own limits; only the slow and oversized cases
  // lower them.
  struct Cas {
    std::string url;
    std::string erreur;  // the message, or its beginning when it ends with "…"
    long code;
    std::chrono::seconds delai = reseau::kDelaiTelechargement;
    std::size_t tailleMax = reseau::kTailleMaxTelechargement;
  };
  const std::string ferme = "http://127.0.0.1:" + std::to_string(PortFerme()) + "/loto.zip";
  // codeHttp is 0 when no HTTP answer was read, 302 when the failure comes while following
  // redirects, and 200 when a good answer is too big. For example, 2097152 bytes is twice the 1u
  // << 20 = 1048576 limit, which the message calls 1 Mo.
  const std::vector<Cas> cas{
      {Url("/404"), "Le serveur a répondu par l'erreur HTTP 404.", 404},
      {Url("/500"), "Le serveur a répondu par l'erreur HTTP 500.", 500},
      {Url("/inconnu.zip"), "Le serveur a répondu par l'erreur HTTP 404.", 404},
      {"http://ryxloto.invalid/loto.zip",
       "Le nom du serveur « ryxloto.invalid » est introuvable : pas de connexion à Internet, ou l'adresse est fausse.",
       0},
      {ferme, "Connexion impossible au serveur « 127.0.0.1 » : pas de réseau, ou le serveur refuse la connexion.", 0},
      {Url("/lent?s=4"), "Délai dépassé : le serveur « 127.0.0.1 » n'a rien envoyé pendant 1 seconde.", 0,
       std::chrono::seconds{1}},
      {Url("/boucle"), "Le serveur « 127.0.0.1 » renvoie d'adresse en adresse (plus de 5 redirections).", 302},
      {Url("/vers-ftp"), "Le serveur « 127.0.0.1 » renvoie vers une adresse qui n'est ni http:// ni https://.", 302},
      // Over the size limit, whether the server announces it or not.
      {Url("/gros?o=2097152"),
       "La réponse du serveur dépasse la taille permise (1 Mo) : ce n'est pas l'archive des "
       "tirages.",
       200, reseau::kDelaiTelechargement, 1u << 20},
      {Url("/gros-sans-taille?o=2097152"),
       "La réponse du serveur dépasse la taille permise (1 Mo) : ce n'est pas l'archive des tirages.", 200,
       reseau::kDelaiTelechargement, 1u << 20},
      {Url("/loto.zip"),
       "La réponse du serveur dépasse la taille permise (100 octets) : ce n'est pas l'archive des "
       "tirages.",
       200, reseau::kDelaiTelechargement, 100},
      // https:// to a server that only speaks http: the secure connection fails.
      {"https://127.0.0.1:" + std::to_string(serveur_->port()) + "/loto.zip",
       "La connexion sécurisée (TLS) avec « 127.0.0.1 » a échoué.", 0},
      {"ftp://127.0.0.1/loto.zip",
       "Seules les adresses http:// et https:// sont acceptées : « ftp://127.0.0.1/loto.zip » n'en est pas une.", 0},
      {"file:///etc/passwd",
       "Seules les adresses http:// et https:// sont acceptées : « file:///etc/passwd » n'en est pas une.", 0},
      {"pas une adresse", "L'adresse « pas une adresse » n'est pas valide.", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.url);
    // The empty {} callback means no progress is reported.
    const reseau::Telechargement t = reseau::Telecharge(c.url, {}, c.delai, c.tailleMax);
    EXPECT_FALSE(t.ok);
    EXPECT_FALSE(t.annule);
    EXPECT_EQ(t.erreur, c.erreur);
    EXPECT_EQ(t.codeHttp, c.code);
    EXPECT_EQ(t.octets, "");
  }
}

TEST_F(MiseAJour, TheProgressCountsTheBytesAndCancels) {
  std::vector<std::int64_t> recus;
  std::int64_t attendus = 0;
  // The callback gets the bytes received so far and the size expected, and returning true lets the
  // download go on.
  const reseau::Telechargement t = reseau::Telecharge(Url("/gros?o=300000"), [&](std::int64_t r, std::int64_t a) {
    recus.push_back(r);
    attendus = std::max(attendus, a);
    return true;
  });
  ASSERT_TRUE(t.ok) << t.erreur;
  ASSERT_FALSE(recus.empty());
  // Progress must never go backwards, and it must end at the full 300000 bytes.
  EXPECT_TRUE(std::is_sorted(recus.begin(), recus.end()));
  EXPECT_EQ(recus.back(), 300000);
  EXPECT_EQ(attendus, 300000);

  const reseau::Telechargement annule =
      reseau::Telecharge(Url("/gros?o=300000"), [](std::int64_t, std::int64_t) { return false; });
  EXPECT_FALSE(annule.ok);
  EXPECT_TRUE(annule.annule);
  EXPECT_EQ(annule.erreur, "Téléchargement annulé.");
  EXPECT_EQ(annule.octets, "");

  // Through the update: the Loto is left as it was.
  Loto loto = Loto549SansLeDernier();
  const Loto avant = loto;
  // The same cancellation through MetAJour gives its own message and must leave every field
  // ExpectMeme compares untouched.
  const ResultatMiseAJour r = MetAJour(
      loto, Url("/loto.zip"), [](std::int64_t, std::int64_t) { return false; }, kAujourdhui);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.annule);
  EXPECT_EQ(r.message, "Mise à jour annulée.");
  ExpectMeme(loto, avant);
}

TEST_F(MiseAJour, ImportsTheDrawsTheTableLacksAndKeepsTheImportKind) {
  Loto loto = Loto549SansLeDernier();
  // The base lacks only 03/08/2026, so exactly one draw is added. It lands at zero-based index 3
  // of four draws, which is also DernierTirage.
  ResultatMiseAJour r = MetAJour(loto, Url("/loto.zip"), {}, kAujourdhui);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_FALSE(r.annule);
  EXPECT_EQ(r.message, "1 nouveau tirage, dernier le 03/08/2026");
  EXPECT_EQ(r.import.ajoutes, 1);
  EXPECT_EQ(NombreTirages(loto.tirages), 4);
  EXPECT_EQ(loto.tirages[3].date, 20260803);
  EXPECT_EQ(loto.DernierTirage, 3);
  EXPECT_TRUE(loto.TiragesModifies);
  EXPECT_EQ(loto.FiltreImport, 1);  // the import dialog's kind, as the player left it

  const Loto apres = loto;
  // The same archive again, this time through a redirect, adds nothing, and the Loto is left
  // exactly as after the first update.
  r = MetAJour(loto, Url("/redirection"), {}, kAujourdhui);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "Déjà à jour (dernier tirage le 03/08/2026)");
  EXPECT_EQ(r.import.ajoutes, 0);
  ExpectMeme(loto, apres);

  // The operator's own archive, as it publishes it.
  Loto euro = LotoDe(Formule::EuroMillions);
  // ImporteArchive takes the archive bytes directly, with no download. 684 draws fill indexes 0 to
  // 683.
  r = ImporteArchive(euro, LitFichier(fs::path(RYX_TEST_DATA) / "fdj-euromillions-202002.zip").value(), kAujourdhui);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "684 nouveaux tirages, dernier le 21/08/2026");
  EXPECT_EQ(NombreTirages(euro.tirages), 684);
  EXPECT_EQ(euro.tirages[683].date, 20260821);

  Loto dreams = LotoDe(Formule::EuroDreams);
  r = MetAJour(dreams, Url("/eurodreams.zip"), {}, kAujourdhui);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "218 nouveaux tirages, dernier le 04/12/2025");
}

TEST_F(MiseAJour, ARefusedArchiveLeavesTheLotoAsItWas) {
  struct Cas {
    Formule formule;
    std::string chemin;
    std::string message;
  };
  // Each path gives a distinct refusal: not a zip, unreadable, too big once unpacked, no CSV or
  // several, a foreign file, a missing column, or another game's archive, checked in both
  // directions.
  const std::vector<Cas> cas{
      {Formule::Loto549, "/page.html", kPageWeb},
      {Formule::Loto549, "/404", "Le serveur a répondu par l'erreur HTTP 404."},
      {Formule::Loto549, "/loto.csv", kPasArchiveZip},
      {Formule::Loto549, "/tronque.zip", kArchiveIllisible},
      {Formule::Loto549, "/abime.zip", kArchiveIllisible},
      {Formule::Loto549, "/bombe.zip", kArchiveTropGrosse},
      {Formule::Loto549, "/bombe-menteuse.zip", kArchiveTropGrosse},
      {Formule::Loto549, "/sans-csv.zip", kArchiveSansCsv},
      {Formule::Loto549, "/deux-csv.zip", kArchivePlusieursCsv},
      {Formule::Loto549, "/autre.zip", kArchivePasFdj},
      {Formule::Loto549, "/sans-boule-1.zip", "Le fichier de la FDJ a changé de forme : colonne boule_1 introuvable"},
      {Formule::Loto549, "/euromillions.zip",
       "Cette archive est celle de l'EuroMillions : ce n'est pas un fichier du Loto 5/49."},
      {Formule::EuroDreams, "/loto.zip",
       "Cette archive est celle du Loto 5/49 : ce n'est pas un fichier de l'EuroDreams."},
      {Formule::EuroMillions, "/eurodreams.zip",
       "Cette archive est celle de l'EuroDreams : ce n'est pas un fichier de l'EuroMillions."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin);
    // The 5/49 cases start from the three-draw base, so a refusal is also tested when draws
    // already exist; the other games start empty.
    Loto loto = c.formule == Formule::Loto549 ? Loto549SansLeDernier() : LotoDe(c.formule);
    // Set to 2, unlike the 1 set by Loto549SansLeDernier, so ExpectMeme catches any rewrite of it.
    loto.FiltreImport = 2;
    const Loto avant = loto;
    const ResultatMiseAJour r = MetAJour(loto, Url(c.chemin), {}, kAujourdhui);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.annule);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.import.ajoutes, 0);
    ExpectMeme(loto, avant);
  }
}

TEST_F(MiseAJour, TheLayoutIsCheckedBeforeTheImportNamingTheFirstMissingColumn) {
  struct Cas {
    Formule formule;
    std::string entete;
    std::string message;
  };
  const std::vector<Cas> cas{
      {Formule::EuroMillions, "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;etoile_1;",
       "Le fichier de la FDJ a changé de forme : colonne etoile_2 introuvable"},
      {Formule::EuroDreams, "jour;boule_1;boule_2;boule_3;boule_4;boule_5;boule_6;numero_dream;",
       "Le fichier de la FDJ a changé de forme : colonne date_de_tirage introuvable"},
      {Formule::Loto549, "date_de_tirage;boule_1;boule_2;boule_3;boule_5;numero_chance;",
       "Le fichier de la FDJ a changé de forme : colonne boule_4 introuvable"},
      {Formule::Loto549, "date;boule1;boule2;", kArchivePasFdj},
      // A layout the check lets through but the import refuses: still nothing changes.
      {Formule::Loto549, "date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;boule_6;numero_chance;",
       "Ce fichier est celui du Loto 6/49 (1976-2008) : ce n'est pas un fichier du Loto 5/49."},
  };
  // One directory for all cases: Zip replaces archive.zip on each pass.
  TempDir dir;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entete);
    // One data row under the header under test. The check names the first missing column in the
    // game's expected order: EuroMillions with only etoile_1 names etoile_2, and EuroDreams with
    // "jour" names date_de_tirage before anything else.
    const std::string csv = c.entete + "\n01/12/2025;1;2;3;4;5;6;7;\n";
    Loto loto = LotoDe(c.formule);
    loto.FiltreImport = 2;
    const Loto avant = loto;
    const ResultatMiseAJour r = ImporteArchive(loto, Zip(dir.path(), "tirages.csv", csv), kAujourdhui);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    ExpectMeme(loto, avant);
  }
}

TEST(MessageMiseAJour, SaysHowManyAndTheLastDraw) {
  Loto loto = LotoDe(Formule::Loto549);
  // Only two draws get dates, and every message must name the later one, 12/12/2026.
  loto.tirages[0].date = 20261209;
  loto.tirages[1].date = 20261212;
  struct Cas {
    int ajoutes;
    std::string message;
  };
  // 0 gives "Déjà à jour", 1 the singular, 12 the plural, and 1063 is written with a space between
  // the thousands as "1 063".
  for (const Cas& c : std::vector<Cas>{{0, "Déjà à jour (dernier tirage le 12/12/2026)"},
                                       {1, "1 nouveau tirage, dernier le 12/12/2026"},
                                       {12, "12 nouveaux tirages, dernier le 12/12/2026"},
                                       {1063, "1 063 nouveaux tirages, dernier le 12/12/2026"}}) {
    ResultatImport r;
    r.lu = true;
    r.ajoutes = c.ajoutes;
    EXPECT_EQ(MessageMiseAJour(loto, r), c.message);
  }
}

TEST(MiseAJourLoto649, TheGameThatEndedHasNoAddressAndNeverDownloads) {
  TempDir dir;
  // The ended game has no address, and MetAJour refuses an empty address with a message about the
  // game, not a download error.
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::Loto649), "");
  Loto loto = LotoDe(Formule::Loto649);
  const ResultatMiseAJour r = MetAJour(loto, AdresseMiseAJour(dir.path(), Formule::Loto649), {}, kAujourdhui);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            "Le Loto 6/49 n'est plus tiré depuis le 04/10/2008 : tous ses tirages sont connus, il n'y a rien à mettre "
            "à jour.");
  const Resultat ecrit = EcritAdresseMiseAJour(dir.path(), Formule::Loto649, "https://exemple.fr/loto.zip");
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(ecrit.raison(), "Le Loto 6/49 n'est plus tiré : il n'a pas d'adresse de mise à jour.");
  // The refused write must not even create the sources file.
  EXPECT_FALSE(fs::exists(dir.path() / kFichierSources));
}

TEST(AdresseMiseAJour, EachGameHasItsDefaultUntilThePlayerSetsAnother) {
  TempDir dir;
  const fs::path sources = dir.path() / kFichierSources;
  struct Cas {
    Formule formule;
    std::string adresse;
  };
  const std::vector<Cas> defauts{
      {Formule::Loto649, ""},
      {Formule::Loto549, "https://media.fdj.fr/static/csv/loto/loto_201911.zip"},
      {Formule::EuroMillions, "https://media.fdj.fr/static/csv/euromillions/euromillions_202002.zip"},
      {Formule::EuroDreams, "https://media.fdj.fr/static/csv/eurodreams/eurodreams_202311.zip"},
  };
  for (const Cas& c : defauts) EXPECT_EQ(AdresseMiseAJour(dir.path(), c.formule), c.adresse);

  // The address is trimmed of the leading space and trailing newline, then stored as "key=value"
  // with CR LF, in the order written.
  ASSERT_TRUE(EcritAdresseMiseAJour(dir.path(), Formule::EuroMillions, " http://127.0.0.1:8080/em.zip\n"));
  ASSERT_TRUE(EcritAdresseMiseAJour(dir.path(), Formule::Loto549, "https://miroir.example/loto.zip"));
  EXPECT_EQ(LitFichier(sources),
            "euromillions=http://127.0.0.1:8080/em.zip\r\n5/49=https://miroir.example/loto.zip\r\n");
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::EuroMillions), "http://127.0.0.1:8080/em.zip");
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::Loto549), "https://miroir.example/loto.zip");
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::EuroDreams), defauts[3].adresse);

  // Empty, or the default itself: back to the default, which needs no line.
  ASSERT_TRUE(EcritAdresseMiseAJour(dir.path(), Formule::EuroMillions, ""));
  ASSERT_TRUE(EcritAdresseMiseAJour(dir.path(), Formule::Loto549, defauts[1].adresse));
  EXPECT_EQ(LitFichier(sources), "");
  for (const Cas& c : defauts) EXPECT_EQ(AdresseMiseAJour(dir.path(), c.formule), c.adresse);

  // A wrong address is refused and the file left as it is.
  ASSERT_TRUE(EcritAdresseMiseAJour(dir.path(), Formule::EuroDreams, "HTTPS://Miroir.example/ed.zip"));
  const Resultat ftp = EcritAdresseMiseAJour(dir.path(), Formule::EuroDreams, "ftp://miroir.example/ed.zip");
  EXPECT_FALSE(ftp);
  EXPECT_EQ(ftp.raison(), "L'adresse doit commencer par http:// ou https:// : « ftp://miroir.example/ed.zip ».");
  EXPECT_EQ(LitFichier(sources), "eurodreams=HTTPS://Miroir.example/ed.zip\r\n");
  EXPECT_TRUE(EstFichierDonnees(sources));
}

TEST(AdresseMiseAJour, AFileWrittenByHandIsReadLineByLine) {
  TempDir dir;
  const fs::path sources = dir.path() / kFichierSources;
  // Covers a comment line, blanks around the key and value, both line endings, an invalid scheme,
  // a repeated key, the ended game's key and an unknown key.
  essai::Fichier(dir.path(), kFichierSources,
                 "# mes adresses\n"
                 " 5/49 = https://a.example/loto.zip \n"
                 "eurodreams=ftp://b.example/ed.zip\r\n"
                 "euromillions=https://c.example/un.zip\r\n"
                 "euromillions=https://c.example/deux.zip\r\n"
                 "6/49=https://d.example/ancien.zip\r\n"
                 "loto=https://e.example/rien.zip\n");
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::Loto549), "https://a.example/loto.zip");
  // A line whose scheme is refused counts as absent, so the default applies; for a repeated key
  // the last line wins.
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::EuroDreams), ReglesDe(Formule::EuroDreams).archive);
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::EuroMillions), "https://c.example/deux.zip");
  EXPECT_EQ(AdresseMiseAJour(dir.path(), Formule::Loto649), "");
  // A change keeps the other lines as they are, with CR LF.
  ASSERT_TRUE(EcritAdresseMiseAJour(dir.path(), Formule::EuroMillions, "https://c.example/trois.zip"));
  EXPECT_EQ(LitFichier(sources),
            "# mes adresses\r\n 5/49 = https://a.example/loto.zip \r\neurodreams=ftp://b.example/ed.zip\r\n"
            "6/49=https://d.example/ancien.zip\r\nloto=https://e.example/rien.zip\r\n"
            "euromillions=https://c.example/trois.zip\r\n");

  // An unreadable file gives the defaults and is never written over.
  TempDir autre;
  // A directory in place of the file makes it unreadable. Reading then gives the defaults, and
  // writing is refused so the directory stays.
  fs::create_directory(autre.path() / kFichierSources);
  EXPECT_EQ(AdresseMiseAJour(autre.path(), Formule::Loto549), ReglesDe(Formule::Loto549).archive);
  const Resultat ecrit = EcritAdresseMiseAJour(autre.path(), Formule::Loto549, "https://a.example/loto.zip");
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(ecrit.raison(), "RyxLoto.sources ne se lit pas : il n'est pas remplacé.");
  EXPECT_TRUE(fs::is_directory(autre.path() / kFichierSources));
}

TEST(AdresseMiseAJour, OnlyHttpAndHttpsWithoutBlanks) {
  struct Cas {
    std::string adresse;
    bool valide;
  };
  // The scheme is matched without regard to case, but something must follow "//". No blank or line
  // break may appear anywhere, not even leading, since this check does not trim, and the empty
  // string is invalid.
  for (const Cas& c : std::vector<Cas>{{"https://media.fdj.fr/a.zip", true},
                                       {"http://127.0.0.1:8000/", true},
                                       {"HtTpS://x", true},
                                       {"https://", false},
                                       {"http:/x", false},
                                       {"ftp://x/a.zip", false},
                                       {"file:///etc/passwd", false},
                                       {"https://a b/", false},
                                       {"https://a\r\nb", false},
                                       {" https://a/", false},
                                       {"", false}}) {
    EXPECT_EQ(AdresseValide(c.adresse), c.valide) << c.adresse;
  }
}

}  // namespace

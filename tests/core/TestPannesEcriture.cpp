// Every save of a data file (and the export), failed at each byte it writes, at the sync, the
// close and the rename: the old file stays whole, no temporary file is left, and the reason is
// French.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Exporter.hpp"
#include "core/fichiers/Fichiers.hpp"

using namespace ryx;
namespace fs = std::filesystem;

namespace {

// One save of the program: it prepares the old file, changes what is in memory, then saves.
struct SauvegardeEssayee {
  const char* nom;
  const char* fichier;
  std::function<void(Loto&)> change;
  std::function<Sauvegarde(Loto&, const fs::path&)> sauve;
};

Loto LotoDeTroisTirages() {
  Loto loto;
  games::PoseGrille(loto.Jeu[0], 19990612, {3, 19, 22, 33, 41, 45});
  for (int i = 0; i < 3; ++i) {
    loto.tirages[static_cast<std::size_t>(i)].date = 19990612 + i;
    loto.tirages[static_cast<std::size_t>(i)].n = {1, 2, 3, 4, 5, 6, static_cast<std::uint8_t>(7 + i)};
  }
  return loto;
}

const std::vector<SauvegardeEssayee>& Sauvegardes() {
  static const std::vector<SauvegardeEssayee> liste = {
      {"tirages", kFichierTirages,
       [](Loto& l) {
         l.tirages[3].date = 19990620;
         l.tirages[3].n = {11, 12, 13, 14, 15, 16, 17};
         l.TiragesModifies = true;
       },
       [](Loto& l, const fs::path& d) { return l.SauveTirages(d); }},
      {"réglages", kFichierReglages, [](Loto& l) { l.Periode = 120; },
       [](Loto& l, const fs::path& d) { return l.SauveReglages(d); }},
      {"bloc-notes", kFichierBlocNotes,
       [](Loto& l) {
         l.blocNotes.texte = "Été 1999 : 3 19 22\nà rejouer";
         l.blocNotes.modifie = true;
       },
       [](Loto& l, const fs::path& d) {
         l.blocNotes.modifie = true;
         return l.blocNotes.Sauve(d);
       }},
      {"jeu", "Samedi.jeu",
       [](Loto& l) {
         games::PoseGrille(l.Jeu[1], 19990619, {1, 2, 3, 4, 5, 6});
         l.JeuModifie = true;
       },
       [](Loto& l, const fs::path& d) {
         l.NomJeu = (d / "Samedi.jeu").string();
         l.JeuModifie = true;
         return l.SauveJeu(Formule::Loto649);
       }},
      {"budget", kFichierBudget, [](Loto& l) { l.journal.LitTexte(" \r\n1999030001Mise du samedi\r\n"); },
       [](Loto& l, const fs::path& d) { return l.journal.Sauve(d, kFichierBudget); }},
      {"export", "tirages.csv",
       [](Loto& l) {
         l.tirages[3].date = 19990620;
         l.tirages[3].n = {11, 12, 13, 14, 15, 16, 17};
       },
       [](Loto& l, const fs::path& d) {
         const draws::ResultatExport r = draws::Exporter(l.tirages, d / "tirages.csv", Formule::Loto649);
         // "Erreur en écriture : <why>": the reason is what follows.
         const std::string debut = std::string(draws::kErreurEcriture) + " : ";
         const std::string& message = r.ecriture.raison();
         const std::string raison = message.rfind(debut, 0) == 0 ? message.substr(debut.size()) : message;
         return Sauvegarde{"tirages.csv", r.ecriture ? Sauvegarde::Etat::Ecrit : Sauvegarde::Etat::Echec, raison};
       }},
  };
  return liste;
}

// The files of a directory, by name.
std::vector<std::string> Noms(const fs::path& d) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(d)) noms.push_back(e.path().filename().string());
  return noms;
}

// The calls of the system, but `panne` decides where the first failure comes.
struct Panne {
  enum class Ou { Octet, Sync, Close, Rename } ou = Ou::Octet;
  std::size_t octet = 0;  // with Ou::Octet: how many bytes go through before the disk is full
  int code = ENOSPC;
};

AppelsFichiers AppelsEnPanne(Panne p) {
  AppelsFichiers a = AppelsSysteme();
  auto ecrits = std::make_shared<std::size_t>(0);
  const AppelsFichiers systeme = AppelsSysteme();
  if (p.ou == Panne::Ou::Octet) {
    a.write = [=](int fd, const char* o, std::size_t n) -> long {
      if (*ecrits >= p.octet) {
        errno = p.code;
        return -1;
      }
      // A short write first, as the system does when the disk fills part way.
      const long fait = systeme.write(fd, o, std::min(n, p.octet - *ecrits));
      if (fait > 0) *ecrits += static_cast<std::size_t>(fait);
      return fait;
    };
  }
  auto echoue = [code = p.code](auto...) {
    errno = code;
    return -1;
  };
  if (p.ou == Panne::Ou::Sync) a.fsync = echoue;
  if (p.ou == Panne::Ou::Close)
    a.close = [=](int fd) {
      systeme.close(fd);
      errno = p.code;
      return -1;
    };
  if (p.ou == Panne::Ou::Rename) a.rename = echoue;
  return a;
}

}  // namespace

TEST(PannesEcriture, EverySaveFailedAnywhereKeepsTheOldFileAndSaysWhyInFrench) {
  for (const auto& essai : Sauvegardes()) {
    TempDir dir;
    Loto ancien = LotoDeTroisTirages();
    ancien.TiragesModifies = true;
    ASSERT_TRUE(essai.sauve(ancien, dir.path()).ok());
    const std::string avant = LitFichier(dir.path() / essai.fichier).value();

    Loto nouveau = ancien;
    essai.change(nouveau);
    // The size of what the save would write, found by saving elsewhere.
    TempDir ailleurs;
    Loto copie = nouveau;
    ASSERT_TRUE(essai.sauve(copie, ailleurs.path()).ok());
    const std::size_t taille = LitFichier(ailleurs.path() / essai.fichier).value().size();

    std::vector<Panne> pannes;
    for (std::size_t k = 0; k < taille; ++k) pannes.push_back({Panne::Ou::Octet, k, k % 2 ? ENOSPC : EIO});
    pannes.push_back({Panne::Ou::Sync, 0, EIO});
    pannes.push_back({Panne::Ou::Close, 0, EIO});
    pannes.push_back({Panne::Ou::Rename, 0, EACCES});
    for (const Panne& p : pannes) {
      SCOPED_TRACE(std::string(essai.nom) + " panne " + std::to_string(static_cast<int>(p.ou)) + " à l'octet " +
                   std::to_string(p.octet));
      Loto l = nouveau;
      Sauvegarde s;
      {
        PannesFichiers pannesEnCours(AppelsEnPanne(p));
        s = essai.sauve(l, dir.path());
      }
      EXPECT_EQ(s.etat, Sauvegarde::Etat::Echec);
      EXPECT_EQ(s.raison, TexteErreurSysteme(p.code));
      EXPECT_EQ(MessagesSauvegarde({s}).at(0), s.fichier + " n'a pas pu être enregistré : " + s.raison + ".");
      EXPECT_EQ(LitFichier(dir.path() / essai.fichier).value(), avant);
      EXPECT_EQ(Noms(dir.path()), std::vector<std::string>{essai.fichier});
      // A table that could not be saved is still to be saved.
      EXPECT_EQ(l.TiragesModifies, nouveau.TiragesModifies);
      EXPECT_EQ(l.JeuModifie, nouveau.JeuModifie);
    }
    // Once the disk is back, the same save goes through.
    Loto l = nouveau;
    EXPECT_EQ(essai.sauve(l, dir.path()).etat, Sauvegarde::Etat::Ecrit);
  }
}

// A regular file that cannot be opened or read (no right, a disk error part way) is never taken
// for a missing one: its load names it unreadable, and the next save leaves it whole.
TEST(PannesEcriture, EveryDataFileThatCannotBeOpenedOrReadIsNamedAndNeverWrittenOver) {
  struct Chargement {
    const char* fichier;
    std::function<std::string(Loto&, const fs::path&)> charge;
  };
  const std::vector<Chargement> chargements = {
      {kFichierTirages, [](Loto& l, const fs::path& d) { return l.Charge(d).raison(); }},
      {kFichierReglages, [](Loto& l, const fs::path& d) { return l.ChargeIni(d).raison(); }},
      {kFichierBlocNotes, [](Loto& l, const fs::path& d) { return l.blocNotes.Charge(d).raison(); }},
      {kFichierBudget, [](Loto& l, const fs::path& d) { return l.journal.Charge(d, kFichierBudget).raison(); }},
      {"Samedi.jeu",
       [](Loto& l, const fs::path& d) { return l.ChargeJeu((d / "Samedi.jeu").string(), Formule::Loto649).message; }},
  };
  enum class Ou { Open, PremiereLecture, Milieu };
  for (const auto& c : chargements) {
    for (const auto& [ou, code] : {std::pair{Ou::Open, EACCES}, {Ou::PremiereLecture, EIO}, {Ou::Milieu, EIO}}) {
      SCOPED_TRACE(std::string(c.fichier) + " panne " + std::to_string(static_cast<int>(ou)));
      TempDir dir;
      const fs::path f = dir.path() / c.fichier;
      Loto ancien = LotoDeTroisTirages();
      ancien.TiragesModifies = true;
      ancien.blocNotes.texte = "notes";
      ancien.blocNotes.modifie = true;
      ancien.journal.LitTexte(" \r\n1999030001Mise du samedi\r\n");
      ancien.NomJeu = (dir.path() / "Samedi.jeu").string();
      ancien.JeuModifie = true;
      ASSERT_TRUE(ancien.SauveJeu(Formule::Loto649).ok());
      for (const auto& s : ancien.SauveTout(dir.path())) ASSERT_TRUE(s.ok());
      const std::string avant = LitFichier(f).value();

      AppelsFichiers appels = AppelsSysteme();
      const std::string cible = f.string();
      const AppelsFichiers systeme = AppelsSysteme();
      auto fdCible = std::make_shared<int>(-1);
      appels.open = [=](const char* chemin, int drapeaux, unsigned mode) {
        if (ou == Ou::Open && cible == chemin) {
          errno = code;
          return -1;
        }
        const int fd = systeme.open(chemin, drapeaux, mode);
        if (cible == chemin) *fdCible = fd;
        return fd;
      };
      appels.read = [=, lus = std::make_shared<long>(0)](int fd, char* octets, std::size_t taille) -> long {
        if (fd != *fdCible) return systeme.read(fd, octets, taille);
        if (ou == Ou::Milieu && *lus == 0) {  // a few bytes, then the disk fails
          *lus = systeme.read(fd, octets, std::min<std::size_t>(taille, 5));
          return *lus;
        }
        errno = code;
        return -1;
      };
      Loto l;
      std::string message;
      {
        PannesFichiers pannes(appels);
        message = c.charge(l, dir.path());
      }
      EXPECT_NE(message.find(c.fichier), std::string::npos) << message;
      EXPECT_NE(message.find(TexteErreurSysteme(code)), std::string::npos) << message;
      // Everything is changed and saved: the unreadable file stays as it was.
      l.TiragesModifies = true;
      l.blocNotes.modifie = true;
      l.journal.LitTexte(" \r\n");
      for (const auto& s : l.SauveTout(dir.path())) {
        if (s.fichier == c.fichier) {
          EXPECT_EQ(s.etat, Sauvegarde::Etat::Protege);
        }
      }
      EXPECT_EQ(LitFichier(f).value(), avant);
    }
  }
}

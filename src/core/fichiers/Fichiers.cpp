/*
 * Carries every read and save of a file. `LitDonnees` reads only regular files, up to a limit.
 * `GardeFichier` records whether a file may be written, and `SauveDonnees` consults it before
 * calling `EcritFichier`. `EcritFichier` resolves links, refuses unsuitable targets, then writes a
 * temporary file, syncs it, renames it over the old one and syncs the directory. Every system call
 * of reads and saves goes through the shared table `Appels()`; `PannesFichiers` swaps that table
 * for its lifetime and restores the system's calls. Name comparisons go through `MemeNom`, which
 * folds only ASCII letters.
 */
#include "core/fichiers/Fichiers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <system_error>

#include "core/Formule.hpp"
#include "core/fichiers/Verrou.hpp"

namespace ryx {
namespace fs = std::filesystem;

namespace {

AppelsFichiers& Appels() {
  // One table is shared by every read and save, built with the system's calls on first use.
  static AppelsFichiers appels = AppelsSysteme();
  return appels;
}

bool MemeNom(std::string_view a, std::string_view b) {
  // Only A to Z are folded; accented letters must match byte for byte.
  auto bas = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return bas(x) == bas(y); });
}

std::string Errno(int e) {
  return TexteErreurSysteme(e);
}

// A file larger than the size limit of the process must fail its write with a message, not
// kill the program: the signal that the limit raises is ignored once for all.
void IgnoreLimiteTaille() {
  // The static initializer runs once per process, so the signal is set on the first save only.
  static const bool fait = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  (void)fait;
}

// ".<file>.<digits>.tmp": a temporary file of a save of `fichier`, or of any file when it is empty.
bool EstTemporaireDe(const std::string& nom, const std::string& fichier) {
  // The shortest such name, ".a.1.tmp", has 8 characters.
  if (nom.size() < 8 || nom[0] != '.' || nom.compare(nom.size() - 4, 4, ".tmp") != 0) return false;
  // Finds the dot before the digits. In ".Tirages.trg.123.tmp" it is the one before "123". A
  // `point` below 2 leaves no file name, as in "..12.tmp".
  const std::size_t point = nom.rfind('.', nom.size() - 5);
  if (point == std::string::npos || point < 2) return false;
  // The prefix must be "." + `fichier` + ".", in the same letter case.
  if (!fichier.empty() && nom.compare(0, point + 1, "." + fichier + ".") != 0) return false;
  const std::string milieu = nom.substr(point + 1, nom.size() - point - 5);
  return !milieu.empty() && std::all_of(milieu.begin(), milieu.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why a save must not replace what stands at `chemin` (the end of any links), or nothing:
// only a regular file, or nothing yet, may be replaced.
std::optional<std::string> CibleRefusee(const fs::path& chemin, const fs::path& nomDonne) {
  struct stat st {};
  // `stat` follows links. A missing target is allowed, because the save creates it.
  if (::stat(chemin.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return "« " + nomDonne.string() + " » : " + Errno(errno);
  }
  if (S_ISREG(st.st_mode)) {
    // The player's "read-only" holds for this program too, whatever its rights.
    const bool lectureSeule =
        ::geteuid() == 0 ? (st.st_mode & 0222) == 0 : ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0;
    if (lectureSeule) return "« " + nomDonne.string() + " » est en lecture seule : il n'est pas remplacé";
    // Through a link, a save never lands in another of the program's data files.
    if (EstFichierDonnees(chemin) && !MemeNom(chemin.filename().string(), nomDonne.filename().string()))
      return "« " + nomDonne.string() + " » mène au fichier de données " + chemin.filename().string() +
             " de Ryx Loto : il n'est pas remplacé";
    return std::nullopt;
  }
  const char* quoi = S_ISDIR(st.st_mode)                            ? "un dossier"
                     : S_ISFIFO(st.st_mode)                         ? "un tube (FIFO)"
                     : S_ISSOCK(st.st_mode)                         ? "une prise (socket)"
                     : (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) ? "un périphérique"
                                                                    : "autre chose qu'un fichier";
  return "« " + nomDonne.string() + " » est " + quoi + ", pas un fichier ordinaire : il n'est pas remplacé";
}

// A data file that is a symbolic link is written through to its target: the link stays.
fs::path Cible(const fs::path& chemin) {
  std::error_code ec;
  // A path that is not a link is returned as given.
  if (!fs::is_symlink(chemin, ec)) return chemin;
  fs::path cible = chemin;
  // A loop stops after 40 hops, leaving a path that is still a link.
  for (int saut = 0; saut < 40 && fs::is_symlink(cible, ec); ++saut) {
    const fs::path lien = fs::read_symlink(cible, ec);
    // If a link cannot be read, the given path is used.
    if (ec) return chemin;
    // A relative link is resolved against the directory of the link that holds it.
    cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
  }
  return cible;
}

// Writes everything, going on after short writes and interruptions.
bool EcritTout(int fd, std::string_view contenu, int& e) {
  const char* p = contenu.data();
  std::size_t reste = contenu.size();
  while (reste > 0) {
    // A short write advances `p` by what was written, and the loop writes the rest.
    const long n = Appels().write(fd, p, reste);
    if (n < 0) {
      if (errno == EINTR) continue;
      e = errno;
      return false;
    }
    if (n == 0) {  // nothing written and no reason given: the disk takes no more
      e = ENOSPC;
      return false;
    }
    p += n;
    reste -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool EstFichierDonnees(const fs::path& fichier) {
  const std::string nom = fichier.filename().string();
  // Checks the draws and settings files of each formula, then the shared names.
  for (Formule f : kFormules)
    if (MemeNom(nom, ReglesDe(f).fichierTirages) || MemeNom(nom, ReglesDe(f).fichierReglages)) return true;
  for (const char* donnees : {kFichierTirages, kFichierReglages, kFichierBlocNotes, kFichierBudget, kFichierFormule,
                              kFichierHistoriqueRefuse, kFichierSources, kFichierVerrou})
    if (MemeNom(nom, donnees)) return true;
  return false;
}

bool EstFichierJeu(const fs::path& fichier) {
  const std::string nom = fichier.filename().string();
  for (Formule f : kFormules) {
    const std::string_view extension = ReglesDe(f).extensionJeu;
    // The name must be longer than the extension, so a file named just ".jeu" is not a game file.
    if (nom.size() > extension.size() &&
        MemeNom(std::string_view(nom).substr(nom.size() - extension.size()), extension))
      return true;
  }
  return false;
}

void RetireTemporaires(const fs::path& dossier, const std::string& fichier, fs::file_time_type avant) {
  std::error_code ec;
  // An error opening or advancing the listing ends the scan silently.
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!EstTemporaireDe(it->path().filename().string(), fichier)) continue;
    std::error_code ec2;
    // `is_regular_file` follows links, so the separate link test keeps a link to a regular file
    // from being removed.
    if (!it->is_regular_file(ec2) || it->is_symlink(ec2)) continue;
    const auto quand = fs::last_write_time(it->path(), ec2);
    // Only files older than `avant` go. A failed `unlink` is ignored.
    if (!ec2 && quand < avant) ::unlink(it->path().c_str());
  }
}

std::string AvecExtension(const std::string& nom, std::string_view extension) {
  // `has_extension` looks at the last component only. An empty name stays empty.
  if (nom.empty() || fs::path(nom).has_extension()) return nom;
  return nom + std::string(extension);
}

fs::path FichierDonnees(const fs::path& repertoire, std::string_view nom) {
  const fs::path exact = repertoire / nom;
  std::error_code ec;
  // An exact spelling wins. Otherwise the first case-insensitive match in directory order is
  // taken, and that order is unspecified when several spellings exist.
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(repertoire, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (MemeNom(it->path().filename().string(), nom)) return it->path();
  }
  return exact;
}

AppelsFichiers AppelsSysteme() {
  return {[](const char* chemin, int drapeaux, unsigned mode) { return ::open(chemin, drapeaux, mode); },
          [](int fd, char* octets, std::size_t taille) { return static_cast<long>(::read(fd, octets, taille)); },
          [](int fd, const char* octets, std::size_t taille) { return static_cast<long>(::write(fd, octets, taille)); },
          [](int fd) { return ::fsync(fd); },
          [](int fd) { return ::close(fd); },
          [](const char* de, const char* vers) { return std::rename(de, vers); }};
}

PannesFichiers::PannesFichiers(AppelsFichiers appels) {
  // The destructor restores the system's calls, not whatever table was set before.
  Appels() = std::move(appels);
}
PannesFichiers::~PannesFichiers() {
  Appels() = AppelsSysteme();
}

std::string TexteErreurSysteme(int code) {
  switch (code) {
    case 0:
      return "aucune erreur";
    case EACCES:
    // Both errors read the same to the player.
    case EPERM:
      return "Permission refusée";
    case ENOENT:
      return "Fichier ou dossier introuvable";
    case ENOSPC:
      return "Plus de place sur le disque";
    case EDQUOT:
      return "Quota de disque dépassé";
    case EFBIG:
      return "Fichier trop gros";
    case EIO:
      return "Erreur d'entrée/sortie";
    case EROFS:
      return "Système de fichiers en lecture seule";
    case EISDIR:
      return "C'est un dossier";
    case ENOTDIR:
      return "Un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG:
      return "Nom de fichier trop long";
    case ELOOP:
      return "Trop de liens symboliques";
    case EMFILE:
    case ENFILE:
      return "Trop de fichiers ouverts";
    case ENOMEM:
      return "Mémoire insuffisante";
    case EBUSY:
      return "Fichier occupé";
    case EXDEV:
      return "Le fichier est sur un autre disque";
    case ETXTBSY:
      return "Fichier en cours d'utilisation";
    case EEXIST:
      return "Le fichier existe déjà";
    case EINVAL:
      return "Argument invalide";
    default:
      return "Erreur système " + std::to_string(code);
  }
}

Lecture LitDonnees(const fs::path& chemin, std::size_t maximum) {
  Lecture l;
  auto illisible = [&](const std::string& pourquoi) {
    l.etat = Lecture::Etat::Illisible;
    l.contenu.clear();
    l.erreur = pourquoi;
    return l;
  };
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0) {
    // A missing file is `Absent`, with empty content and no error.
    if (errno == ENOENT) return l;
    return illisible(Errno(errno));
  }
  if (S_ISDIR(st.st_mode)) return illisible("C'est un dossier, pas un fichier");
  if (!S_ISREG(st.st_mode)) return illisible("Ce n'est pas un fichier ordinaire");
  // `O_NONBLOCK` keeps the open from blocking if a FIFO took the file's place after `stat`.
  // `fstat` then checks the descriptor actually opened.
  const int fd = Appels().open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) return illisible(Errno(errno));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return illisible("Ce n'est pas un fichier ordinaire");
  }
  l.taille = static_cast<std::uintmax_t>(st.st_size);
  // The buffer is capped at `maximum`, while `taille` keeps the full size for the caller to
  // compare.
  l.contenu.resize(std::min<std::uintmax_t>(l.taille, maximum));
  std::size_t lus = 0;
  while (lus < l.contenu.size()) {
    const long n = Appels().read(fd, l.contenu.data() + lus, l.contenu.size() - lus);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return illisible(Errno(e));
    }
    if (n == 0) break;  // the file shrank while being read
    lus += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Trims the buffer to the bytes actually read if the file shrank.
  l.contenu.resize(lus);
  l.etat = Lecture::Etat::Lu;
  return l;
}

void GardeFichier::Note(const Lecture& lecture) {
  // An unreadable read protects the file. A successful one lifts the protection unless the data
  // are read-only.
  protege_ = lecture.illisible() || lectureSeule_;
  if (lecture.illisible())
    raison_ = "il n'a pas pu être lu au démarrage (" + lecture.erreur + ") et il est laissé tel quel";
  else
    raison_ = lectureSeule_ ? kLectureSeule : "";
}

void GardeFichier::Endommage(std::string raison) {
  protege_ = true;
  raison_ = std::move(raison);
}

void GardeFichier::LectureSeule() {
  lectureSeule_ = true;
  protege_ = true;
  // An earlier reason, such as an unreadable file, is kept over the read-only one.
  if (raison_.empty()) raison_ = kLectureSeule;
}

Sauvegarde SauveDonnees(const fs::path& chemin, std::string_view contenu, const GardeFichier& garde) {
  Sauvegarde s;
  s.fichier = chemin.filename().string();
  if (garde.Protege()) {
    if (garde.EnLectureSeule()) {
      // Reads one byte more than `contenu` so a longer file cannot match on its prefix. With a
      // 10-byte content and an 11-byte file, 11 bytes are read and they differ.
      const Lecture l = LitDonnees(chemin, contenu.size() + 1);
      if (l.lu() && l.contenu == contenu) return s;  // nothing of ours would change it
    }
    s.etat = Sauvegarde::Etat::Protege;
    s.raison = garde.Raison();
    return s;
  }
  const Resultat ecrit = EcritFichier(chemin, contenu);
  s.etat = ecrit ? Sauvegarde::Etat::Ecrit : Sauvegarde::Etat::Echec;
  s.raison = ecrit.raison();
  return s;
}

Resultat EcritDocument(const fs::path& chemin, std::string_view contenu) {
  // Both the given name and the end of its links are checked, so a link named otherwise cannot
  // reach a data file.
  if (EstFichierDonnees(chemin) || EstFichierDonnees(Cible(chemin)))
    return Resultat::Echec("« " + chemin.string() +
                           " » porte le nom d'un fichier de données de Ryx Loto : il n'est pas remplacé");
  return EcritFichier(chemin, contenu);
}

Resultat EcritFichier(const fs::path& lien, std::string_view contenu) {
  auto echec = [](std::string pourquoi) { return Resultat::Echec(std::move(pourquoi)); };
  IgnoreLimiteTaille();
  // A pattern typed in a file dialog ("*.csv") is not a name the player meant to create.
  if (lien.filename().string().find_first_of("*?") != std::string::npos)
    return echec("« " + lien.string() +
                 " » n'est pas un nom de fichier (il ne peut contenir ni * ni ?) : rien n'a été écrit");
  // The write goes to the link's final target, so the link itself stays.
  const fs::path chemin = Cible(lien);
  if (const auto refus = CibleRefusee(chemin, lien)) return echec(*refus);
  const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
  // Only while this program holds its data folder's lock can it tell a stale temporary file
  // from one that another save is writing right now.
  if (const auto depuis = VerrouDossier::PrisDepuis()) RetireTemporaires(dossier, chemin.filename().string(), *depuis);
  std::random_device alea;
  std::string nomTemp;
  int fd = -1;
  for (int essai = 0; essai < 16 && fd < 0; ++essai) {
    // The suffix is below 1000000. `O_EXCL` fails on an existing name, which is retried up to 16
    // times; any other error stops the loop, and `errno` then holds the last open's error.
    nomTemp = (dossier / ("." + chemin.filename().string() + "." + std::to_string(alea() % 1000000) + ".tmp")).string();
    fd = Appels().open(nomTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return echec(Errno(errno));

  // The new file keeps the permissions of the one it replaces.
  struct stat ancien {};
  // Without an old file, the new one keeps mode 0644 less the process umask.
  if (::stat(chemin.c_str(), &ancien) == 0) ::fchmod(fd, ancien.st_mode & 07777);

  int e = 0;
  bool ok = EcritTout(fd, contenu, e);
  // The sync comes before the rename, so the bytes are on disk before the new file replaces the
  // old one.
  if (ok && Appels().fsync(fd) != 0) {
    e = errno;
    ok = false;
  }
  // The descriptor is always closed. A close error is reported only when nothing failed earlier,
  // so the first error is the one given.
  if (Appels().close(fd) != 0 && ok) {
    e = errno;
    ok = false;
  }
  if (ok && Appels().rename(nomTemp.c_str(), chemin.c_str()) != 0) {
    e = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(nomTemp.c_str());
    return echec(Errno(e));
  }
  // The rename itself reaches the disk only with its directory. A file system that cannot
  // sync a directory has nothing more to do: the file is saved.
  const int fdDossier = Appels().open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fdDossier >= 0) {
    Appels().fsync(fdDossier);
    Appels().close(fdDossier);
  }
  return {};
}

}  // namespace ryx

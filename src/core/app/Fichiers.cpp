/*
 * Finds data files by name without regard to case, reads whole files with POSIX calls and replaces
 * files through a synced temporary sibling that is renamed over them, retrying interrupted calls.
 */
#include "core/app/Fichiers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace ryx {
namespace fs = std::filesystem;

namespace {

// Only ASCII letters are folded; other bytes, such as those of accented letters, must match
// exactly.
bool MemeNom(std::string_view a, std::string_view b) {
  auto bas = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return bas(x) == bas(y); });
}

std::string Errno(int e) { return std::strerror(e); }

// Writes everything, going on after short writes and interruptions.
bool EcritTout(int fd, std::string_view contenu, int& e) {
  const char* p = contenu.data();
  std::size_t reste = contenu.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, reste);
    if (n < 0) {
      if (errno == EINTR) continue;
      e = errno;
      return false;
    }
    p += n;
    reste -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

fs::path FichierDonnees(const fs::path& repertoire, std::string_view nom) {
  const fs::path exact = repertoire / nom;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  // A directory that cannot be listed ends the scan and yields the exact spelling; with several
  // case variants, the first one the listing returns wins.
  for (fs::directory_iterator it(repertoire, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (MemeNom(it->path().filename().string(), nom)) return it->path();
  }
  return exact;
}

std::optional<std::string> LitFichier(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string contenu;
  char bloc[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloc, sizeof bloc);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    contenu.append(bloc, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return contenu;
}

bool EcritFichier(const fs::path& chemin, std::string_view contenu, std::string* erreur) {
  auto echec = [&](const std::string& pourquoi) {
    if (erreur) *erreur = pourquoi;
    return false;
  };
  const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
  std::random_device alea;
  std::string nomTemp;
  int fd = -1;
  // O_EXCL makes a taken name fail with EEXIST, which draws another random suffix, up to 16 tries;
  // any other error stops at once and is reported from errno.
  for (int essai = 0; essai < 16 && fd < 0; ++essai) {
    nomTemp = (dossier / ("." + chemin.filename().string() + "." + std::to_string(alea() % 1000000) + ".tmp")).string();
    fd = ::open(nomTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return echec(Errno(errno));

  // The new file keeps the permissions of the one it replaces.
  struct stat ancien {};
  // Without an old file the new one keeps 0644 as masked by the process umask.
  if (::stat(chemin.c_str(), &ancien) == 0) ::fchmod(fd, ancien.st_mode & 07777);

  int e = 0;
  bool ok = EcritTout(fd, contenu, e);
  // Syncing before the rename makes the name point to content already on disk; a close error is
  // recorded only when nothing failed before, so the first error is the one reported.
  if (ok && ::fsync(fd) != 0) {
    e = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    e = errno;
    ok = false;
  }
  if (ok && std::rename(nomTemp.c_str(), chemin.c_str()) != 0) {
    e = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(nomTemp.c_str());
    return echec(Errno(e));
  }
  return true;
}

}  // namespace ryx

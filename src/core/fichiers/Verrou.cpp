/*
 * Takes and releases the exclusive flock on one data folder's lock file, keeping in process-wide
 * state how many locks this program holds and since when the first was taken. Prend opens the lock
 * file without following a link, insists on a regular file, then tries flock every 10 ms until the
 * wait runs out; once it holds the lock it removes the temporaries older than that start time.
 * Libere is the release used by the destructor, by move assignment and by Prend's failure paths.
 * It lowers the count only for a lock in state Pris. PrisDepuis reads the shared start time only
 * while the count is above zero.
 */
#include "core/fichiers/Verrou.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "core/fichiers/Fichiers.hpp"

namespace ryx {
namespace fs = std::filesystem;

namespace {

// The locks this program holds, and since when the first of them is held.
int locksTenus = 0;
// Set only when the count goes from 0 to 1, so a second lock taken later leaves it alone; once the
// count is back to zero its old value stays but PrisDepuis hides it.
fs::file_time_type depuis{};

}  // namespace

VerrouDossier VerrouDossier::Prend(const fs::path& dossier, std::chrono::milliseconds attente) {
  VerrouDossier v;
  const fs::path chemin = dossier / kFichierVerrou;
  // Libere runs while etat_ is still Impossible, so it closes any open descriptor without touching
  // the lock count.
  auto impossible = [&](const std::string& pourquoi) {
    v.Libere();
    v.etat_ = Etat::Impossible;
    v.raison_ = "Le verrou " + chemin.string() + " ne peut pas être pris (" + pourquoi + ")";
    return std::move(v);
  };
  // Never through a link nor into a FIFO or a device: the lock file is ours alone.
  v.fd_ = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  int e = errno;
  // When the read-write open fails, for instance in a read-only folder, the file is opened
  // read-only instead; flock takes an exclusive lock on such a descriptor too.
  if (v.fd_ < 0) v.fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (v.fd_ < 0) {
    // ENOENT from the retry only says the file could not be created, so the first open's error is
    // kept as the more telling one.
    if (errno != ENOENT) e = errno;
    // O_NOFOLLOW makes open fail with ELOOP when the lock file is a symbolic link.
    return impossible(e == ELOOP    ? "c'est un lien symbolique"
                      : e == EISDIR ? "c'est un dossier"
                                    : TexteErreurSysteme(e));
  }
  struct stat st {};
  if (::fstat(v.fd_, &st) != 0) return impossible(TexteErreurSysteme(errno));
  // A directory, FIFO or device that opened read-only is refused here, before any lock is tried.
  if (!S_ISREG(st.st_mode))
    return impossible(S_ISDIR(st.st_mode) ? "c'est un dossier" : "ce n'est pas un fichier ordinaire");
  const auto fin = std::chrono::steady_clock::now() + attente;
  for (;;) {
    if (::flock(v.fd_, LOCK_EX | LOCK_NB) == 0) break;
    // EINTR is retried like contention; any other error ends at once. With a zero wait, a single
    // try is made before Occupe is returned.
    if (errno != EWOULDBLOCK && errno != EINTR) return impossible(TexteErreurSysteme(errno));
    if (std::chrono::steady_clock::now() >= fin) {
      v.Libere();
      v.etat_ = Etat::Occupe;
      return v;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  v.etat_ = Etat::Pris;
  // Post-increment: the first lock takes the count from 0 to 1 and sets the time; a second lock,
  // from 1 to 2, keeps it.
  if (locksTenus++ == 0) depuis = fs::file_time_type::clock::now();
  RetireTemporaires(dossier, {}, depuis);
  return v;
}

VerrouDossier::VerrouDossier(VerrouDossier&& autre) noexcept
    : fd_(autre.fd_), etat_(autre.etat_), raison_(std::move(autre.raison_)) {
  // The moved-from object gets no descriptor and state Impossible, so its destructor neither
  // closes the file nor lowers the count.
  autre.fd_ = -1;
  autre.etat_ = Etat::Impossible;
}

VerrouDossier& VerrouDossier::operator=(VerrouDossier&& autre) noexcept {
  if (this != &autre) {
    Libere();
    fd_ = autre.fd_;
    etat_ = autre.etat_;
    raison_ = std::move(autre.raison_);
    autre.fd_ = -1;
    autre.etat_ = Etat::Impossible;
  }
  return *this;
}

VerrouDossier::~VerrouDossier() {
  Libere();
}

void VerrouDossier::Libere() {
  // Occupe and Impossible never raised the count, so only a held lock lowers it.
  if (etat_ == Etat::Pris) --locksTenus;
  if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
  fd_ = -1;
  etat_ = Etat::Impossible;
}

std::optional<fs::file_time_type> VerrouDossier::PrisDepuis() {
  if (locksTenus == 0) return std::nullopt;
  return depuis;
}

}  // namespace ryx

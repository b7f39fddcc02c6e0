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
fs::file_time_type depuis{};

}  // namespace

VerrouDossier VerrouDossier::Prend(const fs::path& dossier, std::chrono::milliseconds attente) {
  VerrouDossier v;
  const fs::path chemin = dossier / kFichierVerrou;
  // Never through a link nor into a FIFO or a device: the lock file is ours alone.
  v.fd_ = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (v.fd_ < 0) v.fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat st {};
  if (v.fd_ < 0 || ::fstat(v.fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    v.Libere();
    v.etat_ = Etat::Impossible;
    return v;
  }
  const auto fin = std::chrono::steady_clock::now() + attente;
  for (;;) {
    if (::flock(v.fd_, LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      v.Libere();
      v.etat_ = Etat::Impossible;
      return v;
    }
    if (std::chrono::steady_clock::now() >= fin) {
      v.Libere();
      v.etat_ = Etat::Occupe;
      return v;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  v.etat_ = Etat::Pris;
  if (locksTenus++ == 0) depuis = fs::file_time_type::clock::now();
  RetireTemporaires(dossier, {}, depuis);
  return v;
}

VerrouDossier::VerrouDossier(VerrouDossier&& autre) noexcept : fd_(autre.fd_), etat_(autre.etat_) {
  autre.fd_ = -1;
  autre.etat_ = Etat::Impossible;
}

VerrouDossier& VerrouDossier::operator=(VerrouDossier&& autre) noexcept {
  if (this != &autre) {
    Libere();
    fd_ = autre.fd_;
    etat_ = autre.etat_;
    autre.fd_ = -1;
    autre.etat_ = Etat::Impossible;
  }
  return *this;
}

VerrouDossier::~VerrouDossier() {
  Libere();
}

void VerrouDossier::Libere() {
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

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace ryx {

/// What a second writer is told when another copy of the program holds the data folder.
inline constexpr const char* kDonneesOccupees =
    "Les données de ce dossier sont utilisées par un autre programme Ryx Loto";

/// The lock file of a data folder; hidden, it holds nothing.
inline constexpr const char* kFichierVerrou = ".RyxLoto.verrou";

/// The lock of one data folder, shared by the windows and ryxloto-cli: whoever changes the
/// data holds it from before reading them to after writing them, so that two copies of the
/// program never undo each other's saves. It is the system's lock on a file (flock), released
/// by the system when the program ends, however it ends.
class VerrouDossier {
 public:
  enum class Etat {
    Pris,       // held by this program until the object goes
    Occupe,     // another program holds it
    Impossible  // no lock can be had here (a read-only folder, a lock file that is a folder or
                // a link, a system that refuses it): nothing may be written in the folder
  };

  /// Takes the lock of `dossier`, waiting at most `attente` for another program to leave it.
  /// Once it is taken, the temporary files that cut saves left in the folder are removed: no
  /// other program can be writing them.
  static VerrouDossier Prend(const std::filesystem::path& dossier, std::chrono::milliseconds attente);

  VerrouDossier() = default;
  VerrouDossier(VerrouDossier&& autre) noexcept;
  VerrouDossier& operator=(VerrouDossier&& autre) noexcept;
  VerrouDossier(const VerrouDossier&) = delete;
  VerrouDossier& operator=(const VerrouDossier&) = delete;
  ~VerrouDossier();

  Etat etat() const { return etat_; }
  bool Pris() const { return etat_ == Etat::Pris; }

  /// Why the lock could not be taken (`Impossible`), in French, naming the lock file:
  /// "Le verrou /d/.RyxLoto.verrou ne peut pas être pris (C'est un dossier)"; empty otherwise.
  const std::string& Raison() const { return raison_; }

  /// When this program took a lock that it still holds: a temporary file older than that was
  /// left by a save that was cut, and is stale.
  static std::optional<std::filesystem::file_time_type> PrisDepuis();

 private:
  void Libere();

  int fd_ = -1;
  Etat etat_ = Etat::Impossible;
  std::string raison_;
};

}  // namespace ryx

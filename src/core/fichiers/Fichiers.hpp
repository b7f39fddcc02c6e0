#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Resultat.hpp"

namespace ryx {

inline constexpr const char* kFichierTirages = "Tirages.trg";
inline constexpr const char* kFichierReglages = "RyxLoto.ini";
inline constexpr const char* kFichierBlocNotes = "RyxLoto.nte";
inline constexpr const char* kFichierBudget = "RyxLoto.bgt";
/// The file that remembers the formulas whose shipped history the player declined at a start
/// (one name a line): the question is not asked again.
inline constexpr const char* kFichierHistoriqueRefuse = "RyxLoto.historique";
/// The addresses of the operator's archives the player set for the update of the draws, one
/// line `nom=adresse` a game (draws::AdresseMiseAJour).
inline constexpr const char* kFichierSources = "RyxLoto.sources";

/// True for a file named as one of the program's own data files above, the draws and settings
/// of every formula, the formula shown, the folder's lock (in any case, in any directory): no
/// game is read from it or written into it, no draws are imported from it, no export or PDF
/// file takes its name, and no save goes into it through a link of another name.
bool EstFichierDonnees(const std::filesystem::path& fichier);

/// True for a game file of any game, by its name's extension in any case (".jeu", ".loto",
/// ".euromillions", ".eurodreams"): no draws are imported from it.
bool EstFichierJeu(const std::filesystem::path& fichier);

/// The path of a data file of the program's directory. An existing entry whose name matches
/// `nom` without regard to letter case is that file (an exact match wins); otherwise the file
/// is new and gets the spelling `nom`.
std::filesystem::path FichierDonnees(const std::filesystem::path& repertoire, std::string_view nom);

/// A file name the player typed, with `extension` (".jeu") added when its own name, the part after
/// the last folder, has none: a dot in a folder's name ("~/.local/...") is no extension.
std::string AvecExtension(const std::string& nom, std::string_view extension);

/// The French words for a system error number ("Permission refusée", "Plus de place sur le
/// disque", ...): every message the player reads is French.
std::string TexteErreurSysteme(int code);

/// What reading a data file gave. Only a missing file is empty: a file that exists but could
/// not be read (no right, an input/output error, a directory or a device of that name) is
/// `Illisible`, and the program must then leave it alone.
struct Lecture {
  enum class Etat { Absent, Lu, Illisible };
  Etat etat = Etat::Absent;
  /// The first bytes of the file, at most the maximum asked for.
  std::string contenu;
  /// The whole size of the file, which may pass the maximum.
  std::uintmax_t taille = 0;
  /// Why the file could not be read, in French.
  std::string erreur;

  bool absent() const { return etat == Etat::Absent; }
  bool lu() const { return etat == Etat::Lu; }
  bool illisible() const { return etat == Etat::Illisible; }
};

/// Reads at most `maximum` bytes of a data file. Anything that is not a regular file is
/// unreadable, so a FIFO never hangs the program and /dev/zero never fills its memory.
Lecture LitDonnees(const std::filesystem::path& chemin, std::size_t maximum);

/// The one rule every data file follows: a file that exists but could not be read at start is
/// never written over in this run, whatever happened since, so the player's data stay whole.
class GardeFichier {
 public:
  /// Remembers how the file was read (a later successful read lifts the guard).
  void Note(const Lecture& lecture);
  /// The data are open read-only, another copy of the program holding them: the file is left
  /// alone too, and only a change that it would have received is reported.
  void LectureSeule();
  /// The file was read but holds damage that a save would make final: it is left alone for
  /// `raison` (French, "il est endommagé ..."), as an unreadable one.
  void Endommage(std::string raison);
  bool Protege() const { return protege_; }
  bool EnLectureSeule() const { return lectureSeule_; }
  /// The French reason the file is left alone; empty when it may be written.
  const std::string& Raison() const { return raison_; }

 private:
  bool protege_ = false;
  bool lectureSeule_ = false;
  std::string raison_;
};

/// Why a read-only file was not written.
inline constexpr const char* kLectureSeule =
    "les données sont ouvertes en lecture seule, un autre programme Ryx Loto les utilise";

/// What the close of the program did with one data file.
struct Sauvegarde {
  enum class Etat { Ecrit, Inchange, Protege, Echec };
  std::string fichier;
  Etat etat = Etat::Inchange;
  /// Why it was not written (Protege, Echec), in French.
  std::string raison;
  bool ok() const { return etat == Etat::Ecrit || etat == Etat::Inchange; }
};

/// Writes `contenu` into a data file unless its guard forbids it; the outcome is said in
/// `Sauvegarde`, and a failed write leaves the old file whole. Under a read-only guard, a file
/// that already holds `contenu` is `Inchange`: only what is really not saved is reported.
Sauvegarde SauveDonnees(const std::filesystem::path& chemin, std::string_view contenu, const GardeFichier& garde);

/// Replaces a file by `contenu` in one step: the bytes go to a temporary file of the same
/// directory, which is flushed to disk and then renamed over the old file, and the directory is
/// flushed after the rename so that a power cut keeps either the old file or the new one. Only a
/// regular file is replaced, and only when its write permission allows it (even to its owner
/// with every right, root included: a file the player made read-only stays as it is); the new
/// file keeps the old one's permissions. A symbolic link is written through to its target, but a
/// target that is a FIFO, a device, a socket or a directory (directly or behind links), or one of
/// the program's data files under another name than the link's, is refused and left as it is.
/// On any failure the old file is left whole, the temporary file is removed and the result says
/// why.
Resultat EcritFichier(const std::filesystem::path& chemin, std::string_view contenu);

/// The same for a file the player names (an export, a PDF): it never takes the name of one of
/// the program's data files, whatever its letter case.
Resultat EcritDocument(const std::filesystem::path& chemin, std::string_view contenu);

/// Removes the temporary files that cut saves left in `dossier` (named ".<file>.<digits>.tmp")
/// when they are older than `avant`: those of the file `fichier`, or of any file when it is
/// empty. A save under way is never younger than the lock its program holds, so only files
/// older than that are stale.
void RetireTemporaires(const std::filesystem::path& dossier, const std::string& fichier,
                       std::filesystem::file_time_type avant);

/// The system calls every read and every save of a file goes through: open, read; and for a
/// save, in their order, write (as many times as needed), sync to disk, close, rename over the
/// old file. Each sets errno and returns -1 on failure, as the system does.
struct AppelsFichiers {
  std::function<int(const char* chemin, int drapeaux, unsigned mode)> open;
  std::function<long(int fd, char* octets, std::size_t taille)> read;
  std::function<long(int fd, const char* octets, std::size_t taille)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* de, const char* vers)> rename;
};

/// The system's own calls.
AppelsFichiers AppelsSysteme();

/// While it lives, every read and save of a file goes through `appels` instead of the system's
/// calls: tests make a file fail to open or to read, and a save fail at any byte, at the sync,
/// the close or the rename.
class PannesFichiers {
 public:
  explicit PannesFichiers(AppelsFichiers appels);
  ~PannesFichiers();
  PannesFichiers(const PannesFichiers&) = delete;
  PannesFichiers& operator=(const PannesFichiers&) = delete;
};

}  // namespace ryx

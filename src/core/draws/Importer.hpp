#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/Loto.hpp"

namespace ryx::draws {

/// The file kinds of the import dialog, in the order of its filter list; the value is the
/// `FiltreImport` setting.
enum class TypeImport : std::int32_t {
  Csv = 1,       // ";"-separated draws, no header: the export file
  Fdj = 2,       // the operator's former history file: a header with "BOULE", fixed-width lines
  Officiel = 3,  // the operator's current history file, .csv or .zip, read by column name
};

/// The kind the dialog opens on for a `FiltreImport` setting: 1 to 3 as they are, anything
/// else (0 for a missing settings file) the first kind.
TypeImport TypeDepuisFiltre(std::int32_t filtre);

struct FiltreFichier {
  const char* nom;    // as the dialog shows it
  const char* motif;  // the file name patterns, separated by blanks
};
inline constexpr std::array<FiltreFichier, 3> kFiltresImport{{
    {"Texte+point virgule (*.csv)", "*.csv"},
    {"Française des jeux, ancien format (*.*)", "*"},
    {"Française des jeux, fichier officiel (*.csv;*.zip)", "*.csv *.zip"},
}};

// Texts the windows show.
inline constexpr const char* kImporte = "Importe...";  // status panel 0 while the import runs
inline constexpr const char* kErreurLecture = "Erreur en lecture";
inline constexpr const char* kPasFichierFdj = "Ce n'est pas un fichier Française des jeux.";
inline constexpr const char* kNouveauLoto =
    "Ce fichier est celui du Loto à cinq numéros et numéro chance : ce jeu n'est pas le Loto 6/49.";
inline constexpr const char* kZipSansCsv = "Ce fichier zip ne contient aucun fichier .csv.";
inline constexpr const char* kFichierTropGros = "Ce fichier est trop gros pour être un fichier de tirages.";
inline constexpr const char* kFichierDuProgramme =
    "Ce fichier est un fichier de données de Ryx Loto, pas un fichier de tirages à importer.";
inline constexpr const char* kOfficielReconnu =
    "Ce fichier est le fichier officiel de la Française des jeux : il a été lu comme tel "
    "(type « Française des jeux, fichier officiel »).";
inline constexpr const char* kTablePleine =
    "La table des tirages est pleine (8 000 tirages) : l'importation s'arrête là.";

/// The program's own lines of today's Loto given to the 6/49 import.
inline constexpr const char* kLignes549 =
    "Ces lignes sont des tirages du Loto 5/49 (cinq numéros et numéro chance) : ce ne sont pas des tirages du "
    "Loto 6/49.";

/// "1 ligne ignorée : ..." or "N lignes ignorées : ...", for lines dropped for their numbers.
std::string MessageLignesRejetees(int lignes, Formule f);

/// Why a line's date keeps it out of the table.
enum class DateRefusee {
  Inexistante,  // no day of the calendar from 1900 on (31/02/2026, "1900")
  Future,       // after today: a draw that has not taken place
};

/// "1 ligne ignorée : sa date, 31/02/2026, n'existe pas." or "N lignes ignorées : leur date ...
/// (la première : ...).", for lines dropped for their date; `premiere` is the first one met.
std::string MessageDatesRejetees(int lignes, DateRefusee pourquoi, std::int32_t premiere);

/// For `aujourdhui` where no day bounds the dates: only the calendar does.
inline constexpr std::int32_t kSansAujourdhui = 99991231;

struct ResultatImport {
  bool lu = false;  // the file was read and accepted; when false nothing changed and `message` says why
  int ajoutes = 0;  // draws appended to the table
  int rejetes = 0;  // lines dropped: a number missing, outside 1 to 49 or repeated, or a date refused
  /// Of the lines dropped, those dated a day that does not exist and those dated after today,
  /// with the first such date met in each case.
  int datesInexistantes = 0, datesFutures = 0;
  std::int32_t premiereInexistante = 0, premiereFuture = 0;
  bool plein = false;    // the table filled up before the end of the file
  bool modifie = false;  // the table changed: TiragesModifies was set
  bool reconnu = false;  // another kind was chosen, but the file is the operator's current one and was read so
  std::int32_t dernierTirage = -1;  // the new DernierTirage
  /// The file was refused because it is a history of that other formula (the window offers to
  /// show that formula).
  std::optional<Formule> autreFormule;
  std::string message;  // to show in a message box when not empty
};

/// The kind that reads a file chosen as `choisi`: that one, unless the file is the operator's
/// current history file (a zip, or a header naming its columns), which only the official kind
/// reads and which the other kinds would refuse.
TypeImport TypeLu(TypeImport choisi, std::string_view octets);

/// What the player is told at the end of an import: "4 858 tirages importés.", then the lines
/// left out and the warnings; only the reason when the file was refused.
std::string MessageImport(const ResultatImport& r);
/// The count of an import: "0 tirage importé.", "1 tirage importé.", "1 954 tirages importés.".
std::string TiragesImportes(int n);

/// The whole import of a chosen file into `loto`: reads it whole (lines ended by CR LF, CR or
/// LF alike) and appends its draws. The file is only read, never written. Updates tirages,
/// DernierTirage, TiragesModifies (when a draw was added) and FiltreImport (when the file was
/// accepted). The program's own data files (draws, settings, notepad, budget, games) are
/// refused: read as text they would only give garbage. A line dated a day that does not exist
/// (`DateValide`) or after `aujourdhui` (today, yyyymmdd: the windows and the command line pass
/// the day's date) is dropped and counted, whatever kind of file holds it.
ResultatImport Importer(Loto& loto, TypeImport type, const std::filesystem::path& fichier,
                        std::int32_t aujourdhui = kSansAujourdhui);

/// The same on a file's bytes, without touching the disk. Each game has its reader: under
/// EuroMillions and EuroDreams every draw whose date the table lacks goes in at its place in
/// date order, whatever the order of the file and of the imports, and its balls are checked
/// against the pools of its date's era. An operator's history of another game is refused under
/// every game, naming that game (`autreFormule`).
ResultatImport ImporteOctets(Loto& loto, TypeImport type, std::string_view octets,
                             std::int32_t aujourdhui = kSansAujourdhui);

/// Whether a file's name is that of one of the program's own data files (letter case aside).
bool EstFichierDuProgramme(const std::filesystem::path& fichier);

}  // namespace ryx::draws

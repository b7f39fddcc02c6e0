#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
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
    {"Francaise des jeux  (*.*)", "*"},
    {"Française des jeux, fichier officiel (*.csv;*.zip)", "*.csv *.zip"},
}};

// Texts the windows show.
inline constexpr const char* kImporte = "Importe...";  // status panel 0 while the import runs
inline constexpr const char* kErreurLecture = "Erreur en lecture";
inline constexpr const char* kPasFichierFdj = "Ce n'est pas un fichier Francaise des jeux";
inline constexpr const char* kNouveauLoto =
    "Ce fichier est celui du Loto à cinq numéros et numéro chance : ce jeu n'est pas le Loto 6/49";
inline constexpr const char* kZipSansCsv = "Ce fichier zip ne contient aucun fichier .csv";
inline constexpr const char* kFichierTropGros = "Ce fichier est trop gros pour être un fichier de tirages";
inline constexpr const char* kTablePleine =
    "La table des tirages est pleine (8000 tirages) : l'importation s'arrête là";

/// "1 ligne ignorée : ..." or "N lignes ignorées : ...", for lines dropped for their numbers.
std::string MessageLignesRejetees(int lignes);

struct ResultatImport {
  bool lu = false;                  // the file was read and accepted; when false nothing changed and `message` says why
  int ajoutes = 0;                  // draws appended to the table
  int rejetes = 0;                  // lines dropped because a number is missing, outside 1 to 49 or repeated
  bool plein = false;               // the table filled up before the end of the file
  bool modifie = false;             // the table changed: TiragesModifies was set
  bool reecrit = false;             // the file was rewritten with CR LF line ends
  std::int32_t dernierTirage = -1;  // the new DernierTirage
  std::string message;              // to show in a message box when not empty
};

/// The whole import of a chosen file into `loto`: reads it whole, gives kinds 1 and 2 CR LF
/// line ends on disk (when the file or its folder cannot be written, the import goes on from
/// the file as it is), then appends its draws. Updates tirages, DernierTirage,
/// TiragesModifies (when a draw was added) and FiltreImport (when the file was accepted).
ResultatImport Importer(Loto& loto, TypeImport type, const std::filesystem::path& fichier);

/// The same on a file's bytes, without touching the disk.
ResultatImport ImporteOctets(Loto& loto, TypeImport type, std::string_view octets);

/// The text with every line (ended by CR LF, CR or LF, or by the end of the text) followed by
/// CR LF.
std::string TexteCrLf(std::string_view texte);

/// Rewrites `fichier`, whose bytes are `contenu`, with CR LF line ends, safely: the copy is
/// written next to it and renamed over it. A file already in that form, or holding NUL bytes
/// (not a text), is left alone. True when the file was rewritten.
bool PrepareFinsDeLigne(const std::filesystem::path& fichier, std::string_view contenu);

}  // namespace ryx::draws

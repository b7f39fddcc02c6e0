#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Resultat.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Importer.hpp"
#include "core/reseau/Telechargement.hpp"

namespace ryx::draws {

/// The file of the data folder that holds the archive addresses the player set, one line
/// `nom=adresse` per game (`Regles::nom`), ended by CR LF; a game without a line takes its
/// default address. A missing or unreadable file gives every default; a line whose address is not
/// http:// or https:// is passed over. It is one of the program's data files (`EstFichierDonnees`).
using ryx::kFichierSources;

/// Whether `adresse` may be downloaded from: http:// or https:// (in any case) and something
/// after it, without blank or control character.
bool AdresseValide(std::string_view adresse);

// What the update says when the archive is refused; nothing is then changed.
inline constexpr const char* kPageWeb =
    "Le serveur a répondu par une page web, pas par l'archive des tirages : son adresse a peut-être changé.";
inline constexpr const char* kPasArchiveZip = "La réponse du serveur n'est pas une archive zip.";
inline constexpr const char* kArchiveIllisible = "L'archive téléchargée est incomplète ou abîmée : elle ne se lit pas.";
inline constexpr const char* kArchiveSansCsv = "L'archive téléchargée ne contient aucun fichier .csv.";
inline constexpr const char* kArchivePlusieursCsv =
    "L'archive téléchargée contient plusieurs fichiers .csv : on ne sait lequel lire.";
inline constexpr const char* kArchiveTropGrosse =
    "Le fichier de l'archive téléchargée dépasse 16 Mo une fois décompressé : ce n'est pas un historique des "
    "tirages.";
inline constexpr const char* kArchivePasFdj =
    "L'archive téléchargée ne contient pas un historique des tirages de la Française des jeux.";
inline constexpr const char* kMiseAJourAnnulee = "Mise à jour annulée.";

/// The address of the operator's current history archive of game `f`: the player's, or the
/// game's default (`Regles::archive`); empty for a game that has no more draws (the 6/49).
std::string AdresseMiseAJour(const std::filesystem::path& repertoire, Formule f);
/// Sets the address of game `f` (trimmed; empty or the default itself: back to the default, the
/// game's line removed), through the safe write, keeping the other lines as they are. Refused,
/// and nothing written, for an address that is not `AdresseValide`, for a game no longer drawn,
/// and when the file exists but cannot be read.
Resultat EcritAdresseMiseAJour(const std::filesystem::path& repertoire, Formule f, const std::string& adresse);

struct ResultatMiseAJour {
  bool ok = false;      // the archive was checked and imported; false: nothing changed
  bool annule = false;  // the player cancelled the download
  ResultatImport import;
  std::string message;  // what the player is told, success or failure
};

/// Checks a downloaded archive whole (a zip holding one csv whose header is a layout known for
/// the game of `loto`) and imports every draw the table lacks. `loto` changes only when it
/// succeeds; nothing is written: the caller saves the draws through the safe write.
ResultatMiseAJour ImporteArchive(Loto& loto, std::string_view octets, std::int32_t aujourdhui);

/// Downloads the archive at `adresse` and imports it as `ImporteArchive` does.
ResultatMiseAJour MetAJour(Loto& loto, const std::string& adresse, const reseau::Progression& progression,
                           std::int32_t aujourdhui);

/// The date (yyyymmdd) of the table's latest draw, 0 for an empty table.
std::int32_t DateDernierTirage(const Loto& loto);

/// "12 nouveaux tirages, dernier le 12/12/2026", "1 nouveau tirage, dernier le …", or "Déjà à
/// jour (dernier tirage le 12/12/2026)".
std::string MessageMiseAJour(const Loto& loto, const ResultatImport& r);

}  // namespace ryx::draws

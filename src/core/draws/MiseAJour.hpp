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
/// `nom=adresse` per game (`Regles::nom`); a game without a line takes its default address.
inline constexpr const char* kFichierSources = "RyxLoto.sources";

/// The address of the operator's current history archive of game `f`: the player's, or the
/// game's default (`Regles::archive`); empty for a game that has no more draws (the 6/49).
std::string AdresseMiseAJour(const std::filesystem::path& repertoire, Formule f);
/// Sets the address of game `f` (empty: back to its default), through the safe write.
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

/// "12 nouveaux tirages, dernier le 12/12/2026", "1 nouveau tirage, dernier le …", or "Déjà à
/// jour (dernier tirage le 12/12/2026)".
std::string MessageMiseAJour(const Loto& loto, const ResultatImport& r);

}  // namespace ryx::draws

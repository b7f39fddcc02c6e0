#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/fichiers/Fichiers.hpp"

namespace ryx {

/// Why a data file over its reader's limit is left alone.
inline constexpr const char* kTropGros = "Fichier trop gros";

/// Reads a data file whole, or not at all: a file over `maximum` bytes is unreadable ("Fichier
/// trop gros"), so that it is guarded and never written back cut short.
Lecture LitDonneesEntieres(const std::filesystem::path& chemin, std::size_t maximum);

/// Turns a read into a refusal for the file's size, for a reader that finds its content over
/// its limit once read (the budget counts its lines).
void RefuseTropGros(Lecture& lecture);

/// Saves a data file as `SauveDonnees` does, but never one its reader would refuse at the next
/// start: a content over `maximum` bytes, or one its reader says it cannot take back
/// (`relisible` false), is not written; the old file stays whole and the outcome (Echec) says
/// why, in French.
Sauvegarde SauveDonneesEntieres(const std::filesystem::path& chemin, std::string_view contenu,
                                const GardeFichier& garde, std::size_t maximum, bool relisible = true);

}  // namespace ryx

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ryx {

/// The path of a data file of the program's directory. An existing entry whose name matches
/// `nom` without regard to letter case is that file (an exact match wins); otherwise the file
/// is new and gets the spelling `nom`.
std::filesystem::path FichierDonnees(const std::filesystem::path& repertoire, std::string_view nom);

/// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> LitFichier(const std::filesystem::path& chemin);

/// Replaces a file by `contenu` in one step: the bytes go to a temporary file of the same
/// directory, which is flushed to disk and then renamed over the old file. On any failure the
/// old file is left whole, the temporary file is removed and `erreur` (when given) says why.
bool EcritFichier(const std::filesystem::path& chemin, std::string_view contenu, std::string* erreur = nullptr);

}  // namespace ryx

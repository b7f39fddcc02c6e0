#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ryx {

/// What a test finds in a file, whole, read directly (never through the program's own reading,
/// nor its fault injection); nothing when it cannot be opened or read.
std::optional<std::string> LitFichier(const std::filesystem::path& chemin);

}  // namespace ryx

/*
 * Reads a whole file as raw bytes, without newline translation, and gives nothing for a directory,
 * a file that cannot be opened, or a failed read.
 */
#include "commun/LitFichier.hpp"

#include <fstream>
#include <iterator>

namespace ryx {

std::optional<std::string> LitFichier(const std::filesystem::path& chemin) {
  std::error_code ec;
  if (std::filesystem::is_directory(chemin, ec)) return std::nullopt;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::nullopt;
  return contenu;
}

}  // namespace ryx

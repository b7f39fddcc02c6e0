// The notepad file: any bytes give a text, and the text saved reads back the same.
#include <cstdint>
#include <string>

#include "FuzzCommun.hpp"
#include "core/tools/BlocNotes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  const std::string texte = tools::TexteDepuisFichier(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string fichier = tools::FichierDepuisTexte(texte);
  fuzz::Exige(tools::TexteDepuisFichier(fichier) == texte, "ce qui est sauvé se relit pareil");
  fuzz::Exige(tools::FichierDepuisTexte(tools::TexteDepuisFichier(fichier)) == fichier, "le fichier sauvé est stable");
  return 0;
}

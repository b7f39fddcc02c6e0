// The notepad file: any bytes give a text, and the text saved reads back the same.
#include <cstdint>
#include <string>

#include "FuzzCommun.hpp"
#include "core/utilitaires/BlocNotes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  const std::string texte =
      utilitaires::TexteDepuisFichier(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string fichier = utilitaires::FichierDepuisTexte(texte);
  fuzz::Exige(utilitaires::TexteDepuisFichier(fichier) == texte, "ce qui est sauvé se relit pareil");
  fuzz::Exige(utilitaires::FichierDepuisTexte(utilitaires::TexteDepuisFichier(fichier)) == fichier,
              "le fichier sauvé est stable");
  return 0;
}

// The settings file: any text reads as settings, and what is saved reads back the same.
#include <cstdint>
#include <string_view>

#include "FuzzCommun.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  const Reglages r = LitReglages(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string texte = TexteReglages(r);
  fuzz::Exige(LitReglages(texte) == r || r.TexteReserve.find_first_of("\r\n") != std::string::npos,
              "ce qui est sauvé se relit pareil");
  fuzz::Exige(TexteReglages(LitReglages(texte)) == texte, "le texte sauvé est stable");
  return 0;
}

// The draws file: any bytes load into a table within its bound, and what is saved reads back the same.
#include <cstdint>
#include <string>

#include "FuzzCommun.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  static Tirages table{};
  const std::string octets(reinterpret_cast<const char*>(data), size);
  const int lus = LitTirages(table, octets);
  fuzz::Exige(lus >= 0 && lus <= static_cast<int>(kMaxTirages), "au plus 8000 enregistrements lus");
  const std::string sauve = OctetsTirages(table);
  fuzz::Exige(sauve.size() == static_cast<std::size_t>(NombreTirages(table)) * kTailleTirage, "12 octets par tirage");
  // A file without damage keeps every draw it holds; one with damage is told by its count.
  int dates = 0;
  for (int i = 0; i < lus; ++i) dates += table[static_cast<std::size_t>(i)].vide() ? 0 : 1;
  fuzz::Exige(TiragesCaches(table, lus) == dates - NombreTirages(table), "chaque tirage caché est compté");
  static Tirages relu{};
  LitTirages(relu, sauve);
  fuzz::Exige(OctetsTirages(relu) == sauve, "ce qui est sauvé se relit pareil");
  return 0;
}

// The 5/49 draws file: any bytes load into a table and its prize tables within their bounds, and
// what is saved reads back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCommun.hpp"
#include "core/draws/Tirages549.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  static Tirages table{};
  static std::vector<draws::Rapports> rapports;
  const std::string octets(reinterpret_cast<const char*>(data), size);
  const int lus = draws::LitTirages549(table, rapports, octets);
  fuzz::Exige(lus >= 0 && lus <= static_cast<int>(kMaxTirages), "au plus 8000 enregistrements lus");
  for (const draws::Rapports& r : rapports) fuzz::Exige(r.rangs <= draws::kRangs549, "au plus 9 rangs");
  const std::string sauve = draws::OctetsTirages549(table, rapports);
  fuzz::Exige(sauve.size() == static_cast<std::size_t>(NombreTirages(table)) * draws::kTailleTirage549,
              "124 octets par tirage");
  // A file without damage keeps every draw it holds; one with damage is told by its count.
  int dates = 0;
  for (int i = 0; i < lus; ++i) dates += table[static_cast<std::size_t>(i)].vide() ? 0 : 1;
  fuzz::Exige(TiragesCaches(table, lus) == dates - NombreTirages(table), "chaque tirage caché est compté");
  static Tirages relu{};
  static std::vector<draws::Rapports> relus;
  draws::LitTirages549(relu, relus, sauve);
  fuzz::Exige(draws::OctetsTirages549(relu, relus) == sauve, "ce qui est sauvé se relit pareil");
  return 0;
}

#include "core/draws/Tirages549.hpp"

#include "core/draws/TiragesJeu.hpp"

namespace ryx::draws {

int LitTirages549(Tirages& table, std::vector<Rapports>& rapports, std::string_view octets) {
  const int records = LitEnregistrements(table, rapports, octets, kRangs549);
  // A 5/49 draw has no N6, whatever a damaged file holds there.
  for (int i = 0; i < records; ++i) table[static_cast<std::size_t>(i)].n[5] = 0;
  return records;
}

std::string OctetsTirages549(const Tirages& table, const std::vector<Rapports>& rapports) {
  return OctetsEnregistrements(table, rapports, kRangs549);
}

}  // namespace ryx::draws

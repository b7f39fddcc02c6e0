#include "core/draws/Tirages.hpp"

#include <algorithm>

namespace ryx {

int NombreTirages(const Tirages& table) {
  int n = 0;
  while (n < static_cast<int>(table.size()) && !table[static_cast<std::size_t>(n)].vide()) ++n;
  return n;
}

int LitTirages(Tirages& table, std::string_view octets) {
  VideTirages(table);
  const std::size_t records = std::min(octets.size() / kTailleTirage, table.size());
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  for (std::size_t i = 0; i < records; ++i) table[i] = LitTirage(p + i * kTailleTirage);
  return static_cast<int>(records);
}

std::string OctetsTirages(const Tirages& table) {
  const auto n = static_cast<std::size_t>(NombreTirages(table));
  std::string octets(n * kTailleTirage, '\0');
  auto* p = reinterpret_cast<unsigned char*>(octets.data());
  for (std::size_t i = 0; i < n; ++i) EcritTirage(table[i], p + i * kTailleTirage);
  return octets;
}

void VideTirages(Tirages& table) {
  for (auto& t : table) t.date = 0;
}

}  // namespace ryx

/*
 * Reads and writes the draw table as a flat run of 12-byte records, and formats draw counts. The
 * table has no stored length: NombreTirages stops at the first empty slot. OctetsTirages writes
 * only that prefix, and TiragesCaches counts the filled slots beyond it.
 */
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
  // Integer division drops a trailing partial record: 30 bytes give 2 records.
  const std::size_t records = std::min(octets.size() / kTailleTirage, table.size());
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  for (std::size_t i = 0; i < records; ++i) table[i] = LitTirage(p + i * kTailleTirage);
  return static_cast<int>(records);
}

int TiragesCaches(const Tirages& table, int enregistrements) {
  const int fin = std::min(enregistrements, static_cast<int>(table.size()));
  int caches = 0;
  // Starts one past `NombreTirages`, since that slot is the empty one ending the table.
  for (int i = NombreTirages(table) + 1; i < fin; ++i) caches += table[static_cast<std::size_t>(i)].vide() ? 0 : 1;
  return caches;
}

std::string OctetsTirages(const Tirages& table) {
  const auto n = static_cast<std::size_t>(NombreTirages(table));
  std::string octets(n * kTailleTirage, '\0');
  auto* p = reinterpret_cast<unsigned char*>(octets.data());
  for (std::size_t i = 0; i < n; ++i) EcritTirage(table[i], p + i * kTailleTirage);
  return octets;
}

void VideTirages(Tirages& table) {
  // Clearing the date is enough, because `vide` looks only at the date.
  for (auto& t : table) t.date = 0;
}

std::string Milliers(int n, std::string_view separateur) {
  std::string chiffres = std::to_string(n);
  const std::size_t signe = n < 0 ? 1 : 0;
  // Inserts from the right, so earlier positions stay valid: "1234567" → "1234 567" → "1 234 567";
  // the sign is skipped, so "-1234" → "-1 234".
  for (std::size_t i = chiffres.size(); i > signe + 3; i -= 3) chiffres.insert(i - 3, separateur);
  return chiffres;
}

std::string ResumeTirages(const Tirages& table) {
  const int n = NombreTirages(table);
  if (n == 0) return "Aucun tirage";
  return Milliers(n) + (n == 1 ? " tirage" : " tirages") + ", dernier le " +
         DateTexte(table[static_cast<std::size_t>(n - 1)].date);
}

}  // namespace ryx

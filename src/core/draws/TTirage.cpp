/*
 * Converts one draw between its 12-byte file record, its export line and its date texts.
 * EcritTirage and LitTirage are exact inverses: bytes 0–3 hold the date in little-endian order,
 * bytes 4–10 the seven numbers, and byte 11 the reserved byte.
 */
#include "core/draws/TTirage.hpp"

#include <cstdio>

#include "core/utilitaires/Calendrier.hpp"

namespace ryx {

void EcritTirage(const TTirage& t, unsigned char* octets) {
  // Shifting the unsigned value keeps the byte split well defined even for a negative date;
  // LitTirage casts it back.
  const auto d = static_cast<std::uint32_t>(t.date);
  octets[0] = static_cast<unsigned char>(d & 0xFF);
  octets[1] = static_cast<unsigned char>((d >> 8) & 0xFF);
  octets[2] = static_cast<unsigned char>((d >> 16) & 0xFF);
  octets[3] = static_cast<unsigned char>((d >> 24) & 0xFF);
  // `n` has 7 entries, filling bytes 4 to 10, so `octets` must hold `kTailleTirage` bytes.
  for (std::size_t i = 0; i < t.n.size(); ++i) octets[4 + i] = t.n[i];
  octets[11] = t.reserve;
}

TTirage LitTirage(const unsigned char* octets) {
  TTirage t;
  const std::uint32_t d = static_cast<std::uint32_t>(octets[0]) | (static_cast<std::uint32_t>(octets[1]) << 8) |
                          (static_cast<std::uint32_t>(octets[2]) << 16) | (static_cast<std::uint32_t>(octets[3]) << 24);
  t.date = static_cast<std::int32_t>(d);
  for (std::size_t i = 0; i < t.n.size(); ++i) t.n[i] = octets[4 + i];
  t.reserve = octets[11];
  return t;
}

std::string LigneTirage(const TTirage& t, Formule f) {
  std::string s = std::to_string(t.date);
  auto ajoute = [&s](int v) {
    s += ';';
    s += std::to_string(v);
  };
  // Each pool's balls from its place on: the main pool's, then the second pool's.
  const Ere& ere = EreDu(ReglesDe(f), t.date);
  // Each pool adds its slots `place` to `place + tires - 1`; a pool with no balls adds nothing.
  for (const Boules* pool : {&ere.numeros, &ere.second})
    for (std::size_t i = pool->place; i < pool->place + static_cast<std::size_t>(pool->tires); ++i) ajoute(t.n[i]);
  return s;
}

std::string DateTexte(std::int32_t date) {
  char buf[32];
  // 20081004 gives 4, 10 and 2008, so "04/10/2008".
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", date % 100, (date / 100) % 100, date / 10000);
  return buf;
}

bool DateValide(long long yyyymmdd) {
  return yyyymmdd >= 19000101 && utilitaires::DateExiste(yyyymmdd);
}

std::string DateLue(long long yyyymmdd) {
  // Only eight-digit values are split into day, month and year; 1900 stays "1900".
  if (yyyymmdd >= 10000000 && yyyymmdd <= 99999999) return DateTexte(static_cast<std::int32_t>(yyyymmdd));
  return std::to_string(yyyymmdd);
}

}  // namespace ryx

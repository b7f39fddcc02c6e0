#include "core/draws/Tirages549.hpp"

#include <algorithm>
#include <cstdint>

namespace ryx::draws {

namespace {

constexpr std::size_t kDebutRapports = kTailleTirage + 4;

template <class T>
void Ecrit(unsigned char* p, T v) {
  auto u = static_cast<std::make_unsigned_t<T>>(v);
  for (std::size_t i = 0; i < sizeof(T); ++i, u >>= 8) p[i] = static_cast<unsigned char>(u & 0xFF);
}

template <class T>
T Lit(const unsigned char* p) {
  std::make_unsigned_t<T> u = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) u = static_cast<std::make_unsigned_t<T>>(u << 8 | p[i]);
  return static_cast<T>(u);
}

}  // namespace

int LitTirages549(Tirages& table, std::vector<Rapports>& rapports, std::string_view octets) {
  VideTirages(table);
  rapports.assign(table.size(), Rapports{});
  const std::size_t records = std::min(octets.size() / kTailleTirage549, table.size());
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  for (std::size_t i = 0; i < records; ++i, p += kTailleTirage549) {
    table[i] = LitTirage(p);
    table[i].n[5] = 0;  // a 5/49 draw has no N6, whatever a damaged file holds there
    Rapports& r = rapports[i];
    r.rangs = std::min<std::uint8_t>(p[kTailleTirage], Rapports::kRangsMax);
    for (std::size_t k = 0; k < r.rang.size(); ++k) {
      const unsigned char* q = p + kDebutRapports + 12 * k;
      r.rang[k] = {Lit<std::uint32_t>(q), Lit<std::int64_t>(q + 4)};
    }
  }
  return static_cast<int>(records);
}

std::string OctetsTirages549(const Tirages& table, const std::vector<Rapports>& rapports) {
  const auto n = static_cast<std::size_t>(NombreTirages(table));
  std::string octets(n * kTailleTirage549, '\0');
  auto* p = reinterpret_cast<unsigned char*>(octets.data());
  for (std::size_t i = 0; i < n; ++i, p += kTailleTirage549) {
    EcritTirage(table[i], p);
    const Rapports r = i < rapports.size() ? rapports[i] : Rapports{};
    p[kTailleTirage] = r.rangs;
    for (std::size_t k = 0; k < r.rang.size(); ++k) {
      unsigned char* q = p + kDebutRapports + 12 * k;
      Ecrit(q, r.rang[k].gagnants);
      Ecrit(q + 4, r.rang[k].centimes);
    }
  }
  return octets;
}

}  // namespace ryx::draws

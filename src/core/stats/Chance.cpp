#include "core/stats/Chance.hpp"

#include "core/Formule.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::stats {

int ChanceDe(const TTirage& t) {
  const int c = t.n[kPlaceChance];
  return c >= 1 && c <= ReglesDe(Formule::Loto549).chanceMax ? c : 0;
}

Chances Chance(const Tirages& table) {
  Chances r;
  const int dernier = IndexDernier(table);
  r.tirages = dernier + 1;
  r.depuis.fill(r.tirages);
  for (int i = 0; i <= dernier; ++i) {
    const int c = ChanceDe(table[static_cast<std::size_t>(i)]);
    if (c == 0) continue;
    ++r.sorties[static_cast<std::size_t>(c)];
    r.depuis[static_cast<std::size_t>(c)] = dernier - i;
  }
  return r;
}

}  // namespace ryx::stats

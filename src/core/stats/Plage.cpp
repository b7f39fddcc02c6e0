#include "core/stats/Plage.hpp"

namespace ryx {

int IndexDernier(const Tirages& table) {
  return NombreTirages(table) - 1;
}

SortiesTirage SortiesDe(const TTirage& t, bool complementaire) {
  SortiesTirage s;
  const std::size_t compte = complementaire ? 7 : 6;
  for (std::size_t i = 0; i < compte; ++i)
    if (NumeroValide(t.n[i])) s.n[static_cast<std::size_t>(s.nb++)] = t.n[i];
  return s;
}

}  // namespace ryx

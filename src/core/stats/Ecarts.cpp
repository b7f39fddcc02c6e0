#include "core/stats/Ecarts.hpp"

#include "core/stats/Plage.hpp"

namespace ryx::stats {

Ecarts Ecart(const Tirages& table, const Regles& regles) {
  Ecarts e;
  e.dernier = IndexDernier(table);
  e.caption = "Écarts au tirage " + std::to_string(e.dernier + 1);
  if (e.dernier >= 0) e.caption += " au " + DateTexte(table[static_cast<std::size_t>(e.dernier)].date);
  // A number is listed once, in the row of its latest draw; a damaged draw that holds it twice
  // still lists it once.
  std::array<bool, kNumeroMaxJeux + 1> liste{};
  for (int r = 0; r < kLignesEcarts && e.dernier - r >= 0; ++r) {
    std::size_t cellule = 0;
    for (int n : SortiesDe(table[static_cast<std::size_t>(e.dernier - r)], regles.numeros, regles.numerosMax)) {
      if (liste[n]) continue;
      liste[n] = true;
      e.lignes[static_cast<std::size_t>(r)][cellule++] = n;
    }
  }
  return e;
}

}  // namespace ryx::stats

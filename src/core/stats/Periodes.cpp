#include "core/stats/Periodes.hpp"

#include <algorithm>
#include <array>

#include "core/stats/Graphe60.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::stats {

Periodes Sorties(const Tirages& table, const Reglages& reglages) {
  Periodes p;
  p.dernier = IndexDernier(table);
  // Only draws of the table are read: a period longer than the history is the whole history.
  p.premier = reglages.Periode > 0 ? std::max(p.dernier - reglages.Periode + 1, 0) : 0;
  for (int i = p.premier; i <= p.dernier; ++i)
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], reglages.Complementaire)) ++p.compte[n];
  p.tropLongue = std::any_of(p.compte.begin() + 1, p.compte.end(), [](int c) { return c > kSortiesMax; });
  p.caption = "Sorties par périodes";
  if (p.dernier >= 0) p.caption += " [" + std::to_string(p.premier + 1) + " - " + std::to_string(p.dernier + 1) + "]";
  return p;
}

void Axes(Canvas& c, const Periodes&) {
  Fond(c, 550);
  c.line(50, 300, 350, 300);
  c.line(50, 300, 50, 50);
  for (int i = 1; i <= 16; ++i) c.text(20, 15 * i + 40, std::to_string(17 - i));
  for (int n = 0; n <= 13; ++n) c.text(20 * n + 60, 305, std::to_string(n));
}

void Gauss(Canvas& c, const Periodes& p) {
  if (p.dernier < 0) return;  // no draw, no distribution: not 49 numbers piled up in column 0
  std::array<int, kSortiesMax + 1> hauteur{};
  for (int n = 1; n <= kMaxNumero; ++n) {
    const int compte = p.compte[n];
    if (compte < 0 || compte > kSortiesMax) continue;  // a period too long has no column for it
    ++hauteur[compte];
    c.text(20 * compte + 60, 295 - 15 * hauteur[compte], std::to_string(n));
  }
}

}  // namespace ryx::stats

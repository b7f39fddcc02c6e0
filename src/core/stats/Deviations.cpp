#include "core/stats/Deviations.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ryx::stats {

Deviation VNumero(const Tirages& table, const Reglages& reglages, int x) {
  Deviation d;
  d.numero = x;
  const int parTirage = reglages.Complementaire ? 7 : 6;
  d.nbValeurs = ParcourtNumero(table, reglages.Complementaire, x, [&](int i, int h, bool, int k) {
    if (k >= 0) d.valeurs[static_cast<std::size_t>(k)] = h - Attendu(i, parTirage);
  });
  d.tirages = IndexDernier(table) + 1;
  return d;
}

int Attendu(int i, int k) {
  return static_cast<int>(std::nearbyint(static_cast<double>(i * k) * (1.0 / 49)));
}

int MaxAbsolu(const Serie& valeurs) {
  int m = 0;
  for (int v : valeurs) m = std::max(m, std::abs(v));
  return m;
}

int Pas(int maxAbsolu) {
  if (maxAbsolu <= 7) return 1;
  return std::min((maxAbsolu + 6) / 7, 6);
}

Serie Echelle(const Deviation& d) {
  Serie h{};
  const int m = MaxAbsolu(d.valeurs);
  if (m == 0) return h;
  for (std::size_t k = 0; k < h.size(); ++k) h[k] = d.valeurs[k] * 150 / m;
  return h;
}

void Axes(Canvas& c, const Deviation& d) {
  const int pas = Pas(MaxAbsolu(d.valeurs));
  AxesGraphe(c, 250, 400, 70, "Deviation du numéro  ", d.numero);
  for (int j = 1; j <= 15; ++j) c.text(10, 20 * j + 85, std::to_string((8 - j) * pas));
  RangsGraphe(c, d.tirages, 415);
}

void Dessine(Canvas& c, const Deviation& d) {
  Axes(c, d);
  Histo(c, Echelle(d), d.nbValeurs, 250, false);
}

}  // namespace ryx::stats

/*
 * Computes, for one number, how far its cumulative outputs stand from the expected count at each
 * of the last 60 draws, and draws this as bars around a zero axis. VNumero fills the series
 * through ParcourtNumero; Echelle and Axes both use the single step that Pas derives from the
 * largest deviation, so the bars meet the labels.
 */
#include "core/stats/Deviations.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ryx::stats {

namespace {
// The labels of the vertical scale stand 20 pixels apart, one step each.
constexpr int kPixelsPas = 20;
}  // namespace

Deviation VNumero(const Tirages& table, const Reglages& reglages, int x) {
  Deviation d;
  d.numero = x;
  const int parTirage = Comptes(reglages), max = NumerosMax(reglages);
  // Only draws inside the graph (k >= 0) are stored; earlier ones only feed the running count h.
  d.nbValeurs = ParcourtNumero(table, parTirage, x, [&](int i, int h, bool, int k) {
    if (k >= 0) d.valeurs[static_cast<std::size_t>(k)] = h - Attendu(i, parTirage, max);
  });
  d.tirages = IndexDernier(table) + 1;
  return d;
}

int Attendu(int i, int k, int numerosMax) {
  // Example: i = 100, k = 6, 49 numbers: 600 / 49 = 12.24, rounded to 12.
  return static_cast<int>(std::nearbyint(static_cast<double>(i * k) * (1.0 / numerosMax)));
}

int MaxAbsolu(const Serie& valeurs) {
  int m = 0;
  for (int v : valeurs) m = std::max(m, std::abs(v));
  return m;
}

int Pas(int maxAbsolu) {
  // Example: M = 15 gives (15 + 6) / 7 = 3.
  return std::max((maxAbsolu + 6) / 7, 1);
}

Serie Echelle(const Deviation& d) {
  Serie h{};
  const int pas = Pas(MaxAbsolu(d.valeurs));
  for (std::size_t k = 0; k < h.size(); ++k) h[k] = d.valeurs[k] * kPixelsPas / pas;
  return h;
}

void Axes(Canvas& c, const Deviation& d) {
  const int pas = Pas(MaxAbsolu(d.valeurs));
  AxesGraphe(c, 250, 400, 70, "Déviation du numéro ", d.numero);
  for (int j = 1; j <= 15; ++j) c.text(10, kPixelsPas * j + 85, std::to_string((8 - j) * pas));
  RangsGraphe(c, d.tirages, 415);
}

void Dessine(Canvas& c, const Deviation& d) {
  Axes(c, d);
  Histo(c, Echelle(d), d.nbValeurs, 250, false);
}

}  // namespace ryx::stats

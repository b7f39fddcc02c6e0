#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "core/canvas.hpp"
#include "core/draws/Tirages.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::stats {

/// The graphs of one number (portrait, deviations) show its last 60 draws.
constexpr int kPointsGraphe = 60;
using Serie = std::array<int, kPointsGraphe>;

/// Walks the history oldest first for number x, calling f(i, h, sorti, k) for each draw i:
/// h is x's cumulative outputs in draws 0..i, `sorti` whether x came out in draw i, and k the
/// slot of the series that draw i fills, or -1 when it falls before the graph. The graph takes
/// the draws after F = max(L - 60, 0): the 60 latest ones from 61 draws on, and with fewer
/// draws every draw but the oldest, from slot 0 on, the later slots staying empty.
/// Returns how many slots were filled.
template <class F>
int ParcourtNumero(const Tirages& table, int comptes, int x, F&& f) {
  const int dernier = IndexDernier(table);
  const int premier = std::max(dernier - kPointsGraphe, 0);
  int h = 0, k = 0;
  for (int i = 0; i <= dernier; ++i) {
    int sorties = 0;
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], comptes)) sorties += (n == x);
    h += sorties;
    f(i, h, sorties > 0, i > premier ? k++ : -1);
  }
  return k;
}

/// The bars of a graph: bar k (of the `nbBarres` filled slots) is 6 pixels wide at 8k + 52,
/// standing on the axis at `axe` and rising by its height (hanging below for a negative one).
/// With `positivesSeules`, a bar of height 0 or less is not drawn.
void Histo(Canvas& c, const Serie& hauteurs, int nbBarres, int axe, bool positivesSeules);

/// The draw ranks under a graph of `tirages` draws: label j (1..6), at height y, names the
/// draw of bar 10j - 1, that is T + 10j - 60 from 61 draws on, and stands centred under that
/// bar. A label under an empty slot is left out, so a short history shows no rank that is not
/// a draw.
void RangsGraphe(Canvas& c, int tirages, int y);

/// Pen black, brush white, and the white background from (5, 40) to (droite, 440).
void Fond(Canvas& c, int droite);

/// The frame of a graph of one number: the background, the horizontal axis at `axe` from x 50
/// to 600, the vertical axis at x 50 from `basVertical` up to `hautVertical`, and the title at
/// (60, 40) followed by the number.
void AxesGraphe(Canvas& c, int axe, int basVertical, int hautVertical, const std::string& titre, int numero);

/// How many slots of the series a history of `tirages` draws fills.
int ValeursGraphe(int tirages);

}  // namespace ryx::stats

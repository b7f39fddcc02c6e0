#include "core/games/Selection.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/draws/Tirages.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::games {

namespace {

constexpr int kFixes[] = {2, 17, 30, 31, 32, 33, 37, 41, 47, 48};
constexpr int kMaxSelection = 25;

/// The group of the latest draw of the window [debut, fin] that holds a number of each group
/// (`groupe(n)` of `nombre` groups, 10 at most) gets its absence fin - index; the group with the
/// greatest absence wins, the lowest on a tie, and 0 when every absence is 0.
template <class Groupe>
int PlusAbsent(const Tirages& table, int debut, int fin, int k, int max, int nombre, Groupe groupe) {
  std::array<int, 10> absence{};
  std::array<bool, 10> vu{};
  for (int i = fin; i >= debut; --i) {
    for (int n : stats::SortiesDe(table[static_cast<std::size_t>(i)], k, max)) {
      const auto g = static_cast<std::size_t>(groupe(n));
      if (!vu[g]) {
        vu[g] = true;
        absence[g] = fin - i;
      }
    }
  }
  int meilleur = 0;
  for (int g = 1; g < nombre; ++g)
    if (absence[static_cast<std::size_t>(g)] > absence[static_cast<std::size_t>(meilleur)]) meilleur = g;
  return meilleur;
}

}  // namespace

Points CalculePoints(const Tirages& table, const Reglages& reglages) {
  Points p;
  const int L = NombreTirages(table) - 1;
  if (L < 0) return p;
  const int K = stats::Comptes(reglages), max = stats::NumerosMax(reglages);
  // The window is the last N draws, all of them when the table holds fewer; the expected count
  // E1 below stays that of N draws. A period longer than the table's 8000 slots counts as 8000
  // (no table holds more), which keeps N * K within an int whatever the settings say; one below
  // 0 counts as 0.
  const int N = std::clamp(reglages.Periode, 0, static_cast<int>(table.size()));
  const int debut = std::max(0, L - N + 1);

  std::array<int, kNumeroMaxJeux + 1> c{}, h{};
  std::array<bool, kNumeroMaxJeux + 1> present{};
  for (int i = 0; i <= L; ++i) {
    for (int n : stats::SortiesDe(table[static_cast<std::size_t>(i)], K, max)) {
      ++h[static_cast<std::size_t>(n)];
      if (i >= debut) {
        ++c[static_cast<std::size_t>(n)];
        present[static_cast<std::size_t>(n)] = true;
      }
    }
  }
  // 1. Frequency over the window.
  const int E1 = N * K / max;
  const int M = *std::max_element(c.begin() + 1, c.begin() + max + 1);
  // 3. Frequency over the whole history.
  const int E2 = L * K / max;
  const int D = static_cast<int>(std::nearbyint(std::sqrt(L / 6.0)));
  // 4. and 5. The tens group and the final digit absent the longest.
  const int T = PlusAbsent(table, debut, L, K, max, max / 10 + 1, [](int n) { return n / 10; });
  const int U = PlusAbsent(table, debut, L, K, max, 10, [](int n) { return n % 10; });
  for (int n = 1; n <= max; ++n) {
    const auto i = static_cast<std::size_t>(n);
    int& pts = p.points[i];
    if (c[i] < E1) ++pts;
    if (c[i] < 3) ++pts;
    if (c[i] >= M - 2) --pts;
    if (present[i]) pts += 2;  // 2. every number held by a draw of the window
    if (h[i] < E2 && h[i] > E2 - D) ++pts;
    if (h[i] > E2 + D) ++pts;
    if (n / 10 == T) ++pts;
    if (n % 10 == U) ++pts;
  }
  for (int n : kFixes)
    if (n <= max) ++p.points[static_cast<std::size_t>(n)];  // 6. those of the game's pool
  return p;
}

Sel Selection(const Tirages& table, const Reglages& reglages) {
  Sel sel;
  if (NombreTirages(table) == 0) return sel;
  const Points p = CalculePoints(table, reglages);
  std::vector<int> rang;
  for (int n = 1; n <= stats::NumerosMax(reglages); ++n) rang.push_back(n);
  std::sort(rang.begin(), rang.end(), [&p](int a, int b) { return p.score(a) > p.score(b); });
  for (int i = 0; i < kMaxSelection && i < static_cast<int>(rang.size()); ++i)
    if (p.score(rang[static_cast<std::size_t>(i)]) > 300) sel.Ajoute(rang[static_cast<std::size_t>(i)]);
  return sel;
}

std::string ResumeSelection(int nombre) {
  if (nombre == 0) return "Aucun numéro sélectionné";
  return std::to_string(nombre) + (nombre == 1 ? " numéro sélectionné" : " numéros sélectionnés");
}

}  // namespace ryx::games

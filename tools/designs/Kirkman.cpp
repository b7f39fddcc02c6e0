/*
 * Gives Kirkman triple systems as lists of classes: direct constructions for n = 3, 9, 21 and 27,
 * otherwise annealing. Each class starts as a shuffled partition into triples, and a move only
 * swaps points between two triples of one class, so every class stays a partition while pair
 * counts measure the cost.
 */
#include "Kirkman.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/games/Couverture.hpp"

namespace ryx::designs {

namespace {

// AG(d, 3): the lines, a class per direction.
Classes AffineTrois(int d) {
  int n = 1;
  for (int i = 0; i < d; ++i) n *= 3;
  auto plus = [d](int x, int y) {
    int r = 0, m = 1;
    for (int i = 0; i < d; ++i, x /= 3, y /= 3, m *= 3) r += (x % 3 + y % 3) % 3 * m;
    return r;
  };
  Classes c;
  for (int dir = 1; dir < n; ++dir) {
    int premier = dir;  // one direction per line through 0: its first non-zero digit is 1
    while (premier % 3 == 0) premier /= 3;
    // A direction and its double give the same lines, and only one of them has 1 as its lowest
    // non-zero base-3 digit: for d = 2 the kept directions are 1, 3, 4 and 7.
    if (premier % 3 != 1) continue;
    std::vector<std::vector<int>> classe;
    std::vector<bool> vu(static_cast<std::size_t>(n), false);
    for (int x = 0; x < n; ++x) {
      if (vu[static_cast<std::size_t>(x)]) continue;
      // Since dir added three times is 0 digit by digit, {x, x + dir, x + 2 dir} closes on itself,
      // so the class splits the n points into n / 3 lines.
      const int y = plus(x, dir), z = plus(y, dir);
      vu[static_cast<std::size_t>(x)] = vu[static_cast<std::size_t>(y)] = vu[static_cast<std::size_t>(z)] = true;
      classe.push_back({x, y, z});
    }
    c.push_back(classe);
  }
  return c;
}

// KTS(21) on GF(7) x {0, 1, 2} (point x + 7j): the seven translates of a base class (the
// vertical triple of 0, the Fano line {1, 2, 4} on each level, three triples across the levels
// on the non-squares 3, 5, 6), and three classes {(x, 0), (x + a, 1), (x + b, 2)} for the
// differences between levels that the base class leaves.
Classes Kirkman21() {
  const int base[7][3][2] = {{{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {2, 0}, {4, 0}}, {{1, 1}, {2, 1}, {4, 1}},
                             {{1, 2}, {2, 2}, {4, 2}}, {{3, 0}, {5, 1}, {6, 2}}, {{5, 0}, {6, 1}, {3, 2}},
                             {{6, 0}, {3, 1}, {5, 2}}};
  Classes c;
  for (int g = 0; g < 7; ++g) {
    std::vector<std::vector<int>> classe;
    for (const auto& t : base) {
      std::vector<int> part;
      // Translating by g shifts only the GF(7) coordinate, keeping the level; with the three cross
      // classes this makes 10 = (21 - 1) / 2 classes.
      for (const auto& p : t) part.push_back((p[0] + g) % 7 + 7 * p[1]);
      classe.push_back(part);
    }
    c.push_back(classe);
  }
  for (const auto& [da, db] : {std::pair{3, 1}, std::pair{5, 4}, std::pair{6, 2}}) {
    std::vector<std::vector<int>> classe;
    for (int x = 0; x < 7; ++x) classe.push_back({x, (x + da) % 7 + 7, (x + db) % 7 + 14});
    c.push_back(classe);
  }
  return c;
}

}  // namespace

Classes Kirkman(int n, std::uint32_t graine, const ReglagesKirkman& reglages) {
  if (n == 3) return {{{0, 1, 2}}};
  if (n == 21) return Kirkman21();
  if (n == 9) return AffineTrois(2);
  if (n == 27) return AffineTrois(3);
  games::AleaDesign alea(graine);
  // r classes of t triples place 3 r t = n (n - 1) / 2 pairs, as many as exist (n = 15: 7 × 5 × 3
  // = 105), so zero excess means every pair is held exactly once.
  const int r = (n - 1) / 2, t = n / 3;
  Classes c(static_cast<std::size_t>(r));
  std::vector<int> compte(static_cast<std::size_t>(n * n), 0);
  auto paire = [&](int x, int y) -> int& {
    return compte[static_cast<std::size_t>(std::min(x, y) * n + std::max(x, y))];
  };
  int exces = 0;
  // exces sums count - 1 over pairs held at least once: adding counts the pair if it was already
  // held, and removing uncounts it if it is still held.
  auto met = [&](int x, int y, int sens) {
    int& k = paire(x, y);
    if (sens > 0)
      exces += k++ >= 1;
    else
      exces -= --k >= 1;
  };
  for (auto& classe : c) {
    std::vector<int> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i;
    for (int i = n - 1; i > 0; --i)
      std::swap(p[static_cast<std::size_t>(i)], p[alea.Sous(static_cast<std::size_t>(i + 1))]);
    for (int j = 0; j < t; ++j) {
      classe.push_back({p[static_cast<std::size_t>(3 * j)], p[static_cast<std::size_t>(3 * j + 1)],
                        p[static_cast<std::size_t>(3 * j + 2)]});
      met(classe.back()[0], classe.back()[1], 1), met(classe.back()[0], classe.back()[2], 1),
          met(classe.back()[1], classe.back()[2], 1);
    }
  }
  double temp = 1.0;
  for (long long pas = 0;; ++pas) {
    if (exces == 0) break;  // every pair held once
    if (pas % 10000 == 0) {
      // Every 10000 steps the temperature is multiplied by 0.995, never going below tk; the loop
      // ends only when exces reaches 0.
      temp = std::max(reglages.tk, temp * 0.995);
      if (reglages.trace && pas % 1000000 == 0)
        std::fprintf(stderr, "KTS(%d) pas %lld exces %d t %.3f\n", n, pas, exces, temp);
    }
    auto& classe = c[alea.Sous(static_cast<std::size_t>(r))];
    const std::size_t a = alea.Sous(static_cast<std::size_t>(t)), b = alea.Sous(static_cast<std::size_t>(t));
    if (a == b) continue;
    const std::size_t i = alea.Sous(3), j = alea.Sous(3);
    auto& A = classe[a];
    auto& B = classe[b];
    const int avant = exces;
    auto sort = [&](std::vector<int>& T, std::size_t k, int sens) {
      for (std::size_t m = 0; m < 3; ++m)
        if (m != k) met(T[k], T[m], sens);
    };
    // The pairs of the two moving points are taken out, the points swapped, and the pairs put
    // back, so delta is the change from this swap alone.
    sort(A, i, -1), sort(B, j, -1);
    std::swap(A[i], B[j]);
    sort(A, i, 1), sort(B, j, 1);
    const int delta = exces - avant;
    // The swap is kept when delta <= 0, or with probability exp(-delta / temp) drawn on 30 random
    // bits; otherwise the same three steps undo it.
    if (delta <= 0 || static_cast<double>(alea.Sous(1u << 30)) < std::exp(-delta / temp) * (1u << 30)) continue;
    sort(A, i, -1), sort(B, j, -1);
    std::swap(A[i], B[j]);
    sort(A, i, 1), sort(B, j, 1);
  }
  return c;
}

}  // namespace ryx::designs

#include "Produit.hpp"

#include <algorithm>
#include <cstdint>

namespace ryx::designs {

namespace {

// One system of each order, found once (the search for 15 takes a moment).
const Classes& KirkmanUnique(int n, const ReglagesKirkman& reglages) {
  static std::vector<Classes> faits(64);
  auto& c = faits[static_cast<std::size_t>(n)];
  if (c.empty()) c = Kirkman(n, 1, reglages);
  return c;
}

// The classes of a Kirkman system on its first m points: the points from m on are taken away
// (a class keeps its parts, smaller, in the same order). The points taken away are made the
// whole parts of the first class, as far as they go, so that class keeps the fewest parts.
Classes Restreint(Classes c, int n, int m) {
  std::vector<int> nom(static_cast<std::size_t>(n), -1);
  int suivant = n - 1;
  for (const auto& part : c[0])
    for (int x : part)
      if (suivant >= m) nom[static_cast<std::size_t>(x)] = suivant--;
  int libre = 0;
  for (int x = 0; x < n; ++x)
    if (nom[static_cast<std::size_t>(x)] < 0) nom[static_cast<std::size_t>(x)] = libre++;
  for (auto& classe : c) {
    std::vector<std::vector<int>> r;
    for (auto& part : classe) {
      std::vector<int> q;
      for (int x : part)
        if (nom[static_cast<std::size_t>(x)] < m) q.push_back(nom[static_cast<std::size_t>(x)]);
      if (!q.empty()) r.push_back(q);
    }
    classe = r;
  }
  return c;
}

// Blocks that cover nothing alone go, the given order first to last.
std::vector<Bloc> SansRedondance(std::vector<Bloc> d, int v) {
  std::vector<int> compte(static_cast<std::size_t>(v * v * v), 0);
  auto id = [v](int a, int b, int c) { return static_cast<std::size_t>((a * v + b) * v + c); };
  auto triples = [&](const Bloc& b, auto f) {
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j)
        for (int k = j + 1; k < 6; ++k)
          f(id(b[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)], b[static_cast<std::size_t>(k)]));
  };
  for (auto& b : d) {
    std::sort(b.begin(), b.end());
    triples(b, [&](std::size_t t) { ++compte[t]; });
  }
  std::vector<Bloc> r;
  for (const auto& b : d) {
    bool utile = false;
    triples(b, [&](std::size_t t) { utile |= compte[t] == 1; });
    if (utile)
      r.push_back(b);
    else
      triples(b, [&](std::size_t t) { --compte[t]; });
  }
  return r;
}

}  // namespace

// C(a + b, 6, 3) from Kirkman systems on the two parts A (points 0 .. a-1) and B: class i of A
// with class i of B (the one with fewer classes taken again from its first), every part of the
// one with every part of the other, covers each triple with points on both sides; the triples
// inside a side are covered by the best cover of a (of b) points, less the blocks made useless.
std::vector<Bloc> Produit(const std::string& dir, int a, int b, const ReglagesKirkman& reglages) {
  auto ordre = [](int m) {
    int n = 3;
    while (n < m) n += 6;
    return n;
  };
  const int na = ordre(a), nb = ordre(b);
  const Classes A = Restreint(KirkmanUnique(na, reglages), na, a), B = Restreint(KirkmanUnique(nb, reglages), nb, b);
  const int v = a + b;
  std::vector<Bloc> d;
  for (const Bloc& x : Meilleur(dir, a)) d.push_back(x);
  for (Bloc x : Meilleur(dir, b)) {
    for (auto& y : x) y = static_cast<std::uint8_t>(y + a);
    d.push_back(x);
  }
  const std::size_t r = std::max(A.size(), B.size());
  for (std::size_t i = 0; i < r; ++i)
    for (const auto& s : A[i % A.size()])
      for (const auto& t : B[i % B.size()]) {
        std::vector<int> pts = s;
        for (int x : t) pts.push_back(x + a);
        for (int x = 0; static_cast<int>(pts.size()) < 6; ++x)
          if (std::find(pts.begin(), pts.end(), x) == pts.end()) pts.push_back(x);
        Bloc bl;
        for (std::size_t k = 0; k < 6; ++k) bl[k] = static_cast<std::uint8_t>(pts[k]);
        d.push_back(bl);
      }
  if (a < 6 || b < 6) return {};
  return SansRedondance(d, v);
}

}  // namespace ryx::designs

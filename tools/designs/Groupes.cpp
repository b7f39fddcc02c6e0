/*
 * Builds permutation groups as explicit lists of elements, each fixing the points it does not act
 * on. It also numbers the orbits of 3-point sets under such a list at (a v + b) v + c.
 */
#include "Groupes.hpp"

namespace ryx::designs {

std::vector<Permutation> Cyclique(int v, int n, int d) {
  std::vector<Permutation> g;
  for (int s = 0; s < d; ++s) {
    Permutation p{};
    for (int x = 0; x < v; ++x)
      p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x < n ? x / d * d + (x % d + s) % d : x);
    g.push_back(p);
  }
  return g;
}

std::vector<Permutation> Affine(int v, int q, int m) {
  int p = q, r = 0;
  for (int c = 2; c * c <= q; ++c)
    if (c * c == q) p = c;
  // For q = p², r is the first non-square mod p from 2 on, used as i². For prime q, r stays 0 and
  // every code is below p, so add and mul reduce to arithmetic mod p.
  if (p != q) {
    r = 2;
    auto carre = [p](int x) {
      for (int y = 1; y < p; ++y)
        if (y * y % p == x) return true;
      return false;
    };
    while (carre(r)) ++r;
  }
  // Code x stands for (x mod p) + (x / p) i, and mul expands (a + b i)(c + d i) = a c + r b d + (a
  // d + b c) i.
  auto add = [p](int x, int y) { return (x % p + y % p) % p + p * ((x / p + y / p) % p); };
  auto mul = [p, r](int x, int y) {
    const int a = x % p, b = x / p, c = y % p, d = y / p;
    return (a * c + r * b * d) % p + p * ((a * d + b * c) % p);
  };
  int racine = 2;
  for (;; ++racine) {  // a generator of the multiplicative group
    int x = 1, ordre = 0;
    do x = mul(x, racine), ++ordre;
    while (x != 1);
    if (ordre == q - 1) break;
  }
  int gen = 1;
  // gen = racine^((q-1)/m) has order m when m divides q - 1, which gives m q maps.
  for (int i = 0; i < (q - 1) / m; ++i) gen = mul(gen, racine);
  std::vector<Permutation> g;
  for (int j = 0, a = 1; j < m; ++j, a = mul(a, gen))
    for (int b = 0; b < q; ++b) {
      Permutation perm{};
      for (int x = 0; x < v; ++x)
        perm[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x < q ? add(mul(a, x), b) : x);
      g.push_back(perm);
    }
  return g;
}

std::vector<Permutation> Multiplicatif(int v, int n, int m, int cycles) {
  std::vector<Permutation> g;
  int a = 1;
  do {
    for (int c = 0; c < n; ++c) {
      Permutation perm{};
      for (int x = 0; x < v; ++x)
        perm[static_cast<std::size_t>(x)] =
            static_cast<std::uint8_t>(x < cycles * n ? x / n * n + (a * (x % n) + c) % n : x);
      g.push_back(perm);
    }
    a = a * m % n;
  } while (a != 1);
  return g;
}

OrbitesTriples NumeroteTriples(int v, const std::vector<Permutation>& groupe) {
  OrbitesTriples t;
  t.numero.assign(static_cast<std::size_t>(v) * v * v, -1);
  auto id = [v](int a, int b, int c) { return static_cast<std::size_t>((a * v + b) * v + c); };
  for (int a = 0; a < v; ++a)
    for (int b = a + 1; b < v; ++b)
      for (int c = b + 1; c < v; ++c) {
        // A triple already reached as an image is skipped, so each representative is the first
        // ascending triple of its orbit; triples with a repeated point keep -1.
        if (t.numero[id(a, b, c)] >= 0) continue;
        const int n = static_cast<int>(t.representants.size());
        for (const auto& p : groupe) {
          const int x = p[static_cast<std::size_t>(a)], y = p[static_cast<std::size_t>(b)],
                    z = p[static_cast<std::size_t>(c)];
          for (auto o : {id(x, y, z), id(x, z, y), id(y, x, z), id(y, z, x), id(z, x, y), id(z, y, x)}) t.numero[o] = n;
        }
        t.representants.push_back({a, b, c});
      }
  return t;
}

}  // namespace ryx::designs

#include "Steiner.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iostream>
#include <set>

namespace ryx::designs {

// S(3,6,22): the octads of the extended binary Golay code that hold the points 22 and 23, less
// those two points.
std::vector<Bloc> Steiner22() {
  const std::uint32_t g = 0b110001110101;  // x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1
  std::vector<Bloc> d;
  for (std::uint32_t m = 0; m < 4096; ++m) {
    std::uint32_t mot = 0;
    for (int i = 0; i < 12; ++i)
      if (m >> i & 1) mot ^= g << i;
    if (std::popcount(mot) % 2) mot |= 1u << 23;  // the parity bit
    if (std::popcount(mot) != 8 || !(mot >> 22 & 1) || !(mot >> 23 & 1)) continue;
    Bloc b;
    int n = 0;
    for (int i = 0; i < 22; ++i)
      if (mot >> i & 1) b[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(i);
    d.push_back(b);
  }
  return d;
}

// S(3,6,26): the projective line over GF(25) = GF(5)[i] with i² = 2 (points 0 .. 24 the field,
// a + 5b for a + bi, 25 the point at infinity); PGL(2,25) (order 15600) is 3-transitive, so the
// orbit of a six-point set whose stabilizer has order 120 (130 blocks) holds every triple exactly
// once. The base block, {inf, 0, 1} and three more points, is searched.
std::vector<Bloc> Steiner26() {
  auto add = [](int x, int y) { return (x % 5 + y % 5) % 5 + 5 * ((x / 5 + y / 5) % 5); };
  auto mul = [](int x, int y) {
    const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
    return (a * c + 2 * b * d) % 5 + 5 * ((a * d + b * c) % 5);
  };
  std::array<int, 25> inv{};
  for (int x = 1; x < 25; ++x)
    for (int y = 1; y < 25; ++y)
      if (mul(x, y) == 1) inv[static_cast<std::size_t>(x)] = y;
  auto neg = [&](int x) { return mul(x, 4); };  // -1 = 4
  const int inf = 25;
  std::set<std::array<std::uint8_t, 26>> groupe;
  for (int a = 0; a < 25; ++a)
    for (int b = 0; b < 25; ++b)
      for (int c = 0; c < 25; ++c)
        for (int d = 0; d < 25; ++d) {
          const int det = add(mul(a, d), neg(mul(b, c)));
          if (det == 0) continue;
          std::array<std::uint8_t, 26> p{};
          for (int x = 0; x <= 25; ++x) {
            int y;
            if (x == inf) {
              y = c == 0 ? inf : mul(a, inv[static_cast<std::size_t>(c)]);
            } else {
              const int num = add(mul(a, x), b), den = add(mul(c, x), d);
              y = den == 0 ? inf : mul(num, inv[static_cast<std::size_t>(den)]);
            }
            p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(y);
          }
          groupe.insert(p);
        }
  std::cerr << "PGL(2,25): " << groupe.size() << " elements\n";
  for (int x = 2; x < 25; ++x)
    for (int y = x + 1; y < 25; ++y)
      for (int z = y + 1; z < 25; ++z) {
        const int base[6] = {inf, 0, 1, x, y, z};
        std::set<std::uint32_t> orbite;
        for (const auto& p : groupe) {
          std::uint32_t m = 0;
          for (int q : base) m |= 1u << p[static_cast<std::size_t>(q)];
          orbite.insert(m);
          if (orbite.size() > 130) break;
        }
        if (orbite.size() != 130) continue;
        std::vector<Bloc> d;
        for (auto m : orbite) {
          Bloc b;
          int n = 0;
          for (int i = 0; i < 26; ++i)
            if (m >> i & 1) b[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(i);
          d.push_back(b);
        }
        if (Valide(d, 26)) return d;
      }
  return {};
}

// S(3,5,26): the points are Z_26 and the group the maps i -> 3^j i + c (order 78: 3 has order 3
// mod 26). Its orbits of 5-sets and of triples are few (846 and 36), so a whole exact cover of the
// triple orbits by 5-set orbits is a small integer program; these six orbit representatives, two
// orbits of 78 blocks and four of 26, are the solution it gave. Every triple lies in exactly one
// of the 260 blocks, which is the Schönheim bound.
std::vector<Bloc> Steiner26Cinq() {
  constexpr std::array<std::array<int, 5>, 6> bases = {{{0, 1, 2, 5, 23},
                                                        {0, 1, 3, 9, 13},
                                                        {0, 1, 6, 11, 12},
                                                        {0, 1, 14, 18, 24},
                                                        {0, 2, 6, 13, 18},
                                                        {0, 2, 10, 15, 22}}};
  std::set<Bloc> d;
  for (const auto& base : bases)
    for (int m : {1, 3, 9})
      for (int c = 0; c < 26; ++c) {
        Bloc b;
        b.fill(kHorsBloc);
        for (std::size_t i = 0; i < 5; ++i) b[i] = static_cast<std::uint8_t>((m * base[i] + c) % 26);
        std::sort(b.begin(), b.end());
        d.insert(b);
      }
  return {d.begin(), d.end()};
}

// A cover of v points from one of v + 1: the last point is replaced, in each block that holds
// it, by a point missing from that block; repeated blocks and blocks that cover nothing alone go.
std::vector<Bloc> Retire(const std::vector<Bloc>& d, int v, int k) {
  std::set<Bloc> r;
  for (Bloc b : d) {
    for (auto& x : b) {  // a block of five holds kHorsBloc in place 5, never v
      if (x != v) continue;
      for (int y = 0; y < v; ++y)
        if (std::find(b.begin(), b.end(), y) == b.end()) {
          x = static_cast<std::uint8_t>(y);
          break;
        }
    }
    std::sort(b.begin(), b.end());
    r.insert(b);
  }
  std::vector<Bloc> res(r.begin(), r.end());
  for (std::size_t i = res.size(); i-- > 0;) {
    std::vector<Bloc> sans = res;
    sans.erase(sans.begin() + static_cast<long>(i));
    if (games::TriplesNonCouverts(sans, v, k) == 0) res = sans;
  }
  return res;
}

}  // namespace ryx::designs

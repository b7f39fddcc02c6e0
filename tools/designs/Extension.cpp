#include "Extension.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace ryx::designs {

// A covering of the pairs of u points by blocks of s points (s <= u): greedy, then blocks taken
// away one by one, each time repaired by local search (moves of one point towards an uncovered
// pair) within a budget of steps.
std::vector<std::vector<int>> CouverturePaires(int u, int s, long long pasParTaille, std::uint32_t graine) {
  games::AleaDesign alea(graine);
  std::vector<int> compte(static_cast<std::size_t>(u * u), 0);
  int libres = u * (u - 1) / 2;
  auto c = [&](int x, int y) -> int& { return compte[static_cast<std::size_t>(std::min(x, y) * u + std::max(x, y))]; };
  std::vector<std::vector<int>> blocs;
  auto change = [&](const std::vector<int>& b, int sens) {
    for (std::size_t i = 0; i < b.size(); ++i)
      for (std::size_t j = i + 1; j < b.size(); ++j) {
        int& n = c(b[i], b[j]);
        if (sens > 0 && n++ == 0) --libres;
        if (sens < 0 && --n == 0) ++libres;
      }
  };
  auto libre = [&] {  // a random uncovered pair
    std::size_t k = alea.Sous(static_cast<std::size_t>(libres));
    for (int x = 0; x < u; ++x)
      for (int y = x + 1; y < u; ++y)
        if (c(x, y) == 0 && k-- == 0) return std::pair{x, y};
    return std::pair{0, 1};
  };
  while (libres > 0) {
    auto [x, y] = libre();
    std::vector<int> b{x, y};
    while (static_cast<int>(b.size()) < s) {
      int meilleur = -1, gain = -1, egaux = 0;
      for (int z = 0; z < u; ++z) {
        if (std::find(b.begin(), b.end(), z) != b.end()) continue;
        int g = 0;
        for (int o : b) g += c(z, o) == 0;
        if (g > gain) {
          gain = g, meilleur = z, egaux = 1;
        } else if (g == gain && alea.Sous(static_cast<std::size_t>(++egaux)) == 0) {
          meilleur = z;
        }
      }
      b.push_back(meilleur);
    }
    change(b, +1);
    blocs.push_back(b);
  }
  auto meilleure = blocs;
  while (blocs.size() > 1) {
    std::size_t retire = 0;
    int seuls = 1 << 20;
    for (std::size_t k = 0; k < blocs.size(); ++k) {
      change(blocs[k], -1);
      if (libres < seuls) seuls = libres, retire = k;
      change(blocs[k], +1);
    }
    change(blocs[retire], -1);
    blocs.erase(blocs.begin() + static_cast<long>(retire));
    long long pas = 0;
    while (libres > 0 && pas++ < pasParTaille) {
      auto [x, y] = libre();
      if (alea.Sous(2)) std::swap(x, y);
      int dmin = 1 << 20, egaux = 0;
      std::size_t cb = 0, cz = 0;
      std::vector<std::pair<std::size_t, std::size_t>> tous;
      for (std::size_t k = 0; k < blocs.size(); ++k) {
        const auto& b = blocs[k];
        if (std::find(b.begin(), b.end(), x) == b.end() || std::find(b.begin(), b.end(), y) != b.end()) continue;
        for (std::size_t i = 0; i < b.size(); ++i) {
          if (b[i] == x) continue;
          int d = 0;
          for (std::size_t j = 0; j < b.size(); ++j)
            if (j != i) d += (c(b[i], b[j]) == 1) - (c(y, b[j]) == 0);
          tous.push_back({k, i});
          if (d < dmin) {
            dmin = d, egaux = 1, cb = k, cz = i;
          } else if (d == dmin && alea.Sous(static_cast<std::size_t>(++egaux)) == 0) {
            cb = k, cz = i;
          }
        }
      }
      if (tous.empty()) continue;
      if (alea.Sous(100) < 10) std::tie(cb, cz) = tous[alea.Sous(tous.size())];
      change(blocs[cb], -1);
      blocs[cb][cz] = y;
      change(blocs[cb], +1);
    }
    if (libres > 0) break;
    meilleure = blocs;
  }
  return meilleure;
}

// A cover of v points from a cover of v - 1 and the blocks {v-1} + k - 1 points of a covering of
// the pairs of the v - 1 (m = 1), or from a cover of v - 2 and {v-2, v-1} + k - 2 points of a
// covering of the pairs of the v - 2 (m = 2).
std::vector<Bloc> Etend(const std::vector<Bloc>& petit, int v, int m, long long pas, std::uint32_t graine, int k) {
  const int u = v - m;
  std::vector<Bloc> r = petit;
  for (const auto& p : CouverturePaires(u, k - m, pas, graine)) {
    Bloc b{0, 0, 0, 0, 0, kHorsBloc};  // place 5 taken below when k = 6
    std::size_t n = 0;
    for (int x : p) b[n++] = static_cast<std::uint8_t>(x);
    for (int w = u; w < v; ++w) b[n++] = static_cast<std::uint8_t>(w);
    std::sort(b.begin(), b.end());
    r.push_back(b);
  }
  return r;
}

}  // namespace ryx::designs

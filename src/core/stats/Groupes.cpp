#include "core/stats/Groupes.hpp"

#include "core/stats/Plage.hpp"

namespace ryx {

bool Interieur(int n) {
  return n > 10 && n < 39 && n % 10 != 0 && n % 10 != 9;
}

Groupes Groupe(const Tirages& table) {
  Groupes g;
  const int dernier = IndexDernier(table);
  for (int i = 0; i <= dernier; ++i) {
    std::array<int, 4> premiers{};
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], false)) {
      premiers[0] += n % 2 == 0;
      premiers[1] += n % 10 <= 4;
      premiers[2] += n < 25;
      premiers[3] += Interieur(n);
    }
    for (std::size_t c = 0; c < 4; ++c) {
      ++g.lignes[static_cast<std::size_t>(6 - premiers[c])][c];
      ++g.total[c];
    }
  }
  return g;
}

}  // namespace ryx

#include "core/stats/Groupes.hpp"

#include "core/stats/Plage.hpp"

namespace ryx::stats {

namespace {

/// For each number, a 1 in the nibble of each of the four first halves it belongs to: the sum
/// over a draw's numbers counts the four halves at once.
constexpr std::array<unsigned, kMaxNumero + 1> kMoities = [] {
  std::array<unsigned, kMaxNumero + 1> t{};
  for (int n = 1; n <= kMaxNumero; ++n)
    t[static_cast<std::size_t>(n)] =
        unsigned{n % 2 == 0} | unsigned{n % 10 <= 4} << 4 | unsigned{n < 25} << 8 | unsigned{Interieur(n)} << 12;
  return t;
}();

}  // namespace

Groupes Groupe(const Tirages& table, int numeros) {
  Groupes g;
  g.numeros = numeros;
  const int dernier = IndexDernier(table);
  for (int i = 0; i <= dernier; ++i) {
    unsigned premiers = 0;
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], kPlacesNumeros))
      premiers += kMoities[static_cast<std::size_t>(n)];
    for (std::size_t c = 0; c < 4; ++c)
      ++g.lignes[static_cast<std::size_t>(numeros) - ((premiers >> (4 * c)) & 0xF)][c];
  }
  for (const auto& ligne : g.lignes)
    for (std::size_t c = 0; c < 4; ++c) g.total[c] += ligne[c];
  return g;
}

std::string LigneGroupe(int numeros, int r) {
  return "(" + std::to_string(numeros - r) + " - " + std::to_string(r) + ")";
}

}  // namespace ryx::stats

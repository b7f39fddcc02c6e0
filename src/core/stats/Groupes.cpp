#include "core/stats/Groupes.hpp"

#include "core/stats/Plage.hpp"

namespace ryx::stats {

namespace {

/// For each number of the pool 1..`max`, a 1 in the nibble of each of the four first halves it
/// belongs to: the sum over a draw's numbers counts the four halves at once.
std::array<unsigned, kNumeroMaxJeux + 1> Moities(int max) {
  std::array<unsigned, kNumeroMaxJeux + 1> t{};
  for (int n = 1; n <= max; ++n)
    t[static_cast<std::size_t>(n)] = unsigned{n % 2 == 0} | unsigned{n % 10 <= 4} << 4 | unsigned{n <= max / 2} << 8 |
                                     unsigned{Interieur(n, max)} << 12;
  return t;
}

Groupes Compte(const Tirages& table, int numeros, int places, int max) {
  Groupes g;
  g.numeros = numeros;
  g.numerosMax = max;
  const auto moities = Moities(max);
  const int dernier = IndexDernier(table);
  for (int i = 0; i <= dernier; ++i) {
    unsigned premiers = 0;
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], places, max))
      premiers += moities[static_cast<std::size_t>(n)];
    for (std::size_t c = 0; c < 4; ++c)
      ++g.lignes[static_cast<std::size_t>(numeros) - ((premiers >> (4 * c)) & 0xF)][c];
  }
  for (const auto& ligne : g.lignes)
    for (std::size_t c = 0; c < 4; ++c) g.total[c] += ligne[c];
  return g;
}

}  // namespace

Groupes Groupe(const Tirages& table, const Regles& regles) {
  return Compte(table, regles.numeros, regles.numeros, regles.numerosMax);
}

std::string LigneGroupe(int numeros, int r) {
  return "(" + std::to_string(numeros - r) + " - " + std::to_string(r) + ")";
}

std::array<std::array<std::string, 4>, 2> EntetesGroupes(int numerosMax) {
  const int moitie = numerosMax / 2;
  return {{{"Pair", "Fin 0-4", "N° 1-" + std::to_string(moitie), "N° int"},
           {"Impair", "et  5-9", "et " + std::to_string(moitie + 1) + "-" + std::to_string(numerosMax), "et ext"}}};
}

}  // namespace ryx::stats

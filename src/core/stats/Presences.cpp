#include "core/stats/Presences.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "core/stats/Plage.hpp"

namespace ryx::stats {

namespace {

constexpr int kGroupesMax = 10;

/// The group of each number 1..50 in one partition, looked up rather than divided.
using TableGroupes = std::array<std::uint8_t, kNumeroMaxJeux + 1>;

template <class Groupe>
constexpr TableGroupes Groupes(Groupe groupe) {
  TableGroupes t{};
  for (int n = 1; n <= kNumeroMaxJeux; ++n) t[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(groupe(n));
  return t;
}

/// The groups that a draw's outputs fall in, as bits.
unsigned Vus(const TTirage& t, int comptes, int max, const TableGroupes& groupe) {
  unsigned vus = 0;
  for (int n : SortiesDe(t, comptes, max)) vus |= 1u << groupe[static_cast<std::size_t>(n)];
  return vus;
}

/// Four bits spread into four 16-bit counters: adding it counts four groups at once.
constexpr std::array<std::uint64_t, 16> kEtale = [] {
  std::array<std::uint64_t, 16> t{};
  for (unsigned b = 0; b < 16; ++b)
    for (unsigned g = 0; g < 4; ++g) t[b] |= std::uint64_t{(b >> g) & 1u} << (16 * g);
  return t;
}();

/// Counts, for each group of a partition of the pool, the draws that hold it (a draw with several
/// outputs in one group counts once) and how long ago it was last seen.
Presences Compte(const Tirages& table, const Reglages& reglages, int groupes, const TableGroupes& groupe) {
  const int comptes = Comptes(reglages), max = NumerosMax(reglages);
  const int dernier = IndexDernier(table);
  // 16-bit counters, four groups a word: 8000 draws fit.
  std::array<std::uint64_t, 3> compteurs{};
  for (int i = 0; i <= dernier; ++i) {
    const unsigned vus = Vus(table[static_cast<std::size_t>(i)], comptes, max, groupe);
    for (std::size_t m = 0; m < compteurs.size(); ++m) compteurs[m] += kEtale[(vus >> (4 * m)) & 0xF];
  }
  // Draws since each group: back from the latest draw until every group is found.
  std::array<int, kGroupesMax> depuis{};
  const unsigned tous = (1u << groupes) - 1;
  unsigned trouves = 0;
  for (int i = dernier; i >= 0 && trouves != tous; --i) {
    const unsigned vus = Vus(table[static_cast<std::size_t>(i)], comptes, max, groupe);
    for (unsigned nouveaux = vus & ~trouves; nouveaux != 0; nouveaux &= nouveaux - 1)
      depuis[static_cast<std::size_t>(std::countr_zero(nouveaux))] = dernier - i;
    trouves |= vus;
  }
  Presences p;
  p.tirages = dernier + 1;
  p.lignes.resize(static_cast<std::size_t>(groupes));
  for (std::size_t g = 0; g < p.lignes.size(); ++g) {
    auto& l = p.lignes[g];
    l.presence = static_cast<int>((compteurs[g / 4] >> (16 * (g % 4))) & 0xFFFF);
    l.absence = p.tirages - l.presence;
    l.depuis = depuis[g];
  }
  return p;
}

constexpr TableGroupes kDizaines = Groupes([](int n) { return n / 10; });
constexpr TableGroupes kSeptaines = Groupes([](int n) { return (n - 1) / 7; });
constexpr TableGroupes kFinales = Groupes([](int n) { return n % 10; });

}  // namespace

Presences Dizaine(const Tirages& table, const Reglages& reglages) {
  const int max = NumerosMax(reglages);
  Presences p = Compte(table, reglages, kDizaines[static_cast<std::size_t>(max)] + 1, kDizaines);
  p.coin = "Dizaines";
  for (std::size_t g = 0; g < p.lignes.size(); ++g) p.lignes[g].libelle = "Dizaine " + std::to_string(g);
  p.lignes.back().courte = max % 10 != 9;
  return p;
}

Presences Septaine(const Tirages& table, const Reglages& reglages) {
  const int max = NumerosMax(reglages);
  Presences p = Compte(table, reglages, kSeptaines[static_cast<std::size_t>(max)] + 1, kSeptaines);
  p.coin = "Septaines";
  for (std::size_t g = 0; g < p.lignes.size(); ++g) {
    const int premier = 7 * static_cast<int>(g) + 1, dernier = std::min(premier + 6, max);
    p.lignes[g].libelle =
        "Septaine " + std::to_string(premier) + (dernier > premier ? "-" + std::to_string(dernier) : std::string());
  }
  p.lignes.back().courte = max % 7 != 0;
  return p;
}

Presences Finale(const Tirages& table, const Reglages& reglages) {
  Presences p = Compte(table, reglages, 10, kFinales);
  p.coin = "Finales";
  for (std::size_t g = 0; g < p.lignes.size(); ++g) p.lignes[g].libelle = "Finale " + std::to_string(g);
  return p;
}

}  // namespace ryx::stats

#include "core/stats/Presences.hpp"

#include <array>

#include "core/stats/Plage.hpp"

namespace ryx {

namespace {

constexpr int kGroupesMax = 10;

/// Counts, for each group of a partition of 1..49, the draws that hold it (a draw with several
/// outputs in one group counts once) and how long ago it was last seen.
Presences Compte(const Tirages& table, bool complementaire, int groupes, int (*groupe)(int)) {
  std::array<int, kGroupesMax> presence{}, depuis{};
  int tirages = 0;
  const int dernier = IndexDernier(table);
  for (int i = 0; i <= dernier; ++i) {
    std::array<bool, kGroupesMax> vu{};
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], complementaire)) {
      vu[groupe(n)] = true;
      depuis[groupe(n)] = dernier - i;
    }
    for (int g = 0; g < groupes; ++g) presence[g] += vu[g];
    ++tirages;
  }
  Presences p;
  p.tirages = tirages;
  p.lignes.resize(static_cast<std::size_t>(groupes));
  for (int g = 0; g < groupes; ++g) {
    auto& l = p.lignes[static_cast<std::size_t>(g)];
    l.presence = presence[g];
    l.absence = tirages - presence[g];
    l.depuis = depuis[g];
  }
  return p;
}

}  // namespace

Presences Dizaine(const Tirages& table, const Reglages& reglages) {
  Presences p = Compte(table, reglages.Complementaire, 5, [](int n) { return n / 10; });
  p.coin = "Dizaines";
  for (std::size_t g = 0; g < p.lignes.size(); ++g) p.lignes[g].libelle = "Dizaine " + std::to_string(g);
  return p;
}

Presences Septaine(const Tirages& table, const Reglages& reglages) {
  Presences p = Compte(table, reglages.Complementaire, 7, [](int n) { return (n - 1) / 7; });
  p.coin = "Septaines";
  for (std::size_t g = 0; g < p.lignes.size(); ++g)
    p.lignes[g].libelle = "Septaine " + std::to_string(7 * g + 1) + "-" + std::to_string(7 * g + 7);
  return p;
}

Presences Finale(const Tirages& table, const Reglages& reglages) {
  Presences p = Compte(table, reglages.Complementaire, 10, [](int n) { return n % 10; });
  p.coin = "Finales";
  for (std::size_t g = 0; g < p.lignes.size(); ++g) p.lignes[g].libelle = "Finale " + std::to_string(g);
  return p;
}

}  // namespace ryx

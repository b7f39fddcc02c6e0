#include "core/stats/Retards.hpp"

#include "core/stats/Plage.hpp"

namespace ryx {

namespace {

/// Lateness of each element of a category: -1 until it is seen, walking back from the latest draw.
template <std::size_t N>
struct Attente {
  std::array<int, N> retard;
  Attente() { retard.fill(-1); }

  void Vu(int element, int c) {
    if (retard[static_cast<std::size_t>(element)] < 0) retard[static_cast<std::size_t>(element)] = c;
  }

  /// The first element (from 0) whose lateness is strictly the greatest; entries at -1 never win.
  Retard PlusEnRetard(int depuis) const {
    Retard r;
    for (std::size_t e = static_cast<std::size_t>(depuis); e < N; ++e)
      if (retard[e] > r.retard) r = {static_cast<int>(e), retard[e]};
    return r;
  }
};

/// Marks the tens (or finals) that hold exactly two, or exactly three, of the draw's numbers.
template <std::size_t N>
void Multiples(const std::array<int, N>& compte, int c, Attente<N>& doubles, Attente<N>& triples) {
  for (std::size_t g = 0; g < N; ++g) {
    if (compte[g] == 2) doubles.Vu(static_cast<int>(g), c);
    if (compte[g] == 3) triples.Vu(static_cast<int>(g), c);
  }
}

}  // namespace

Retards Retardataires(const Tirages& table, const Reglages& reglages) {
  Attente<kMaxNumero + 1> numeros;
  Attente<5> dizaines, dizainesDoubles, dizainesTriples;
  Attente<10> finales, finalesDoubles, finalesTriples;
  const int dernier = IndexDernier(table);
  for (int i = dernier, c = 0; i >= 0; --i, ++c) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    for (int n : SortiesDe(t, reglages.Complementaire)) {
      numeros.Vu(n, c);
      dizaines.Vu(n / 10, c);
      finales.Vu(n % 10, c);
    }
    std::array<int, 5> parDizaine{};
    std::array<int, 10> parFinale{};
    for (int n : SortiesDe(t, false)) {
      ++parDizaine[static_cast<std::size_t>(n / 10)];
      ++parFinale[static_cast<std::size_t>(n % 10)];
    }
    Multiples(parDizaine, c, dizainesDoubles, dizainesTriples);
    Multiples(parFinale, c, finalesDoubles, finalesTriples);
  }
  return {numeros.PlusEnRetard(1),         dizaines.PlusEnRetard(0),       finales.PlusEnRetard(0),
          dizainesDoubles.PlusEnRetard(0), finalesDoubles.PlusEnRetard(0), dizainesTriples.PlusEnRetard(0),
          finalesTriples.PlusEnRetard(0)};
}

}  // namespace ryx

#include "core/stats/Retards.hpp"

#include <bit>
#include <cstdint>

#include "core/stats/Plage.hpp"

namespace ryx::stats {

namespace {

/// Lateness of each element of a category, walking back from the latest draw: -1 until the
/// element is seen. A draw hands the elements it holds as bits (element e at bit e × Pas), so
/// that a draw that brings nothing new, nearly all of them once the table fills, costs one test.
template <std::size_t N, int Pas = 1>
struct Attente {
  std::array<int, N> retard;
  std::uint64_t vus = 0;
  Attente() { retard.fill(-1); }

  void Vus(std::uint64_t elements, int c) {
    for (std::uint64_t nouveaux = elements & ~vus; nouveaux != 0; nouveaux &= nouveaux - 1)
      retard[static_cast<std::size_t>(std::countr_zero(nouveaux) / Pas)] = c;
    vus |= elements;
  }

  /// The first element (from `premier`) whose lateness is strictly the greatest; entries at -1
  /// never win, and with nothing above 0 the answer is element 0, lateness 0.
  Retard PlusEnRetard(int premier) const {
    Retard r;
    for (std::size_t e = static_cast<std::size_t>(premier); e < N; ++e)
      if (retard[e] > r.retard) r = {static_cast<int>(e), retard[e]};
    return r;
  }
};

constexpr std::uint64_t Bit(int i) {
  return std::uint64_t{1} << i;
}

/// For each number 1..50, read from tables rather than shifted, which keeps the walk short:
/// its bits for its ten and its final, and its one in its ten's and its final's nibble.
struct BitsNumero {
  std::uint64_t dizaine = 0, finale = 0, dansDizaine = 0, dansFinale = 0;
};
constexpr std::array<BitsNumero, kNumeroMaxJeux + 1> kBits = [] {
  std::array<BitsNumero, kNumeroMaxJeux + 1> t{};
  for (int n = 1; n <= kNumeroMaxJeux; ++n)
    t[static_cast<std::size_t>(n)] = {Bit(n / 10), Bit(n % 10), Bit(4 * (n / 10)), Bit(4 * (n % 10))};
  return t;
}();

/// `chiffre` repeated in the low `groupes` nibbles.
constexpr std::uint64_t Nibbles(int groupes, std::uint64_t chiffre) {
  std::uint64_t r = 0;
  for (int g = 0; g < groupes; ++g) r |= chiffre << (4 * g);
  return r;
}

/// Counts of a draw's numbers by ten or final, four bits a group: the groups holding exactly
/// `combien`, as bit 4g + 3 for group g. Each nibble is compared at once, without a carry from
/// one to the next.
template <int Groupes>
std::uint64_t Exactement(std::uint64_t comptes, std::uint64_t combien) {
  constexpr std::uint64_t bas = Nibbles(Groupes, 7), haut = Nibbles(Groupes, 8);
  const std::uint64_t v = comptes ^ Nibbles(Groupes, combien);
  return ~(((v & bas) + bas) | v | bas) & haut;  // bit 3 of a nibble is set when it is zero
}

}  // namespace

Retards Retardataires(const Tirages& table, const Reglages& reglages) {
  Attente<kNumeroMaxJeux + 1> numeros;
  // Six tens: 50 is a ten of its own under EuroMillions (never seen under the other games).
  Attente<6> dizaines;
  Attente<10> finales;
  Attente<6, 4> dizainesDoubles, dizainesTriples;
  Attente<10, 4> finalesDoubles, finalesTriples;
  const int dernier = IndexDernier(table), comptes = Comptes(reglages), max = NumerosMax(reglages);
  const int numerosTirage = ReglesDe(reglages.formule).numeros;
  for (int i = dernier, c = 0; i >= 0; --i, ++c) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    std::uint64_t n = 0, d = 0, f = 0;
    for (int x : SortiesDe(t, comptes, max)) {
      const BitsNumero& b = kBits[static_cast<std::size_t>(x)];
      n |= Bit(x);
      d |= b.dizaine;
      f |= b.finale;
    }
    numeros.Vus(n, c);
    dizaines.Vus(d, c);
    finales.Vus(f, c);
    // Doubles and triples are counted on the draw's numbers alone, never the complementary one.
    std::uint64_t parDizaine = 0, parFinale = 0;
    for (int x : SortiesDe(t, numerosTirage, max)) {
      parDizaine += kBits[static_cast<std::size_t>(x)].dansDizaine;
      parFinale += kBits[static_cast<std::size_t>(x)].dansFinale;
    }
    dizainesDoubles.Vus(Exactement<6>(parDizaine, 2), c);
    dizainesTriples.Vus(Exactement<6>(parDizaine, 3), c);
    finalesDoubles.Vus(Exactement<10>(parFinale, 2), c);
    finalesTriples.Vus(Exactement<10>(parFinale, 3), c);
  }
  return {numeros.PlusEnRetard(1),         dizaines.PlusEnRetard(0),       finales.PlusEnRetard(0),
          dizainesDoubles.PlusEnRetard(0), finalesDoubles.PlusEnRetard(0), dizainesTriples.PlusEnRetard(0),
          finalesTriples.PlusEnRetard(0)};
}

}  // namespace ryx::stats

#pragma once

#include <cstdint>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// The slot of the latest draw: the last one before the first empty slot, -1 for an empty
/// table. Every statistic finds it again each time, so it always sees the table as it is now.
int IndexDernier(const Tirages& table);

/// The outputs of one draw that a statistic counts: its first `comptes` numbers, that is the
/// numbers of its formula, then the complementary number when that counts as one more (see
/// `Comptes`). A number outside 1..49 (a damaged draws file) is
/// skipped, so no statistic counts it or indexes a table with it. A view over the draw: it is
/// read in place, which keeps the counting loops as fast as plain loops over the bytes.
class SortiesTirage {
 public:
  class iterator {
   public:
    iterator(const std::uint8_t* p, const std::uint8_t* fin) : p_(p), fin_(fin) { Saute(); }
    int operator*() const { return *p_; }
    iterator& operator++() {
      ++p_;
      Saute();
      return *this;
    }
    bool operator!=(const iterator& autre) const { return p_ != autre.p_; }

   private:
    void Saute() {
      while (p_ != fin_ && !NumeroValide(*p_)) ++p_;
    }
    const std::uint8_t* p_;
    const std::uint8_t* fin_;
  };

  SortiesTirage(const TTirage& t, int comptes) : debut_(t.n.data()), fin_(t.n.data() + comptes) {}
  iterator begin() const { return {debut_, fin_}; }
  iterator end() const { return {fin_, fin_}; }

 private:
  const std::uint8_t* debut_;
  const std::uint8_t* fin_;
};

inline SortiesTirage SortiesDe(const TTirage& t, int comptes) {
  return {t, comptes};
}
/// A flag is not a count: the numbers counted come from `Comptes` or `kPlacesNumeros`.
SortiesTirage SortiesDe(const TTirage& t, bool) = delete;

/// The numbers of a draw that the statistics count under these settings: six (seven with the
/// complementary number) under 6/49, five under 5/49.
inline int Comptes(const Reglages& r) {
  return NumerosComptes(ReglesDe(r.formule), r.Complementaire);
}

/// The slots N1 to N6, which hold the numbers of a draw of either formula and never its
/// complementary number or N° Chance (5/49 leaves N6 empty, and an empty slot is skipped).
inline constexpr int kPlacesNumeros = 6;

}  // namespace ryx::stats

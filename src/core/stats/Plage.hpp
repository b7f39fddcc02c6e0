#pragma once

#include <algorithm>
#include <cstdint>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// The slot of the latest draw: the last one before the first empty slot, -1 for an empty
/// table. Every statistic finds it again each time, so it always sees the table as it is now.
int IndexDernier(const Tirages& table);

/// The outputs of one draw that a statistic counts: its first `comptes` numbers, that is the
/// numbers of its formula, then the complementary number when that counts as one more (see
/// `Comptes`). A number outside 1..`max`, the game's pool (a damaged draws file), is skipped, so
/// no statistic counts it or indexes a table with it. A view over the draw: it is read in place,
/// which keeps the counting loops as fast as plain loops over the bytes.
class SortiesTirage {
 public:
  class iterator {
   public:
    iterator(const std::uint8_t* p, const std::uint8_t* fin, int max) : p_(p), fin_(fin), max_(max) { Saute(); }
    int operator*() const { return *p_; }
    iterator& operator++() {
      ++p_;
      Saute();
      return *this;
    }
    bool operator!=(const iterator& autre) const { return p_ != autre.p_; }

   private:
    void Saute() {
      while (p_ != fin_ && (*p_ == 0 || *p_ > max_)) ++p_;
    }
    const std::uint8_t* p_;
    const std::uint8_t* fin_;
    int max_;
  };

  SortiesTirage(const TTirage& t, int comptes, int max)
      : debut_(t.n.data()), fin_(t.n.data() + comptes), max_(std::min(max, kNumeroMaxJeux)) {}
  iterator begin() const { return {debut_, fin_, max_}; }
  iterator end() const { return {fin_, fin_, max_}; }

 private:
  const std::uint8_t* debut_;
  const std::uint8_t* fin_;
  int max_;
};

/// The outputs of a draw among the numbers 1..`max` of the game's pool.
inline SortiesTirage SortiesDe(const TTirage& t, int comptes, int max) {
  return {t, comptes, max};
}
/// The outputs of a draw whatever the game: for a statistic of one number, which only compares
/// them with it.
inline SortiesTirage SortiesDe(const TTirage& t, int comptes) {
  return {t, comptes, kNumeroMaxJeux};
}
/// A flag is not a count: the numbers counted come from `Comptes` or `kPlacesNumeros`.
SortiesTirage SortiesDe(const TTirage& t, bool) = delete;

/// The numbers of a draw that the statistics count under these settings: six (seven with the
/// complementary number) under 6/49, five under 5/49.
inline int Comptes(const Reglages& r) {
  return NumerosComptes(ReglesDe(r.formule), r.Complementaire);
}

/// The last number of the game's main pool (49, 50, 40): every loop over the numbers stops there.
inline int NumerosMax(const Reglages& r) {
  return ReglesDe(r.formule).numerosMax;
}

/// The slots N1 to N6, which hold the numbers of a draw of either formula and never its
/// complementary number or N° Chance (5/49 leaves N6 empty, and an empty slot is skipped).
inline constexpr int kPlacesNumeros = 6;

}  // namespace ryx::stats

#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/draws/TTirage.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// The program's one random generator: a 32-bit linear congruential state.
class Hasard {
 public:
  std::uint32_t etat = 0;

  /// Seeds the state from a time of day: ((h × 60 + min) × 60 + s) × 1000 + ms.
  void Amorce(int heure, int minute, int seconde, int milliseconde);
  /// 0 to r - 1 (0 for r = 0): the state steps, then the high 32 bits of state × r.
  std::uint32_t Tire(std::uint32_t r);
};

/// The selection: `NbSel` distinct numbers of the game's pool, in the order that the shuffles follow.
struct Sel {
  int NbSel = 0;
  std::array<int, kMaxNumero> n{};

  bool Contient(int x) const;
  /// Toggles x: removed when present (the numbers after it move up), otherwise inserted just
  /// before the first listed number greater than it, or appended.
  void ModifSel(int x);
  /// Appends x unless it is already there or out of 1..50; false when it was not added.
  bool Ajoute(int x);
  bool operator==(const Sel& o) const;
};

/// Completes a working grid of `numeros` numbers (6, or 5 for a 5/49 grid; 0 = empty) from the
/// selection: the non-empty positions among the first three stay, then numbers of `Sel` drawn
/// with `Tire(NbSel)` fill the rest, a number already in the grid being drawn again, and the
/// numbers are sorted. False, and the grid left as it is, when the selection cannot complete
/// it (too few numbers outside the grid): the drawing would never end.
bool CompleteGrille(Grille& g, const Sel& sel, Hasard& hasard, int numeros = 6);

/// `CompleteGrille` once it is known that the selection can complete the grid, whose first
/// `rempli` positions are filled: the builders check that once, not at every attempt.
void CompleteSansControle(Grille& g, int rempli, const Sel& sel, Hasard& hasard, int numeros = 6);

/// The drawing of `CompleteSansControle` on a grid held as bits (bit x for number x) that has
/// `rempli` numbers: the `numeros` numbers drawn into it, as bits.
std::uint64_t TireMasque(std::uint64_t pris, int rempli, const Sel& sel, Hasard& hasard, int numeros = 6);

/// The draws of `Tire(NbSel)` made ahead, a block at a time and side by side, for a builder
/// that makes many attempts in a row: `Complete<K>` gives what `TireMasque` would for a grid of K
/// numbers, from the same states.
/// Inline, so that a builder compiled for a processor with a bit-count instruction uses it.
class SuiteTirages {
 public:
  SuiteTirages(const Sel& sel, std::uint32_t etat);
  template <int K>
  std::uint64_t Complete(std::uint64_t pris, int rempli) {
    if (pos_ + kMarge > kBloc) Remplit();
    const std::uint64_t* tire = &tires_[pos_ + 1];
    const auto surs = static_cast<std::size_t>(K - rempli);  // draws sure to happen
    const auto si = [](bool b) { return std::uint64_t{0} - static_cast<std::uint64_t>(b); };
#pragma GCC unroll 6
    for (std::size_t k = 0; k < K; ++k) pris |= tire[k] & si(k < surs);
    // A number that came twice leaves a place for the next draw: the first three such draws
    // are taken without a branch, since whether they happen cannot be foreseen (about one
    // grid in two from 25 numbers needs one).
    const std::uint64_t e1 = tire[surs], e2 = tire[surs + 1], e3 = tire[surs + 2];
    const bool manque6 = std::popcount(pris) < K, manque7 = std::popcount(pris | e1) < K,
               manque8 = std::popcount(pris | e1 | e2) < K;
    pris |= (e1 & si(manque6)) | (e2 & si(manque7)) | (e3 & si(manque8));
    pos_ += surs + static_cast<std::size_t>(manque6) + static_cast<std::size_t>(manque7) +
            static_cast<std::size_t>(manque8);
    while (std::popcount(pris) < K) {
      if (pos_ == kBloc) Remplit();
      pris |= tires_[++pos_];
    }
    return pris;
  }
  /// The generator's state after the draws given so far.
  std::uint32_t Etat() const;

  static constexpr std::size_t kBloc = 1024;

 private:
  static constexpr std::size_t kMarge = 16;  // an attempt without a branch reads up to 9 draws ahead
  void Remplit();
  std::array<std::uint64_t, kMaxNumero> bits_{};
  std::uint64_t taille_;
  std::uint32_t depart_ = 0;  // the state before the block's first draw
  std::size_t pos_ = 0;       // the draws of the block given so far
  std::array<std::uint64_t, kBloc + 1> tires_{};
};

/// The number of different numbers that a grid can be drawn from: the favourites (0 = none)
/// and the selection together.
int NombresDisponibles(const Sel& sel, const std::array<int, 3>& favoris);

/// Gives the `grilles` first grids of the game their N° Chance: `fixe` (1 to 10) for every grid,
/// or with 0 each number 1 to 10 as often as the count allows (the counts differ by one at
/// most), in an order drawn from the generator.
void DonneChances(TableJeu& jeu, int grilles, int fixe, Hasard& hasard);

}  // namespace ryx::games

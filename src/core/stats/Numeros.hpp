#pragma once

#include <array>
#include <string>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// A count for each number, indexed by the number itself (1 to the game's last number, 50 at
/// most); slot 0 is unused.
using ComptesNumeros = std::array<int, kNumeroMaxJeux + 1>;

/// How many times each number of the game's pool came out over the whole history (the
/// complementary number counts when it is a seventh number).
ComptesNumeros Numero(const Tirages& table, const Reglages& reglages);

/// The boxes of the numbers window, one a number of the game's pool: slot k (1..nombre) shows a
/// number and its count, at the place `PlaceCase` gives.
struct CasesNumeros {
  ComptesNumeros numero{};
  ComptesNumeros compte{};
  int nombre = 0;             // the slots in use: the game's last number
  bool parFrequence = false;  // set while the slots are in frequency order

  /// Fills the slots 1..`numeros` (the game's pool) in number order from the counts, with the
  /// flag cleared.
  void Init(const ComptesNumeros& comptes, int numeros);
  /// By count, greatest first. The plain exchange sort below is kept as it is because its
  /// order of equal counts is the one the players know: it is not stable.
  void TriA();
  /// Back to number order.
  void TriN();
  /// "Trier": toggles between the two orders.
  void Trier() { parFrequence ? TriN() : TriA(); }
};

/// Where slot k (1..50) stands among the window's 5 columns of 10 rows. In number order,
/// column k / 10 and row k % 10: every number stands in the column of its ten and the row of its
/// final digit (the top left place stays empty). In frequency order the ranks fill the columns
/// from their first row: column (k - 1) / 10, row (k - 1) % 10.
struct PlaceCase {
  int colonne = 0, ligne = 0;
  bool operator==(const PlaceCase&) const = default;
};
PlaceCase Place(int k, bool parFrequence);

}  // namespace ryx::stats

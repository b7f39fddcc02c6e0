#pragma once

#include <array>
#include <string>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// A count for each number, indexed by the number itself (1..49); slot 0 is unused.
using ComptesNumeros = std::array<int, kMaxNumero + 1>;

/// How many times each number came out over the whole history (the complementary number
/// counts when it is a seventh number).
ComptesNumeros Numero(const Tirages& table, const Reglages& reglages);

/// The 49 boxes of the numbers window: slot k (1..49) shows a number and its count, in
/// column k / 10 and row k % 10, so that in number order every number stands in the column of
/// its ten and the row of its final digit.
struct CasesNumeros {
  ComptesNumeros numero{};
  ComptesNumeros compte{};
  bool parFrequence = false;  // set while the slots are in frequency order

  /// Fills every slot in number order from the counts, with the flag cleared.
  void Init(const ComptesNumeros& comptes);
  /// By count, greatest first. The plain exchange sort below is kept as it is because its
  /// order of equal counts is the one the players know: it is not stable.
  void TriA();
  /// Back to number order.
  void TriN();
  /// "Trier": toggles between the two orders.
  void Trier() { parFrequence ? TriN() : TriA(); }
};

/// The text of a box: "40  123" is number 40 with 123 outputs.
std::string TexteCase(int numero, int compte);

}  // namespace ryx::stats

#pragma once

#include <array>
#include <string>

#include "core/draws/Tirages.hpp"

namespace ryx::stats {

constexpr int kLignesEcarts = 50;

/// For each gap 0..49, the numbers whose latest output was that many draws before the latest
/// draw (only the draw's numbers count, never the complementary number nor a second pool).
struct Ecarts {
  /// Row r holds, in the order drawn, the numbers last out in draw L - r; 0 is an empty cell
  /// (a draw has six numbers at most).
  std::array<std::array<int, 6>, kLignesEcarts> lignes{};
  int dernier = -1;     // slot of the latest draw, -1 for an empty table
  std::string caption;  // "Écarts au tirage 1234 au 20/03/1999"; without a date for an empty table
};

/// The gaps of the game's numbers (1 to `numerosMax`, the first `numeros` of each draw).
Ecarts Ecart(const Tirages& table, const Regles& regles);

}  // namespace ryx::stats

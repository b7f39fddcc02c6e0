#pragma once

#include <array>
#include <string>

#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// How the numbers of each draw (six under 6/49, five under 5/49) split between two halves of
/// the game's pool, for four ways of halving it (the complementary number and the second pool
/// never count): even and odd, final digit 0-4 and 5-9, the first half of the pool (1-24 of 49,
/// 1-25 of 50, 1-20 of 40) and the rest, the interior of the layout by tens and final digits and
/// its edge.
struct Groupes {
  int numeros = 6;
  int numerosMax = 49;  // the game's last number
  /// Row r (0..numeros) counts the draws with numeros - r numbers in the first half and r in the
  /// second; columns: even, final digit 0-4, first half, interior.
  std::array<std::array<int, 4>, 7> lignes{};
  std::array<int, 4> total{};  // each column's sum: the number of draws
};

/// The groups of the game's draws.
Groupes Groupe(const Tirages& table, const Regles& regles);

/// Neither in the first or last column nor in the first or last row of the layout of 1..`max` by
/// tens and final digits, whose last row is the last ten: 11-18, 21-28, 31-38 (and 41-48 when
/// 50 stands alone in a last row).
constexpr bool Interieur(int n, int max) {
  return n > 10 && n / 10 < max / 10 && n % 10 != 0 && n % 10 != 9;
}

/// The label of row r for draws of `numeros` numbers: "(6 - 0)" ... "(0 - 6)", or "(5 - 0)" ...
/// "(0 - 5)" under 5/49.
std::string LigneGroupe(int numeros, int r);

/// The texts of the grid: column 0 from the top, then the two header rows of columns 1..4.
inline constexpr const char* kColonneGroupes[] = {"Groupe",  "(-)   (+)", "(6 - 0)", "(5 - 1)", "(4 - 2)",
                                                  "(3 - 3)", "(2 - 4)",   "(1 - 5)", "(0 - 6)", "Total"};
inline constexpr const char* kEntetesGroupes[2][4] = {{"Pair", "Fin 0-4", "N° 1-24", "N° int"},
                                                      {"Impair", "et  5-9", "et 25-49", "et ext"}};
/// The same two header rows over the game's pool: "N° 1-25" and "et 26-50" under EuroMillions,
/// "N° 1-20" and "et 21-40" under EuroDreams; those of 1..49 for the Lotos.
std::array<std::array<std::string, 4>, 2> EntetesGroupes(int numerosMax);

}  // namespace ryx::stats

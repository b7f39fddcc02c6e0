#pragma once

#include <array>
#include <string>

#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// How the numbers of each draw (six under 6/49, five under 5/49) split between two halves of
/// 1..49, for four ways of halving them (the complementary number never counts).
struct Groupes {
  int numeros = 6;
  /// Row r (0..numeros) counts the draws with numeros - r numbers in the first half and r in the
  /// second; columns: even, final digit 0-4, 1-24, interior.
  std::array<std::array<int, 4>, 7> lignes{};
  std::array<int, 4> total{};  // each column's sum: the number of draws
};

Groupes Groupe(const Tirages& table, int numeros = 6);

/// 11-18, 21-28, 31-38: neither in the first or last column nor in the first or last row of
/// the layout by tens and final digits.
constexpr bool Interieur(int n) {
  return n > 10 && n < 39 && n % 10 != 0 && n % 10 != 9;
}

/// The label of row r for draws of `numeros` numbers: "(6 - 0)" ... "(0 - 6)", or "(5 - 0)" ...
/// "(0 - 5)" under 5/49.
std::string LigneGroupe(int numeros, int r);

/// The texts of the grid: column 0 from the top, then the two header rows of columns 1..4.
inline constexpr const char* kColonneGroupes[] = {"Groupe",  "(-)   (+)", "(6 - 0)", "(5 - 1)", "(4 - 2)",
                                                  "(3 - 3)", "(2 - 4)",   "(1 - 5)", "(0 - 6)", "Total"};
inline constexpr const char* kEntetesGroupes[2][4] = {{"Pair", "Fin 0-4", "N° 1-24", "N° int"},
                                                      {"Impair", "et  5-9", "et 25-49", "et ext"}};

}  // namespace ryx::stats

#pragma once

namespace ryx::ui {

/// Where a number stands in the grids of a game's numbers (the selection window, the
/// statistics of the numbers): a column per ten (1-9, 10-19, ...), the units going down. The
/// first column has no 0: when the pool ends on a full ten (50, 40), that last number takes the
/// empty corner instead of a column of its own, so that 1-50 holds in 5 columns as 1-49 does, and
/// 1-40 in 4.
struct PlaceGrille {
  int colonne = 0, ligne = 0;
  bool operator==(const PlaceGrille&) const = default;
};

/// The columns of the grid of numbers 1 to `numerosMax`.
constexpr int ColonnesGrille(int numerosMax) {
  return numerosMax % 10 == 0 ? numerosMax / 10 : numerosMax / 10 + 1;
}

/// The place of `numero` (1 to `numerosMax`) in the grid.
constexpr PlaceGrille PlaceNumero(int numero, int numerosMax) {
  return {numero / 10 % ColonnesGrille(numerosMax), numero % 10};
}

/// The number at `p` in the grid of 1 to `numerosMax`; 0 when the place holds none.
constexpr int NumeroEn(PlaceGrille p, int numerosMax) {
  if (p.colonne < 0 || p.colonne >= ColonnesGrille(numerosMax) || p.ligne < 0 || p.ligne > 9) return 0;
  const int n = p.colonne * 10 + p.ligne;
  if (n == 0) return numerosMax % 10 == 0 ? numerosMax : 0;
  return n <= numerosMax ? n : 0;
}

}  // namespace ryx::ui

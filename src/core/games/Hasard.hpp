#pragma once

#include <array>
#include <cstdint>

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

/// The selection: `NbSel` distinct numbers 1..49, in the order that the shuffles follow.
struct Sel {
  int NbSel = 0;
  std::array<int, 49> n{};

  bool Contient(int x) const;
  /// Toggles x: removed when present (the numbers after it move up), otherwise inserted just
  /// before the first listed number greater than it, or appended.
  void ModifSel(int x);
  /// Appends x unless it is already there or out of 1..49; false when it was not added.
  bool Ajoute(int x);
  bool operator==(const Sel& o) const;
};

/// Completes a working grid (0 = empty) from the selection: the non-empty positions among the
/// first three stay, then numbers of `Sel` drawn with `Tire(NbSel)` fill the rest, a number
/// already in the grid being drawn again, and the six are sorted. False, and the grid left
/// as it is, when the selection cannot complete it (too few numbers outside the grid): the
/// drawing would never end.
bool CompleteGrille(Grille& g, const Sel& sel, Hasard& hasard);

/// `CompleteGrille` once it is known that the selection can complete the grid, whose first
/// `rempli` positions are filled: the builders check that once, not at every attempt.
void CompleteSansControle(Grille& g, int rempli, const Sel& sel, Hasard& hasard);

/// The number of different numbers that a grid can be drawn from: the favourites (0 = none)
/// and the selection together.
int NombresDisponibles(const Sel& sel, const std::array<int, 3>& favoris);

}  // namespace ryx::games

#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// The balance tests of a completed, sorted grid.
bool TestParite(const Grille& g);  // 2, 3 or 4 even numbers
bool TestSomme(const Grille& g);   // sum 123 to 183
bool TestEcart(const Grille& g);   // some tens group 1-9, 10-19 ... 40-49 holds none of its numbers
/// Some position i of 1..5 holds a number one more or one less than the (i + 1)-th number of
/// the selection; a place beyond the selection's end never matches.
bool TestVoisin(const Grille& g, const Sel& sel);
bool PasseTests(const Grille& g, const Sel& sel);

/// The same four tests on a grid held as bits (bit x for number x, the grid taken sorted),
/// prepared once for a selection: the builder runs them on every attempt.
class TestsEquilibre {
 public:
  explicit TestsEquilibre(const Sel& sel);
  bool Passe(std::uint64_t grille) const {
    // The neighbour test first, on its own: it turns away nearly every attempt of the selections
    // that need many (99 % of them for the usual 25 numbers), so its branch is well foreseen.
    std::array<int, 6> x{};
    unsigned voisin = 0;
    std::uint64_t reste = grille;
#pragma GCC unroll 5
    for (std::size_t i = 0; i < 5; ++i) {
      x[i] = std::countr_zero(reste);
      voisin |= static_cast<unsigned>(voisins_[i] >> x[i]) & 1u;
      reste &= reste - 1;
    }
    if (voisin == 0) return false;
    x[5] = std::countr_zero(reste);
    int somme = 0, pairs = 0;
    for (int n : x) {
      somme += n;
      pairs += (n & 1) ^ 1;
    }
    // Bits 0..9, 10..19 ... 40..49: the tens groups; bit 0 is never a number.
    constexpr std::uint64_t kDizaine = 0x3FF;
    const bool toutes = (grille & kDizaine) != 0 && (grille & kDizaine << 10) != 0 && (grille & kDizaine << 20) != 0 &&
                        (grille & kDizaine << 30) != 0 && (grille & kDizaine << 40) != 0;
    return somme >= 123 && somme <= 183 && pairs >= 2 && pairs <= 4 && !toutes;
  }

 private:
  std::array<std::uint64_t, 5> voisins_{};  // position i: the neighbours of the (i + 2)-th number of the selection
};

/// Attempts at one grid before the builder gives up: far more than any selection with
/// passing grids needs (the hardest measured ones need a few hundred).
inline constexpr int kMaxEssais = 200000;

struct Generation {
  enum class Etat { Fait, TropPeu, Abandon };
  Etat etat = Etat::Fait;
  int grilles = 0;  // grids written
};

/// What the builder says when it cannot go on, in French.
extern const char* const kTropPeuDeNumeros;
extern const char* const kGenerationAbandonnee;

/// Writes `nombre` grids dated `date` into slots 0, 1 ... of the game: the favourites (0 = none,
/// a repeated favourite placed once) completed from the selection, kept when they pass the
/// four tests. With fewer than six numbers to draw from nothing is written (`TropPeu`); after
/// `kMaxEssais` failed attempts at one grid the builder stops, keeping the grids made.
Generation Generer(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre,
                   const std::array<int, 3>& favoris);

}  // namespace ryx::games

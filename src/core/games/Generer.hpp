#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// The balance tests of a completed, sorted grid of the formula `r` (six numbers, or five and
/// a 0): the bounds are the formula's (`Regles::equilibre`).
bool TestParite(const Grille& g, const Regles& r);  // 6/49: 2, 3 or 4 even numbers
bool TestSomme(const Grille& g, const Regles& r);   // 6/49: sum 123 to 183
/// Some tens group 1-9, 10-19 ... 40-49 holds none of the grid's numbers.
bool TestEcart(const Grille& g, const Regles& r);
/// Some position i of 1 .. numbers - 1 holds a number one more or one less than the (i + 1)-th
/// number of the selection; a place beyond the selection's end never matches.
bool TestVoisin(const Grille& g, const Sel& sel, const Regles& r);
bool PasseTests(const Grille& g, const Sel& sel, const Regles& r);

/// The same four tests on a grid of K numbers held as bits (bit x for number x, the grid taken
/// sorted), prepared once for a selection: the builder runs them on every attempt.
template <int K>
class TestsEquilibre {
 public:
  TestsEquilibre(const Sel& sel, const Equilibre& e) : e_(e) {
    for (int i = 1; i < K && i < sel.NbSel; ++i) {
      const int voisin = sel.n[static_cast<std::size_t>(i)];
      // Numbers are 1..49, so voisin - 1 >= 0 and voisin + 1 <= 50 both have a bit.
      voisins_[static_cast<std::size_t>(i - 1)] =
          (std::uint64_t{1} << (voisin - 1)) | (std::uint64_t{1} << (voisin + 1));
    }
  }
  bool Passe(std::uint64_t grille) const {
    // The neighbour test first, on its own: it turns away nearly every attempt of the selections
    // that need many (99 % of them for the usual 25 numbers), so its branch is well foreseen.
    std::array<int, K> x{};
    unsigned voisin = 0;
    std::uint64_t reste = grille;
#pragma GCC unroll 5
    for (std::size_t i = 0; i < K - 1; ++i) {
      x[i] = std::countr_zero(reste);
      voisin |= static_cast<unsigned>(voisins_[i] >> x[i]) & 1u;
      reste &= reste - 1;
    }
    if (voisin == 0) return false;
    x[K - 1] = std::countr_zero(reste);
    int somme = 0, pairs = 0;
    for (int n : x) {
      somme += n;
      pairs += (n & 1) ^ 1;
    }
    // Bits 0..9, 10..19 ... 40..49: the tens groups; bit 0 is never a number.
    constexpr std::uint64_t kDizaine = 0x3FF;
    const bool toutes = (grille & kDizaine) != 0 && (grille & kDizaine << 10) != 0 && (grille & kDizaine << 20) != 0 &&
                        (grille & kDizaine << 30) != 0 && (grille & kDizaine << 40) != 0;
    return somme >= e_.sommeMin && somme <= e_.sommeMax && pairs >= e_.pairsMin && pairs <= e_.pairsMax && !toutes;
  }

 private:
  Equilibre e_;
  std::array<std::uint64_t, K - 1> voisins_{};  // position i: the neighbours of the (i + 2)-th number of the selection
};

/// Attempts at one grid before the builder gives up: far more than any selection with
/// passing grids needs (the hardest measured ones need a few hundred).
inline constexpr int kMaxEssais = 200000;

struct Generation {
  enum class Etat { Fait, TropPeu, Abandon };
  Etat etat = Etat::Fait;
  int grilles = 0;  // grids written
};

/// What the builder says when it cannot go on, in French: a grid of the formula needs more
/// numbers than there are to draw from; no grid passes the tests.
std::string TropPeuDeNumeros(const Regles& r);
extern const char* const kGenerationAbandonnee;

/// Writes `nombre` grids of the formula `r` dated `date` into slots 0, 1 ... of the game: the
/// favourites (0 = none, a repeated favourite placed once) completed from the selection, kept
/// when they pass the four tests. With fewer numbers to draw from than a grid holds nothing is
/// written (`TropPeu`); after `kMaxEssais` failed attempts at one grid the builder stops,
/// keeping the grids made. The N° Chance of 5/49 grids is given afterwards (`DonneChances`).
Generation Generer(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date, int nombre,
                   const std::array<int, 3>& favoris, const Regles& r);

}  // namespace ryx::games

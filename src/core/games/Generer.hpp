#pragma once

#include <array>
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

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Formule.hpp"
#include "core/canvas.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// The largest value of any game's second pool: the stars go up to 12.
inline constexpr int kSecondMax = 12;

/// The second pool of a game (N° Chance, stars, dream number) over the draws of one era: for
/// each value v (index v, 1 to `max`), how many draws gave it, and how many draws of the era came
/// after its last output (0 when the era's latest draw gave it; the era's number of draws when it
/// never came out).
struct Seconds {
  std::string_view nom;     // the pool's name: "N° Chance", "Étoiles", "Numéro dream"
  int max = 0;              // the values go from 1 to this in the era
  int tires = 0;            // the values a draw gives
  std::int32_t depuis = 0;  // the era's first date
  std::array<int, kSecondMax + 1> sorties{};
  std::array<int, kSecondMax + 1> ecart{};
  int tirages = 0;  // the era's draws in the table
};

/// The game's second pool over the draws of era `ere` (one of `regles.eres`): the draws that
/// `EreDu` puts in it, so the first era also takes any draw dated before the game began. A value
/// outside 1..max of the era (a damaged file) is not counted.
Seconds Second(const Tirages& table, const Regles& regles, const Ere& ere);
/// Over the current era: the stars of 1 to 12 from 27/09/2016, the N° Chance and the dream number
/// over every draw (their game has one era).
Seconds Second(const Tirages& table, const Regles& regles);

/// The N° Chance of a 5/49 draw (1 to 10), or 0 when the slot holds none.
int ChanceDe(const TTirage& t);

/// The N° Chance over a 5/49 history: for each value c (index c, 1 to 10), how many draws gave
/// it, and how many draws came after its last output (0 when the latest draw gave it; the
/// number of draws when it never came out).
struct Chances {
  std::array<int, 11> sorties{};
  std::array<int, 11> depuis{};
  int tirages = 0;
};

Chances Chance(const Tirages& table);

/// The bar graph of the outputs of each value 1..`valeurs` (`sorties[v]`) in a white box of
/// `largeur` × `hauteur` pixels: an axis, a blue bar a value (the most frequent one reaching the
/// top), the value under its bar and its outputs above it.
void GrapheSecond(Canvas& c, const int* sorties, int valeurs, int largeur, int hauteur);
/// The graph of the N° Chance's ten values.
void GrapheChances(Canvas& c, const Chances& ch, int largeur, int hauteur);
/// The graph of a second pool's values over its era.
void GrapheSecond(Canvas& c, const Seconds& s, int largeur, int hauteur);

}  // namespace ryx::stats

#pragma once

#include "core/canvas.hpp"

namespace ryx {

/// The smallest contrast that reads for normal text.
inline constexpr double kContrasteLisible = 4.5;

/// The relative luminance of a colour, 0 (black) to 1 (white), as the eye weighs its channels.
double Luminance(Couleur c);
/// The contrast of two colours, from 1 (the same) to 21 (black on white), whichever is lighter.
double RapportContraste(Couleur a, Couleur b);

/// The numbers of the selection grid: the program's red on white and white on its blue, each
/// pair readable.
namespace numeros {
inline constexpr Couleur kFond = couleurs::Blanc;
inline constexpr Couleur kTexte{192, 0, 0};
inline constexpr Couleur kFondChoisi = couleurs::Bleu;
inline constexpr Couleur kTexteChoisi = couleurs::Blanc;
}  // namespace numeros

}  // namespace ryx

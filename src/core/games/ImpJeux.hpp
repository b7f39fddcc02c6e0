#pragma once

#include <string>

#include "core/canvas.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// "Jeu du " and the date of the game's first grid as dd/mm/yyyy; "Jeu du " alone for an
/// empty game.
std::string TitreJeu(const TableJeu& jeu);
/// The six numbers of a grid joined by ",  "; under 5/49 the five numbers, then " + " and the
/// N° Chance: "3,  12,  25,  31,  40  + 7".
std::string TexteGrille(const TGrilleJeu& g, Formule f);

/// What the print says of the game beside its title: "Loto 5/49 : 2 300 grilles, 5 060,00 €"
/// (the price of its first grid's date), "Loto 6/49 : 12 grilles" (no price known); "" for an
/// empty game.
std::string ResumeJeu(const TableJeu& jeu, Formule f);

/// Prints the game on a print job already begun: the title at (10, 10) mm and the game's
/// summary beside it at (60, 10) mm, then four grids a
/// line at 10, 60, 110 and 160 mm, a line every 5 mm from 20 to 280 mm, 212 grids a page; a
/// page that the last grid fills is followed by an empty one. Returns the pages drawn.
int ImpJeux(Canvas& c, const TableJeu& jeu, Formule f);

}  // namespace ryx::games

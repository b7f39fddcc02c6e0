#pragma once

#include <string>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Gagnants.hpp"

namespace ryx::games {

/// The cells of the window's two lists (row 0 is the header, row r the entry r - 1; column 0
/// the entry's number). The draws: "Date", "N1" to "N6", "Co" (5/49: "N1" to "N5", "Chance").
/// The winners under 6/49: "Bons num", the draw's sorted numbers and its complementary number,
/// then a row per winning grid; under 5/49: "Bons num", "Rang", the draw's sorted numbers, its
/// N° Chance and "Gain", then a row per winning grid with its combination, rank(s) and what it
/// won ("inconnu" when the prize table does not say).
std::string CelluleTirages(const Tirages& table, int ligne, int colonne, Formule f);
std::string CelluleGagnants(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes, int ligne,
                            int colonne);
/// The columns of the lists: the draws' and the winners'.
int ColonnesTirages(Formule f);
inline constexpr int kColonnesGagnants = 9;
/// The winners' columns under the formula: one more under 5/49, "Gain".
int ColonnesGagnants(Formule f);

}  // namespace ryx::games

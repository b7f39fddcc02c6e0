#pragma once

#include <string>

#include "core/budget/Journal.hpp"
#include "core/canvas.hpp"

namespace ryx::budget {

/// Millimetres to device units on a page of the journal, with a 10 mm left margin (called
/// qualified: the draws' own `ryx::Mh` is found beside it through the canvas).
int Mh(const Canvas& c, int x);
/// The same vertically, with a 5 mm top margin.
int Mv(const Canvas& c, int y);

/// The page header: the title in bold at `points` (10 on the first page, 8 after), the column
/// headings and the line under them; the font is left at Arial 8, normal.
void Entete(Canvas& c, const std::string& titre, int points);

/// What stops the printing of the displayed month before it begins (an amount cell that is no
/// number), or nothing.
std::string Imprimable(const Journal& j);

/// Prints the displayed month on a job already begun: its lines, five millimetres apart, the
/// closing line and the two totals, labelled "Total". A line never falls below the printable area: the page
/// breaks before, and before the totals when they would not fit. Returns the pages drawn.
int Imprimer(Canvas& c, const Journal& j);

}  // namespace ryx::budget

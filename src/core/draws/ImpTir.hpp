#pragma once

#include <cstdint>
#include <string>

#include "core/Page.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// The bottom of the frame of a page of draws, in mm: 280, or less on a page whose printable
/// area is shorter, so that the page ends inside it.
int BasCadre(const Canvas& c);

/// The line above the frame that says which draws a page shows: "Tirages du 01/09/2008 au
/// 04/10/2008".
std::string TitrePeriode(std::int32_t du, std::int32_t au);

/// The period line, the frame, separators and column headings of a page of draws, on the
/// current page: N1 to N7 under 6/49; N1 to N5 and "Chance" under 5/49; N1 to N5, E1 and E2
/// under EuroMillions; N1 to N6 and "Dream" under EuroDreams.
void Entete(Canvas& c, const std::string& periode, Formule f);

/// The range the print dialog proposes: the month of the latest draw, from its first day to that
/// draw. An empty table has no month: the range is `aujourdhui` alone.
struct Periode {
  std::int32_t du = 0, au = 0;
  bool operator==(const Periode&) const = default;
};
Periode DernierMois(const Tirages& table, std::int32_t aujourdhui);

/// Prints the draws of the table dated from `du` to `au` (yyyymmdd, both included), in table
/// order, 51 to a page under the period line, on a print job already begun. Nothing is drawn when `du` is below 1900
/// (the dialog was cancelled): the caller then begins no job. Returns the pages drawn.
int ImpTir(Canvas& c, const Tirages& table, std::int32_t du, std::int32_t au, Formule f);

}  // namespace ryx::draws

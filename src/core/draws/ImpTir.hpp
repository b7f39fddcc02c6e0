#pragma once

#include <cstdint>

#include "core/Page.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// The bottom of the frame of a page of draws, in mm: 280, or less on a page whose printable
/// area is shorter, so that the page ends inside it.
int BasCadre(const Canvas& c);

/// The frame, separators and column headings of a page of draws, on the current page.
void Entete(Canvas& c);

/// Prints the draws of the table dated from `du` to `au` (yyyymmdd, both included), in table
/// order, 51 to a page, on a print job already begun. Nothing is drawn when `du` is below 1900
/// (the dialog was cancelled): the caller then begins no job. Returns the pages drawn.
int ImpTir(Canvas& c, const Tirages& table, std::int32_t du, std::int32_t au);

}  // namespace ryx::draws

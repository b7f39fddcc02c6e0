#pragma once

#include "core/canvas.hpp"

namespace ryx {

/// Whole millimetres to device units, horizontally: mm × (printable width in units div printable
/// width in mm), the whole number of units a millimetre. A device that reports no size in
/// millimetres, or fewer units than millimetres, counts one unit a millimetre.
int Mh(const Canvas& c, int mm);
/// The same vertically, with the printable height.
int Mv(const Canvas& c, int mm);

/// The bottom of a page's frame, in mm: `bas`, or less on a page whose printable area is
/// shorter, so that the frame ends inside it (never above `minimum`).
int BasPage(const Canvas& c, int bas, int minimum);

}  // namespace ryx

#pragma once

#include <string>

namespace ryx {

/// An amount of euro cents as "1234,50" (a minus sign when negative, no thousands apart).
std::string TexteCentimes(long long centimes);
/// An amount of euro cents as the windows say it: "5 060,00 €", the thousands apart and the
/// euro sign after a non-breaking space.
std::string MontantEuros(long long centimes);

}  // namespace ryx

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ryx::utilitaires {

/// A number as the calculator and the euro converter read it: spaces around it, an optional
/// sign, digits with a decimal comma, an optional exponent ("1,5E-3"). Nothing for any other
/// text, an empty one, or a value beyond the range of a double.
std::optional<double> LitNombre(std::string_view texte);

/// The general format with 15 significant digits and a decimal comma: plain notation from
/// 0,0001 up to 15 digits before the comma ("0,0001", "15,24", "3"), scientific notation with
/// "E" otherwise ("1,05E-5", "1E20"), no trailing zeros, no thousands separator. The 15 digits
/// hold every real digit of a typed number and drop the noise that binary arithmetic leaves
/// in the sixteenth and seventeenth (0,1 + 0,2 gives 0,3).
std::string FormatGeneral(double valeur);

}  // namespace ryx::utilitaires

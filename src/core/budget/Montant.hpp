#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ryx::budget {

/// The largest amount a line takes: its text, with the padding, must come back whole from the file.
inline constexpr double kMontantMax = 1e12;

/// An amount in the form "0.00" with the decimal comma: at least one integer digit, two
/// decimals rounded half away from zero as a person rounds the decimal value ("12,50", "0,00",
/// "-3,00", 2.675 gives "2,68"); no thousands separator.
std::string FormatMontant(double valeur);
/// Cents are no euros: a count of cents is written with `TexteCentimes`.
std::string FormatMontant(std::integral auto) = delete;

/// `texte` without the spaces at both ends.
std::string_view SansEspaces(std::string_view texte);

/// An amount cell or a typed amount: spaces at both ends, a sign, digits with a decimal comma
/// (a point is taken too) and an exponent. Nothing when it is no finite number.
std::optional<double> LitMontant(std::string_view texte);

/// An amount cell as `LitMontant` reads it, in whole cents, rounded half away from zero on its
/// decimal digits as `FormatMontant` writes it; nothing when it is no amount or reaches
/// `kMontantMax` euros, so that sums of cells stay exact.
std::optional<long long> LitCentimes(std::string_view texte);

/// A typed amount, read on its decimal text: `montant` is "0.00" with the decimal comma, rounded
/// half away from zero on the digits typed (2,675 gives 2,68 whatever the nearest binary value);
/// `arrondi` when digits past the hundredths were dropped.
struct MontantSaisi {
  std::string montant;
  bool arrondi = false;
};

/// A typed amount: spaces at both ends, a sign, digits with a decimal comma or point and an
/// exponent, as `LitMontant`; the integer digits may be grouped by threes with a space, a
/// non-breaking space or a narrow one ("1 000,50"). Nothing when it is no amount.
std::optional<MontantSaisi> LitSaisie(std::string_view texte);

/// What the player is told of a text that is no amount: "« 12,3a » n'est pas un montant".
std::string MessageMontant(std::string_view texte);

/// The width of a UTF-8 text in pixels, in the font that shows it.
using Mesure = std::function<int(std::string_view)>;

/// `texte` with spaces in front until it is wider than `largeur` - 10 pixels, so that it ends
/// against the right edge of a box of that width. A font whose space has no width adds none.
std::string Rset(std::string texte, int largeur, const Mesure& mesure);

}  // namespace ryx::budget

/*
 * Formats amounts of euro cents as French text. TexteCentimes writes the plain "euros,cents" form;
 * MontantEuros groups the euros through Milliers and reuses the cents that follow TexteCentimes's
 * comma.
 */
#include "core/Argent.hpp"

#include <algorithm>

#include "core/draws/Tirages.hpp"

namespace ryx {

std::string TexteCentimes(long long centimes) {
  // Negating in unsigned arithmetic gives the magnitude even of the smallest long long: -1205
  // gives a = 1205, c = 5, and "-12,05".
  const unsigned long long a =
      centimes < 0 ? 0ull - static_cast<unsigned long long>(centimes) : static_cast<unsigned long long>(centimes);
  const unsigned long long c = a % 100;
  return (centimes < 0 ? "-" : "") + std::to_string(a / 100) + (c < 10 ? ",0" : ",") + std::to_string(c);
}

std::string MontantEuros(long long centimes) {
  const unsigned long long a =
      centimes < 0 ? 0ull - static_cast<unsigned long long>(centimes) : static_cast<unsigned long long>(centimes);
  // Capped so that the cast fits the int that Milliers takes.
  const auto euros = static_cast<int>(std::min<unsigned long long>(a / 100, 2000000000ull));
  const std::string t = TexteCentimes(centimes);
  return (centimes < 0 ? "-" : "") + Milliers(euros, kEspaceInsecable) + t.substr(t.find(',')) + "\u00a0€";
}

}  // namespace ryx

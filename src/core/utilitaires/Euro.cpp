#include "core/utilitaires/Euro.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/utilitaires/Nombres.hpp"

namespace ryx::utilitaires {

namespace {

// A half goes to the even neighbour, as the program has always rounded; nothing when the result
// does not fit a signed 32-bit count. The value is first taken to 15 significant digits, so
// that a half in decimal (0,5 cent) is a half here too and not the binary number just above.
std::optional<std::int32_t> Arrondi(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  char quinze[40];
  const auto fin = std::to_chars(quinze, quinze + sizeof quinze, v, std::chars_format::scientific, 14).ptr;
  double decimal = v;
  std::from_chars(quinze, fin, decimal);
  const double r = std::nearbyint(decimal);  // the default rounding mode: to nearest, ties to even
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

}  // namespace

void Euro::Touche(char c) {
  if (resultatAffiche_) {
    montant_.clear();
    resultat_.clear();
  }
  resultatAffiche_ = false;
  if (c >= '0' && c <= '9') {
    montant_ += c;
  } else if (c == ',' || c == '.') {
    montant_ += ',';
  }
}

void Euro::Convertit() {
  resultatAffiche_ = true;
  const std::optional<double> montant = LitNombre(montant_);
  std::optional<std::int32_t> compte;
  double unite = 0;
  if (montant && versEuro_) {
    // Euros to the cent.
    compte = Arrondi(*montant * 100000 / taux_ * 100);
    unite = 0.01;
  } else if (montant) {
    // Francs to the tenth of a franc.
    compte = Arrondi(*montant * taux_ * 0.000001 * 100);
    unite = 0.1;
  }
  if (!compte) {
    montant_.clear();
    resultat_.clear();
    resultatAffiche_ = false;
    return;
  }
  resultat_ = FormatGeneral(*compte * unite);
}

void Euro::Plus() {
  taux_ += 1;
}

void Euro::Moins() {
  taux_ -= 1;
  if (taux_ < 1) taux_ = 1;
}

std::string Euro::TexteTaux() const {
  return FormatGeneral(taux_ * 0.00001);
}

}  // namespace ryx::utilitaires

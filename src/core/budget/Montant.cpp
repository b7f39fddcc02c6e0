#include "core/budget/Montant.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ryx::budget {

namespace {
// A cell holds at most this much after the file is read back; padding never passes it.
constexpr std::size_t kLongueurMax = 251;
}  // namespace

std::string FormatMontant(double valeur) {
  if (!std::isfinite(valeur)) valeur = 0;
  // The fifteen significant digits of the value, rounded to the hundredth as decimal digits:
  // the value typed, not its nearest binary fraction, decides the rounding.
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.14e", std::fabs(valeur));
  std::string chiffres(1, tampon[0]);
  chiffres.append(tampon + 2, 14);
  const int exposant = std::atoi(std::strchr(tampon, 'e') + 1);
  // The digits kept are those down to the hundredths: exposant + 1 integer digits, then two.
  const int garde = exposant + 3;
  std::string centimes;
  if (garde > 0) {
    centimes = chiffres.substr(0, static_cast<std::size_t>(std::min(garde, 15)));
    if (garde > 15) centimes.append(static_cast<std::size_t>(garde - 15), '0');
  }
  if (garde >= 0 && garde < 15 && chiffres[static_cast<std::size_t>(garde)] >= '5') {
    int i = static_cast<int>(centimes.size()) - 1;
    while (i >= 0 && centimes[static_cast<std::size_t>(i)] == '9') centimes[static_cast<std::size_t>(i--)] = '0';
    if (i < 0)
      centimes.insert(0, 1, '1');
    else
      ++centimes[static_cast<std::size_t>(i)];
  }
  const std::size_t debut = centimes.find_first_not_of('0');
  centimes = debut == std::string::npos ? "" : centimes.substr(debut);
  const bool zero = centimes.empty();
  if (centimes.size() < 3) centimes.insert(0, 3 - centimes.size(), '0');
  centimes.insert(centimes.size() - 2, 1, ',');
  return (valeur < 0 && !zero ? "-" : "") + centimes;
}

std::string_view SansEspaces(std::string_view texte) {
  const std::size_t debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

std::optional<double> LitMontant(std::string_view texte) {
  std::string s(SansEspaces(texte));
  if (s.empty()) return std::nullopt;
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  const std::size_t chiffres = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  std::size_t nombre = i - chiffres;
  if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
    s[i++] = '.';
    const std::size_t decimales = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    nombre += i - decimales;
  }
  if (nombre == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t exposant = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == exposant) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  const std::size_t debut = s[0] == '+' ? 1 : 0;
  double v = 0;
  const auto r = std::from_chars(s.data() + debut, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string MessageMontant(std::string_view texte) {
  return "'" + std::string(texte) + "' n'est pas une valeur flottante correcte";
}

std::string Rset(std::string texte, int largeur, const Mesure& mesure) {
  int l = mesure(texte);
  while (l <= largeur - 10 && texte.size() < kLongueurMax) {
    std::string plus = " " + texte;
    const int lp = mesure(plus);
    if (lp <= l) break;
    texte = std::move(plus);
    l = lp;
  }
  return texte;
}

}  // namespace ryx::budget

#include "core/utilitaires/Nombres.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ryx::utilitaires {

namespace {
bool Chiffre(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::optional<double> LitNombre(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  // Checked by hand: from_chars would take "inf", "nan" and a decimal point.
  std::string c(texte);
  std::size_t i = 0;
  if (i < c.size() && (c[i] == '+' || c[i] == '-')) ++i;
  std::size_t chiffres = 0;
  while (i < c.size() && Chiffre(c[i])) ++i, ++chiffres;
  if (i < c.size() && c[i] == ',') {
    c[i++] = '.';
    while (i < c.size() && Chiffre(c[i])) ++i, ++chiffres;
  }
  if (chiffres == 0) return std::nullopt;
  if (i < c.size() && (c[i] == 'E' || c[i] == 'e')) {
    ++i;
    if (i < c.size() && (c[i] == '+' || c[i] == '-')) ++i;
    std::size_t exposant = 0;
    while (i < c.size() && Chiffre(c[i])) ++i, ++exposant;
    if (exposant == 0) return std::nullopt;
  }
  if (i != c.size()) return std::nullopt;
  const char* debut = c.data() + (c[0] == '+' ? 1 : 0);
  double v = 0;
  const auto r = std::from_chars(debut, c.data() + c.size(), v);
  if (r.ec != std::errc() || r.ptr != c.data() + c.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string FormatGeneral(double valeur) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur < 0 ? "-INF" : "INF";
  if (valeur == 0) return "0";
  // Fifteen significant digits, rounded: d.dddddddddddddde±x.
  char tampon[40];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific, 14).ptr;
  const std::string s(tampon, fin);
  const std::size_t e = s.find('e');
  const int exposant = std::atoi(s.c_str() + e + 1);
  const bool negatif = s[0] == '-';
  std::string chiffres;
  for (std::size_t k = negatif ? 1 : 0; k < e; ++k)
    if (Chiffre(s[k])) chiffres += s[k];
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();

  std::string sortie = negatif ? "-" : "";
  if (exposant >= 15 || exposant < -4) {
    sortie += chiffres[0];
    if (chiffres.size() > 1) sortie += "," + chiffres.substr(1);
    sortie += "E";
    if (exposant < 0) sortie += "-";
    sortie += std::to_string(std::abs(exposant));
  } else if (exposant < 0) {
    sortie += "0," + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
  } else {
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (chiffres.size() <= entiers) {
      sortie += chiffres + std::string(entiers - chiffres.size(), '0');
    } else {
      sortie += chiffres.substr(0, entiers) + "," + chiffres.substr(entiers);
    }
  }
  return sortie;
}

}  // namespace ryx::utilitaires

#include "core/budget/Montant.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ryx::budget {

namespace {
// A cell holds at most this much after the file is read back; padding never passes it.
constexpr std::size_t kLongueurMax = 251;

bool Chiffre(char c) {
  return c >= '0' && c <= '9';
}

// One more unit on a text of digits.
void Incremente(std::string& chiffres) {
  int i = static_cast<int>(chiffres.size()) - 1;
  while (i >= 0 && chiffres[static_cast<std::size_t>(i)] == '9') chiffres[static_cast<std::size_t>(i--)] = '0';
  if (i < 0)
    chiffres.insert(0, 1, '1');
  else
    ++chiffres[static_cast<std::size_t>(i)];
}

// A count of hundredths written "0.00" with the decimal comma; no sign on zero.
std::string EnMontant(std::string centimes, bool negatif) {
  const std::size_t debut = centimes.find_first_not_of('0');
  centimes = debut == std::string::npos ? "" : centimes.substr(debut);
  const bool zero = centimes.empty();
  if (centimes.size() < 3) centimes.insert(0, 3 - centimes.size(), '0');
  centimes.insert(centimes.size() - 2, 1, ',');
  return (negatif && !zero ? "-" : "") + centimes;
}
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
  if (garde >= 0 && garde < 15 && chiffres[static_cast<std::size_t>(garde)] >= '5') Incremente(centimes);
  return EnMontant(centimes, valeur < 0);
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

std::optional<long long> LitCentimes(std::string_view texte) {
  const std::optional<double> v = LitMontant(texte);
  if (!v || std::fabs(*v) >= kMontantMax) return std::nullopt;
  const std::optional<MontantSaisi> m = LitSaisie(texte);
  if (!m) return std::nullopt;
  long long centimes = 0;
  for (const char c : m->montant)
    if (Chiffre(c)) centimes = centimes * 10 + (c - '0');
  return m->montant[0] == '-' ? -centimes : centimes;
}

namespace {

// The spaces a French amount is written with: plain, non-breaking (U+00A0), narrow (U+202F),
// each made a plain one.
std::string EspacesSimples(std::string_view texte) {
  std::string s;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte.substr(i, 2) == "\xC2\xA0") {
      s += ' ';
      ++i;
    } else if (texte.substr(i, 3) == "\xE2\x80\xAF") {
      s += ' ';
      i += 2;
    } else {
      s += texte[i];
    }
  }
  return s;
}

// Digits from `i`, grouped by threes after a first group of one to three when spaces part them.
bool LitEntiers(const std::string& s, std::size_t& i, std::string& chiffres) {
  std::size_t groupe = 0, groupes = 1;
  for (; i < s.size(); ++i) {
    if (Chiffre(s[i])) {
      chiffres += s[i];
      ++groupe;
    } else if (s[i] == ' ' && groupe > 0 && i + 1 < s.size() && Chiffre(s[i + 1])) {
      if (groupe > 3 || (groupes > 1 && groupe != 3)) return false;
      ++groupes;
      groupe = 0;
    } else {
      break;
    }
  }
  return groupes == 1 || groupe == 3;
}

}  // namespace

std::optional<MontantSaisi> LitSaisie(std::string_view texte) {
  const std::string s(SansEspaces(EspacesSimples(texte)));
  std::size_t i = 0;
  const bool negatif = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::string chiffres;
  if (!LitEntiers(s, i, chiffres)) return std::nullopt;
  std::size_t decimales = 0;
  if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
    for (++i; i < s.size() && Chiffre(s[i]); ++i, ++decimales) chiffres += s[i];
  }
  if (chiffres.empty()) return std::nullopt;
  long exposant = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    const bool moins = ++i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t debut = i;
    for (; i < s.size() && Chiffre(s[i]); ++i) exposant = std::min(exposant * 10 + (s[i] - '0'), 100000L);
    if (i == debut) return std::nullopt;
    if (moins) exposant = -exposant;
  }
  if (i != s.size()) return std::nullopt;
  // The value is chiffres × 10^(exposant - decimales); in hundredths, the power is two more.
  const long puissance = exposant - static_cast<long>(decimales) + 2;
  MontantSaisi m;
  std::string centimes;
  if (puissance >= 0) {
    if (puissance > 40) return std::nullopt;  // far past any amount
    centimes = chiffres + std::string(static_cast<std::size_t>(puissance), '0');
  } else {
    const auto gardes = static_cast<long>(chiffres.size()) + puissance;
    const std::size_t coupe = gardes > 0 ? static_cast<std::size_t>(gardes) : 0;
    centimes = chiffres.substr(0, coupe);
    const std::string perdus = chiffres.substr(coupe);
    m.arrondi = perdus.find_first_not_of('0') != std::string::npos;
    if (gardes >= 0 && !perdus.empty() && perdus[0] >= '5') Incremente(centimes);
  }
  m.montant = EnMontant(centimes, negatif);
  return m;
}

std::string MessageMontant(std::string_view texte) {
  return "« " + std::string(texte) + " » n'est pas un montant";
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

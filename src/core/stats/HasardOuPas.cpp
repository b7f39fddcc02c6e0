#include "core/stats/HasardOuPas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

#include "core/stats/Chance.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::stats {

namespace {

constexpr double kEpsilon = 1e-15;
constexpr int kIterations = 10000;

// P(a, x) by its series, for x < a + 1.
double SerieGamma(double a, double x) {
  double terme = 1.0 / a, somme = terme;
  for (int n = 1; n < kIterations; ++n) {
    terme *= x / (a + n);
    somme += terme;
    if (std::fabs(terme) < std::fabs(somme) * kEpsilon) break;
  }
  return somme * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz), for x >= a + 1.
double FractionGamma(double a, double x) {
  constexpr double kMinuscule = std::numeric_limits<double>::min() / kEpsilon;
  double b = x + 1.0 - a, c = 1.0 / kMinuscule, d = 1.0 / b, h = d;
  for (int i = 1; i < kIterations; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kMinuscule) d = kMinuscule;
    c = b + an / c;
    if (std::fabs(c) < kMinuscule) c = kMinuscule;
    d = 1.0 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEpsilon) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

constexpr double kSeuil = 0.05;  // the level of every test

// The numbers of a draw that a statistic counts, as bits.
std::uint64_t Numeros(const TTirage& t, int k, int max) {
  std::uint64_t m = 0;
  for (int n : SortiesDe(t, k, max)) m |= std::uint64_t{1} << n;
  return m;
}

// The second pool in a sentence: "du N° Chance", "des étoiles", "du numéro dream".
const char* DuSecond(Formule f) {
  switch (f) {
    case Formule::Loto649:
      return "du numéro complémentaire";  // never tested: it comes from the numbers' drum
    case Formule::Loto549:
      return "du N° Chance";
    case Formule::EuroMillions:
      return "des étoiles";
    case Formule::EuroDreams:
      return "du numéro dream";
  }
  return "";
}

std::string Fixe(double v, int decimales) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.*f", decimales, v);
  std::string s = texte;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string Liste(const std::vector<int>& numeros) {
  std::string s;
  for (std::size_t i = 0; i < numeros.size(); ++i)
    s += (i == 0 ? "" : i + 1 == numeros.size() ? " et " : ", ") + std::to_string(numeros[i]);
  return s;
}

}  // namespace

double GammaQ(double a, double x) {
  if (x <= 0) return 1.0;
  if (x < a + 1.0) return std::clamp(1.0 - SerieGamma(a, x), 0.0, 1.0);
  return std::clamp(FractionGamma(a, x), 0.0, 1.0);
}

double QueueKhiDeux(double x, int ddl) {
  return GammaQ(ddl / 2.0, x / 2.0);
}

std::vector<double> Holm(const std::vector<double>& p) {
  const std::size_t m = p.size();
  std::vector<std::size_t> ordre(m);
  std::iota(ordre.begin(), ordre.end(), std::size_t{0});
  std::stable_sort(ordre.begin(), ordre.end(), [&p](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  std::vector<double> ajustes(m);
  double plusGrand = 0;
  for (std::size_t j = 0; j < m; ++j) {
    plusGrand = std::max(plusGrand, std::min(1.0, static_cast<double>(m - j) * p[ordre[j]]));
    ajustes[ordre[j]] = plusGrand;
  }
  return ajustes;
}

TestKhiDeux KhiDeux(const int* sorties, int tirages, int k, int N) {
  TestKhiDeux t;
  t.ddl = N - 1;
  if (tirages <= 0 || k <= 0 || k >= N) return t;
  const double attendu = static_cast<double>(tirages) * k / N;
  for (int n = 1; n <= N; ++n) {
    const double ecart = sorties[n] - attendu;
    t.khiDeux += ecart * ecart / attendu;
  }
  t.statistique = k == 1 ? t.khiDeux : t.khiDeux * t.ddl / (N - k);
  t.p = QueueKhiDeux(t.statistique, t.ddl);
  return t;
}

TestKhiDeux KhiDeuxNumeros(const std::array<int, kNumeroMaxJeux + 1>& sorties, int tirages, int k, int N) {
  return KhiDeux(sorties.data(), tirages, k, std::min(N, kNumeroMaxJeux));
}

TestKhiDeux KhiDeuxChance(const std::array<int, 11>& sorties, int tirages) {
  return KhiDeux(sorties.data(), tirages, 1, 10);
}

double ProbaRetardNumero(int retard, int k, int N) {
  return std::pow(1.0 - static_cast<double>(k) / N, retard);
}

double ProbaRetardNumero(int retard, int k) {
  return ProbaRetardNumero(retard, k, 49);
}

double ProbaRetardMax(int retard, int k, int N) {
  if (retard <= 0) return 1.0;
  N = std::min(N, kNumeroMaxJeux);
  if (k <= 0 || k >= N) return 0.0;
  // The numbers seen after each of `retard` independent draws of k among N, as a chain on how
  // many have been seen: from s seen, a draw brings j new ones with the probability
  // C(N - s, j) C(s, k - j) / C(N, k). Some number is absent when fewer than N were seen:
  // a sum of positive terms, exact to the last digits even when it is tiny.
  const auto combinaisons = [](int n, int r) {
    if (r < 0 || r > n) return 0.0L;
    long double c = 1;
    for (int i = 1; i <= r; ++i) c = c * (n - r + i) / i;
    return c;
  };
  const long double total = combinaisons(N, k);
  std::array<std::array<long double, kNumeroMaxJeux + 1>, kNumeroMaxJeux + 1> passage{};
  for (int s = 0; s <= N; ++s)
    for (int j = 0; j <= k && s + j <= N; ++j)
      passage[static_cast<std::size_t>(s)][static_cast<std::size_t>(s + j)] =
          combinaisons(N - s, j) * combinaisons(s, k - j) / total;
  std::array<long double, kNumeroMaxJeux + 1> vus{};
  vus[0] = 1;
  for (int d = 0; d < retard; ++d) {
    std::array<long double, kNumeroMaxJeux + 1> suivants{};
    for (int s = 0; s <= N; ++s) {
      if (vus[static_cast<std::size_t>(s)] == 0) continue;
      for (int j = 0; j <= k && s + j <= N; ++j)
        suivants[static_cast<std::size_t>(s + j)] +=
            vus[static_cast<std::size_t>(s)] * passage[static_cast<std::size_t>(s)][static_cast<std::size_t>(s + j)];
    }
    vus = suivants;
  }
  long double absent = 0;
  for (int s = 0; s < N; ++s) absent += vus[static_cast<std::size_t>(s)];
  return std::clamp(static_cast<double>(absent), 0.0, 1.0);
}

double ProbaRetardMax(int retard, int k) {
  return ProbaRetardMax(retard, k, 49);
}

std::string PhraseRetard(int retard, int k) {
  return PhraseRetard(retard, k, 49);
}

std::string PhraseRetard(int retard, int k, int N) {
  if (retard <= 0) return "Sorti au dernier tirage";
  const double p = ProbaRetardNumero(retard, k, N);
  const double un = std::round(1.0 / p);
  const std::string sur = un < 1e9 ? Milliers(static_cast<int>(un), kEspaceInsecable) : "plus d'un milliard";
  return "Retard de " + Milliers(retard, kEspaceInsecable) + (retard > 1 ? " tirages" : " tirage") +
         " : arrive par hasard à 1 numéro sur " + sur;
}

std::string TexteProba(double p) {
  if (p < 0.0001) return "< 0,0001";
  if (p < 0.01) return Fixe(p, 1 - static_cast<int>(std::floor(std::log10(p))));
  return Fixe(p, 2);
}

HasardOuPas Examine(const Tirages& table, const Reglages& reglages) {
  HasardOuPas h;
  const Regles& regles = ReglesDe(reglages.formule);
  const int N = regles.numerosMax;
  h.tirages = NombreTirages(table);
  h.k = Comptes(reglages);
  h.numerosMax = N;
  if (h.tirages == 0) {
    h.verdict = "Il n'y a aucun tirage : rien à examiner.";
    return h;
  }
  const ComptesNumeros sorties = Numero(table, reglages);
  h.frequences = KhiDeuxNumeros(sorties, h.tirages, h.k, N);
  // The second pool, in each era of its range; the complementary number, drawn from the numbers'
  // drum, is not a pool of its own.
  for (const Ere& ere : regles.eres) {
    if (ere.second.tires == 0 || ere.second.memeUrne) continue;
    const Seconds s = Second(table, regles, ere);
    if (s.tirages == 0 && &ere != &EreCourante(regles)) continue;
    h.eres.push_back({s.depuis, s.max, s.tirages, KhiDeux(s.sorties.data(), s.tirages, s.tires, s.max)});
  }
  if (!h.eres.empty() && h.eres.back().depuis == EreCourante(regles).depuis) h.chance = h.eres.back().test;

  // Each number's current delay: the draws after its latest output (all of them when it never came out).
  std::array<int, kNumeroMaxJeux + 1> retards{};
  std::uint64_t vus = 0;
  for (int i = h.tirages - 1; i >= 0; --i) {
    const std::uint64_t nouveaux = Numeros(table[static_cast<std::size_t>(i)], h.k, N) & ~vus;
    for (std::uint64_t b = nouveaux; b; b &= b - 1)
      retards[static_cast<std::size_t>(std::countr_zero(b))] = h.tirages - 1 - i;
    vus |= nouveaux;
  }
  for (int n = 1; n <= N; ++n) {
    if (!(vus >> n & 1)) retards[static_cast<std::size_t>(n)] = h.tirages;
    if (retards[static_cast<std::size_t>(n)] > h.retard) {
      h.retard = retards[static_cast<std::size_t>(n)];
      h.numeroRetard = n;
    }
  }
  h.pRetard = ProbaRetardMax(h.retard, h.k, N);

  // Each number on its own, two families of N tests (outputs, two-sided; delay), each corrected.
  const double q = static_cast<double>(h.k) / N;
  const double attendu = h.tirages * q, sigma = std::sqrt(h.tirages * q * (1 - q));
  std::vector<double> pSorties, pRetards;
  for (int n = 1; n <= N; ++n) {
    const double z = (sorties[static_cast<std::size_t>(n)] - attendu) / sigma;
    pSorties.push_back(std::erfc(std::fabs(z) / std::sqrt(2.0)));
    pRetards.push_back(ProbaRetardNumero(retards[static_cast<std::size_t>(n)], h.k, N));
  }
  const std::vector<double> aSorties = Holm(pSorties), aRetards = Holm(pRetards);
  for (int n = 1; n <= N; ++n)
    if (aSorties[static_cast<std::size_t>(n - 1)] < kSeuil || aRetards[static_cast<std::size_t>(n - 1)] < kSeuil)
      h.anormaux.push_back(n);

  // The verdict: the family of the whole-history tests, corrected together (the second pool in
  // each era of its range).
  std::vector<double> globaux{h.frequences.p, h.pRetard};
  for (const TestEre& e : h.eres) globaux.push_back(e.test.p);
  const std::vector<double> ajustes = Holm(globaux);
  const std::string tirages = Milliers(h.tirages, kEspaceInsecable) + (h.tirages > 1 ? " tirages" : " tirage");
  std::vector<std::string> ecarts;
  if (ajustes[0] < kSeuil)
    ecarts.push_back("les sorties des numéros s'écartent du hasard (p = " + TexteProba(ajustes[0]) + ")");
  if (ajustes[1] < kSeuil)
    ecarts.push_back("le retard du " + std::to_string(h.numeroRetard) + " (" + Milliers(h.retard, kEspaceInsecable) +
                     " tirages) est rare par hasard (p = " + TexteProba(ajustes[1]) + ")");
  for (std::size_t e = 0; e < h.eres.size(); ++e) {
    if (ajustes[2 + e] >= kSeuil) continue;
    // An era before the current one is named by its range.
    const std::string ere = e + 1 < h.eres.size() ? " de 1 à " + std::to_string(h.eres[e].max) : "";
    ecarts.push_back(std::string("les sorties ") + DuSecond(reglages.formule) + ere +
                     " s'écartent du hasard (p = " + TexteProba(ajustes[2 + e]) + ")");
  }
  if (ecarts.empty() && h.anormaux.empty()) {
    // The figure quoted is the test of the numbers' outputs, the one a player asks about.
    h.verdict = "Rien dans ces " + tirages + " ne s'écarte du hasard (p = " + TexteProba(h.frequences.p) + ").";
    return h;
  }
  std::string phrase = "Dans ces " + tirages + ", ";
  for (std::size_t i = 0; i < ecarts.size(); ++i) phrase += (i ? " ; " : "") + ecarts[i];
  if (ecarts.empty()) phrase += "l'ensemble ne s'écarte pas du hasard";
  phrase += ".";
  const std::string parmi = std::to_string(N) + ".";
  if (!h.anormaux.empty())
    phrase += h.anormaux.size() == 1
                  ? " Le numéro " + Liste(h.anormaux) + " sort du hasard, même compté parmi " + parmi
                  : " Les numéros " + Liste(h.anormaux) + " sortent du hasard, même comptés parmi " + parmi;
  h.verdict = phrase;
  return h;
}

}  // namespace ryx::stats

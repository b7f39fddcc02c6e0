#include "core/stats/Periodes.hpp"

#include <algorithm>
#include <array>

#include "core/stats/Graphe60.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::stats {

Periodes Sorties(const Tirages& table, const Reglages& reglages) {
  Periodes p;
  p.dernier = IndexDernier(table);
  // Only draws of the table are read: a period longer than the history is the whole history.
  p.premier = reglages.Periode > 0 ? std::max(p.dernier - reglages.Periode + 1, 0) : 0;
  p.numerosMax = NumerosMax(reglages);
  const int parTirage = Comptes(reglages);
  for (int i = p.premier; i <= p.dernier; ++i)
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], parTirage, p.numerosMax)) ++p.compte[n];
  p.tropLongue =
      std::any_of(p.compte.begin() + 1, p.compte.begin() + p.numerosMax + 1, [](int c) { return c > kSortiesMax; });
  p.caption = "Sorties par périodes";
  // The period between its first and its last draw's dates.
  if (p.dernier >= 0)
    p.caption += " [" + DateTexte(table[static_cast<std::size_t>(p.premier)].date) + " - " +
                 DateTexte(table[static_cast<std::size_t>(p.dernier)].date) + "]";
  return p;
}

namespace {

// The distribution's grid: columns 20 pixels apart from x 60, rows 15 pixels apart above the
// axis, 16 rows high unless a taller column asks for more.
constexpr int kLignesEchelle = 16;
constexpr int kAxe = 300;

int Colonne(int compte) {
  return 20 * compte + 60;
}

// The heights of the columns, by count; counts outside 0..17 have no column.
std::array<int, kSortiesMax + 1> Hauteurs(const Periodes& p) {
  std::array<int, kSortiesMax + 1> h{};
  if (p.dernier < 0) return h;  // no draw, no distribution
  for (int n = 1; n <= p.numerosMax; ++n)
    if (p.compte[n] >= 0 && p.compte[n] <= kSortiesMax) ++h[static_cast<std::size_t>(p.compte[n])];
  return h;
}

}  // namespace

int HauteurMax(const Periodes& p) {
  const auto h = Hauteurs(p);
  return *std::max_element(h.begin(), h.end());
}

int Decalage(const Periodes& p) {
  return 15 * std::max(0, HauteurMax(p) - kLignesEchelle);
}

TaillePeriodes Taille(const Periodes& p) {
  // Room for a two-digit number in the last column, and the rest of the design's margins.
  return {Colonne(kSortiesMax) + 40, 343 + Decalage(p)};
}

void Axes(Canvas& c, const Periodes& p) {
  const int dy = Decalage(p), axe = kAxe + dy;
  Fond(c, 550);
  if (dy > 0) c.fillRect(5, 440, 550, 440 + dy);
  c.line(50, axe, Colonne(kSortiesMax) + 30, axe);
  c.line(50, axe, 50, 50);
  for (int v = 1; v <= std::max(kLignesEchelle, HauteurMax(p)); ++v) c.text(20, axe - 5 - 15 * v, std::to_string(v));
  for (int n = 0; n <= kSortiesMax; ++n) c.text(Colonne(n), axe + 5, std::to_string(n));
}

void Gauss(Canvas& c, const Periodes& p) {
  if (p.dernier < 0) return;  // no draw, no distribution: not 49 numbers piled up in column 0
  const int dy = Decalage(p);
  std::array<int, kSortiesMax + 1> hauteur{};
  for (int n = 1; n <= p.numerosMax; ++n) {
    const int compte = p.compte[n];
    if (compte < 0 || compte > kSortiesMax) continue;  // a period too long has no column for it
    ++hauteur[compte];
    c.text(Colonne(compte), 295 + dy - 15 * hauteur[compte], std::to_string(n));
  }
}

}  // namespace ryx::stats

#include "core/stats/Portrait.hpp"

#include <cmath>

namespace ryx::stats {

namespace {
// The graph shows the gap by the bars equal to the latest one, the oldest bar left out: 58 at most.
constexpr int kEcartMax = kPointsGraphe - 2;
}  // namespace

Portrait PNumero(const Tirages& table, const Reglages& reglages, int x) {
  Portrait p;
  p.numero = x;
  int serie = 0, absence = 0;
  p.nbValeurs = ParcourtNumero(table, Comptes(reglages), x, [&](int, int h, bool sorti, int k) {
    if (k >= 0) p.valeurs[static_cast<std::size_t>(k)] = h;
    // A run is weighed only when it ends: one still under way at the latest draw does not count.
    if (sorti) {
      ++serie;
      p.plusLongueAbsence = std::max(p.plusLongueAbsence, absence);
      absence = 0;
    } else {
      ++absence;
      p.plusLongueSerie = std::max(p.plusLongueSerie, serie);
      serie = 0;
    }
    p.sorties = h;
  });
  const int dernier = IndexDernier(table);
  p.tirages = dernier + 1;
  p.numeros = ReglesDe(reglages.formule).numeros;
  p.numerosMax = NumerosMax(reglages);
  if (dernier >= 0) p.date = DateTexte(table[static_cast<std::size_t>(dernier)].date);
  p.ecart = std::min(absence, kEcartMax);
  return p;
}

int Theoriques(int tirages, int numeros, int numerosMax) {
  // The Loto 6/49 has always shown its share rounded to six digits, and keeps it.
  if (numeros == 6 && numerosMax == 49) return static_cast<int>(std::nearbyint(tirages * 0.122449));
  return static_cast<int>(std::nearbyint(tirages * numeros / static_cast<double>(numerosMax)));
}

Serie Echelle(const Portrait& p) {
  Serie h{};
  if (p.nbValeurs == 0) return h;
  const int a = p.valeurs[static_cast<std::size_t>(p.nbValeurs - 1)];
  for (int k = 0; k < p.nbValeurs; ++k)
    h[static_cast<std::size_t>(k)] = 290 - 20 * (a - p.valeurs[static_cast<std::size_t>(k)]);
  return h;
}

void Axes(Canvas& c, const Portrait& p) {
  AxesGraphe(c, 350, 350, 50, "Portrait du numéro ", p.numero);
  // The top label is the outputs at the latest draw, each lower one one fewer; a count below
  // zero is no count, so a number with few outputs has fewer labels.
  for (int j = 1; j <= 15 && p.sorties - j + 1 >= 0; ++j) c.text(10, 20 * j + 35, std::to_string(p.sorties - j + 1));
  RangsGraphe(c, p.tirages, 355);
  const auto texte = [&c](int x, int y, const char* libelle, const std::string& valeur) {
    c.text(x, y, libelle + valeur);
  };
  texte(50, 380, "Sorties : ", std::to_string(p.sorties));
  texte(50, 400, "Absences : ", Milliers(p.absences()));
  texte(50, 420, "Écart : ", std::to_string(p.ecart));
  texte(200, 380, "Nombre de sorties théoriques : ", std::to_string(Theoriques(p.tirages, p.numeros, p.numerosMax)));
  texte(200, 400, "Plus longue série : ", std::to_string(p.plusLongueSerie));
  texte(200, 420, "Plus longue absence : ", std::to_string(p.plusLongueAbsence));
  texte(440, 380, "Total des tirages : ", Milliers(p.tirages));
  texte(440, 400, "Au : ", p.date);
}

void Dessine(Canvas& c, const Portrait& p) {
  Axes(c, p);
  Histo(c, Echelle(p), p.nbValeurs, 350, true);
}

}  // namespace ryx::stats

#include "core/stats/Chance.hpp"

#include <algorithm>
#include <string>

#include "core/Formule.hpp"
#include "core/stats/Plage.hpp"

namespace ryx::stats {

int ChanceDe(const TTirage& t) {
  const int c = t.n[kPlaceChance];
  return c >= 1 && c <= ReglesDe(Formule::Loto549).chanceMax ? c : 0;
}

Chances Chance(const Tirages& table) {
  Chances r;
  const int dernier = IndexDernier(table);
  r.tirages = dernier + 1;
  r.depuis.fill(r.tirages);
  for (int i = 0; i <= dernier; ++i) {
    const int c = ChanceDe(table[static_cast<std::size_t>(i)]);
    if (c == 0) continue;
    ++r.sorties[static_cast<std::size_t>(c)];
    r.depuis[static_cast<std::size_t>(c)] = dernier - i;
  }
  return r;
}

void GrapheChances(Canvas& c, const Chances& ch, int largeur, int hauteur) {
  c.setPen(1, couleurs::Noir);
  c.setBrush(couleurs::Blanc);
  c.fillRect(0, 0, largeur, hauteur);
  const int ligne = c.textHeight("0");
  const int axe = hauteur - ligne - 8, haut = ligne + 8, gauche = 10;
  const int valeurs = ReglesDe(Formule::Loto549).chanceMax;
  const int pas = (largeur - 2 * gauche) / valeurs;
  int maximum = 1;
  for (std::size_t v = 1; v < ch.sorties.size(); ++v) maximum = std::max(maximum, ch.sorties[v]);
  c.line(gauche, axe, gauche + valeurs * pas, axe);
  for (int v = 1; v <= ReglesDe(Formule::Loto549).chanceMax; ++v) {
    const int sorties = ch.sorties[static_cast<std::size_t>(v)];
    const int x = gauche + (v - 1) * pas;
    const int h = static_cast<int>(static_cast<long long>(axe - haut) * sorties / maximum);
    c.setBrush(couleurs::Bleu);
    if (h > 0) c.rectangle(x + pas / 4, axe - h, x + pas - pas / 4, axe);
    const std::string valeur = std::to_string(v), compte = std::to_string(sorties);
    c.text(x + (pas - c.textWidth(valeur)) / 2, axe + 4, valeur);
    c.text(x + (pas - c.textWidth(compte)) / 2, axe - h - ligne - 2, compte);
  }
}

}  // namespace ryx::stats

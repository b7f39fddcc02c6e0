/*
 * Counts, for a game's second pool over one era, how often each value came out and how many draws
 * have passed since, derives the 5/49 N° Chance statistics from that, and draws their bar graph on
 * a Canvas. Second walks the table once, keeping each value's latest rank in the era, and turns
 * the ranks into gaps at the end. Chance and the two graph overloads are thin adapters over Second
 * and the pointer-based GrapheSecond.
 */
#include "core/stats/Chance.hpp"

#include <algorithm>
#include <string>

#include "core/stats/Plage.hpp"

namespace ryx::stats {

Seconds Second(const Tirages& table, const Regles& regles, const Ere& ere) {
  Seconds s;
  s.nom = ere.second.nom;
  // Capping at kSecondMax keeps every value used as an index inside the 13-slot arrays.
  s.max = std::min(ere.second.max, kSecondMax);
  s.tires = ere.second.tires;
  s.depuis = ere.depuis;
  const int dernier = IndexDernier(table);
  // The era's draws in table order; `rang` of the last one is known at the end only, so each
  // value keeps the rank of its last output until then.
  std::array<int, kSecondMax + 1> rang{};
  rang.fill(-1);
  for (int i = 0; i <= dernier; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    // Era membership is tested by address, so `ere` must be an element of regles.eres, not a copy.
    if (&EreDu(regles, t.date) != &ere) continue;
    for (std::size_t j = ere.second.place; j < ere.second.place + static_cast<std::size_t>(s.tires) && j < t.n.size();
         ++j) {
      const int v = t.n[j];
      if (v < 1 || v > s.max) continue;
      ++s.sorties[static_cast<std::size_t>(v)];
      // s.tirages is still the draw's rank in the era here, before the increment below.
      rang[static_cast<std::size_t>(v)] = s.tirages;
    }
    ++s.tirages;
  }
  // Example: in an era of 10 draws, a value last out at rank 7 gets 10 - 1 - 7 = 2, and one never
  // out gets 10; slot 0 and values above max also get the era's count.
  for (std::size_t v = 0; v < rang.size(); ++v) s.ecart[v] = rang[v] < 0 ? s.tirages : s.tirages - 1 - rang[v];
  return s;
}

Seconds Second(const Tirages& table, const Regles& regles) {
  return Second(table, regles, EreCourante(regles));
}

int ChanceDe(const TTirage& t) {
  const int c = t.n[kPlaceChance];
  // A slot outside 1..chanceMax gives 0, so a damaged draw has no N° Chance.
  return c >= 1 && c <= ReglesDe(Formule::Loto549).chanceMax ? c : 0;
}

Chances Chance(const Tirages& table) {
  const Seconds s = Second(table, ReglesDe(Formule::Loto549));
  Chances r;
  r.tirages = s.tirages;
  // Only slots 0..10 of the 13-slot arrays are copied.
  std::copy_n(s.sorties.begin(), r.sorties.size(), r.sorties.begin());
  std::copy_n(s.ecart.begin(), r.depuis.size(), r.depuis.begin());
  return r;
}

void GrapheSecond(Canvas& c, const int* sorties, int valeurs, int largeur, int hauteur) {
  c.setPen(1, couleurs::Noir);
  c.setBrush(couleurs::Blanc);
  c.fillRect(0, 0, largeur, hauteur);
  if (valeurs <= 0) return;
  const int ligne = c.textHeight("0");
  const int axe = hauteur - ligne - 8, haut = ligne + 8, gauche = 10;
  // Integer width per value: 300 pixels over 10 values gives (300 - 20) / 10 = 28.
  const int pas = (largeur - 2 * gauche) / valeurs;
  // Starting at 1 keeps the division below defined when no value came out.
  int maximum = 1;
  for (int v = 1; v <= valeurs; ++v) maximum = std::max(maximum, sorties[v]);
  c.line(gauche, axe, gauche + valeurs * pas, axe);
  for (int v = 1; v <= valeurs; ++v) {
    const int x = gauche + (v - 1) * pas;
    // The product is taken in long long before dividing; the most frequent value reaches haut.
    const int h = static_cast<int>(static_cast<long long>(axe - haut) * sorties[v] / maximum);
    c.setBrush(couleurs::Bleu);
    if (h > 0) c.rectangle(x + pas / 4, axe - h, x + pas - pas / 4, axe);
    const std::string valeur = std::to_string(v), compte = std::to_string(sorties[v]);
    c.text(x + (pas - c.textWidth(valeur)) / 2, axe + 4, valeur);
    c.text(x + (pas - c.textWidth(compte)) / 2, axe - h - ligne - 2, compte);
  }
}

void GrapheChances(Canvas& c, const Chances& ch, int largeur, int hauteur) {
  GrapheSecond(c, ch.sorties.data(), static_cast<int>(ch.sorties.size()) - 1, largeur, hauteur);
}

void GrapheSecond(Canvas& c, const Seconds& s, int largeur, int hauteur) {
  GrapheSecond(c, s.sorties.data(), s.max, largeur, hauteur);
}

}  // namespace ryx::stats

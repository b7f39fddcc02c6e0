#include "core/stats/Graphe60.hpp"

#include <string>

namespace ryx::stats {

void Histo(Canvas& c, const Serie& hauteurs, int nbBarres, int axe, bool positivesSeules) {
  c.setBrush(couleurs::Bleu);
  for (int k = 0; k < nbBarres && k < kPointsGraphe; ++k) {
    const int h = hauteurs[static_cast<std::size_t>(k)];
    if (positivesSeules && h <= 0) continue;
    c.rectangle(8 * k + 52, std::min(axe, axe - h), 8 * k + 58, std::max(axe, axe - h));
  }
}

void Fond(Canvas& c, int droite) {
  c.setPen(1, couleurs::Noir);
  c.setBrush(couleurs::Blanc);
  c.fillRect(5, 40, droite, 440);
}

void AxesGraphe(Canvas& c, int axe, int basVertical, int hautVertical, const std::string& titre, int numero) {
  Fond(c, 640);
  c.line(50, axe, 600, axe);
  c.line(50, basVertical, 50, hautVertical);
  c.text(60, 40, titre + std::to_string(numero));
}

int ValeursGraphe(int tirages) {
  return std::clamp(tirages - 1, 0, kPointsGraphe);
}

void RangsGraphe(Canvas& c, int tirages, int y) {
  // Bar 0 is the draw after F = max(L - 60, 0): rank T - 59, or rank 2 in a short history.
  const int rangBarre0 = std::max(tirages - kPointsGraphe + 1, 2);
  const int barres = ValeursGraphe(tirages);
  for (int j = 1; j <= 6; ++j) {
    const int k = 10 * j - 1;
    if (k >= barres) continue;
    // Centred under the bar it names, which is 6 pixels wide at 8k + 52.
    const std::string rang = std::to_string(rangBarre0 + k);
    c.text(8 * k + 55 - c.textWidth(rang) / 2, y, rang);
  }
}

}  // namespace ryx::stats

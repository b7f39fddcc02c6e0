#include "stats/TChance.hpp"

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

TChance::TChance(QWidget* parent)
    : TFenetreGrille(parent, QStringLiteral("N° Chance"), 271, 312, 180, {11, 3, 1, 1, 85, 25}) {
  const QString entetes[] = {QStringLiteral("N° Chance"), QStringLiteral("Sorties"), QStringLiteral("Écart")};
  for (int c = 0; c < 3; ++c) cellules().Ecrit(0, c, entetes[c]);
  for (int v = 1; v <= 10; ++v) cellules().Ecrit(v, 0, v);
}

void TChance::Init(const Chances& c) {
  for (std::size_t v = 1; v < c.sorties.size(); ++v) {
    const int ligne = static_cast<int>(v);
    cellules().Ecrit(ligne, 1, c.sorties[v]);
    cellules().Ecrit(ligne, 2, c.depuis[v]);
  }
}

}  // namespace ryx::stats

/*
 * Builds the gaps grid once with fixed row labels, then refills its six number columns and the
 * caption from each Ecarts result.
 */
#include "stats/TEcarts.hpp"

#include <QTableView>

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

TEcarts::TEcarts(QWidget* parent)
    : TFenetreGrille(parent, QStringLiteral("Ecarts"), 340, 362, 239, {kLignesEcarts, 7, 0, 1, 45, 25, true}) {
  for (int r = 0; r < kLignesEcarts; ++r) cellules().Ecrit(r, 0, r);
}

void TEcarts::Init(const Ecarts& e) {
  setWindowTitle(QString::fromStdString(e.caption));
  for (int r = 0; r < kLignesEcarts; ++r)
    for (int c = 0; c < 6; ++c) {
      const int n = e.lignes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // Zero or negative entries leave the cell blank, so short rows show no zeros.
      cellules().Ecrit(r, c + 1, n > 0 ? QString::number(n) : QString());
    }
  grille()->scrollToTop();
}

}  // namespace ryx::stats

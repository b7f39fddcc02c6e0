/*
 * Builds a text grid and its view from a Forme, kept so Lignes can rebuild the grid with another
 * row count while keeping texts, column widths and hidden columns.
 */
#include "stats/TFenetreGrille.hpp"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

TFenetreGrille::TFenetreGrille(QWidget* parent, const QString& caption, int largeur, int hauteur, int gaucheFermer,
                               const Forme& f)
    : TFenetreStat(parent, caption, largeur, hauteur, gaucheFermer), forme_(f) {
  cellules_ = new ui::GrilleTextes(f.lignes, f.colonnes, f.lignesFixes, f.colonnesFixes, this);
  // The view fills the client area below the 33-pixel panel.
  grille_ = cellules_->Vue(this, QRect(0, 33, largeur, hauteur - 33), f.largeur, f.hauteur, f.defilement);
}

void TFenetreGrille::Lignes(int lignes) {
  if (lignes == cellules_->rowCount()) return;
  auto* nouvelles = new ui::GrilleTextes(lignes, forme_.colonnes, forme_.lignesFixes, forme_.colonnesFixes, this);
  // Only rows both grids have are copied: going from 6 rows to 5 copies rows 0 to 4.
  for (int r = 0; r < std::min(lignes, cellules_->rowCount()); ++r)
    for (int c = 0; c < forme_.colonnes; ++c) nouvelles->Ecrit(r, c, cellules_->Cellule(r, c));
  // Column widths and hidden flags are saved to reapply after setModel.
  std::vector<int> largeurs;
  std::vector<bool> cachees;
  for (int c = 0; c < forme_.colonnes; ++c) {
    largeurs.push_back(grille_->columnWidth(c));
    cachees.push_back(grille_->isColumnHidden(c));
  }
  QItemSelectionModel* selection = grille_->selectionModel();
  grille_->setModel(nouvelles);
  // setModel does not delete the previous selection model, so it is freed here, after the switch.
  delete selection;
  delete cellules_;
  cellules_ = nouvelles;
  for (int c = 0; c < forme_.colonnes; ++c) {
    grille_->setColumnWidth(c, largeurs[static_cast<std::size_t>(c)]);
    grille_->setColumnHidden(c, cachees[static_cast<std::size_t>(c)]);
  }
}

QString TFenetreGrille::Cellule(int ligne, int colonne) const {
  return cellules_->Cellule(ligne, colonne);
}

}  // namespace ryx::stats

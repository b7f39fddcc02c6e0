#include "stats/TFenetreGrille.hpp"

#include <QTableView>

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

TFenetreGrille::TFenetreGrille(QWidget* parent, const QString& caption, int largeur, int hauteur, int gaucheFermer,
                               const Forme& f)
    : TFenetreStat(parent, caption, largeur, hauteur, gaucheFermer) {
  cellules_ = new ui::GrilleTextes(f.lignes, f.colonnes, f.lignesFixes, f.colonnesFixes, this);
  grille_ = cellules_->Vue(this, QRect(0, 33, largeur, hauteur - 33), f.largeur, f.hauteur, f.defilement);
}

QString TFenetreGrille::Cellule(int ligne, int colonne) const {
  return cellules_->Cellule(ligne, colonne);
}

}  // namespace ryx::stats

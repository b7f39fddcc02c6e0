#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <QString>
#include <vector>

class QTableView;

namespace ryx::ui {

/// A small read-only grid of texts, drawn like a string grid: its first rows and columns are
/// fixed (in the colour of buttons, never selected), the other cells white.
class GrilleTextes : public QAbstractTableModel {
 public:
  GrilleTextes(int lignes, int colonnes, int lignesFixes, int colonnesFixes, QObject* parent);

  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : lignes_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : colonnes_; }
  QVariant data(const QModelIndex& i, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& i) const override;

  /// Writes one cell; a cell outside the grid is ignored.
  void Ecrit(int ligne, int colonne, const QString& texte);
  void Ecrit(int ligne, int colonne, int valeur) { Ecrit(ligne, colonne, QString::number(valeur)); }
  QString Cellule(int ligne, int colonne) const;

  /// The view of the grid at `place` in `parent`: every column `largeur` pixels wide (grid line
  /// included), every row `hauteur` high, no headers and no horizontal scroll bar; a vertical
  /// one only when `defilement` is set.
  QTableView* Vue(QWidget* parent, const QRect& place, int largeur, int hauteur, bool defilement = false);

 private:
  bool Fixe(const QModelIndex& i) const { return i.row() < lignesFixes_ || i.column() < colonnesFixes_; }

  int lignes_, colonnes_, lignesFixes_, colonnesFixes_;
  std::vector<QString> cellules_;
};

}  // namespace ryx::ui

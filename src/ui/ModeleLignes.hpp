#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <functional>
#include <string>

class QTableView;

namespace ryx::ui {

/// A read-only table model over a list of rows kept in the core: it asks the list for each
/// cell it shows, so a list of 8000 rows costs nothing to show. Row 0 of the list is the
/// header; list row r (from 1) is the model's row r - 1.
class ModeleLignes : public QAbstractTableModel {
 public:
  using Cellule = std::function<std::string(int ligne, int colonne)>;

  ModeleLignes(int colonnes, std::function<int()> lignes, Cellule cellule, QObject* parent);

  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : n_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : colonnes_; }
  QVariant data(const QModelIndex& i, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

  /// The whole list changed (a new number of rows too); the second one has `colonnes` columns.
  void Tout();
  void Tout(int colonnes);
  /// List rows `de` to `a` changed; rows are added or taken away first when the list's length
  /// changed, so the view keeps its place.
  void Lignes(int de, int a);

  /// The list as a string grid shows it at `place` in `parent`: whole rows selected one at a
  /// time, nothing typed into, no row headers, rows 20 pixels high and columns `largeur` wide.
  QTableView* Vue(QWidget* parent, const QRect& place, int largeur);
  /// Makes list row `ligne` (from 1) the current, selected row of the view `v`.
  void Va(QTableView* v, int ligne);

 private:
  void Ajuste();

  int colonnes_;
  std::function<int()> lignes_;
  int n_ = 0;  // the rows shown, brought to lignes_() by Tout and Lignes
  Cellule cellule_;
};

}  // namespace ryx::ui

/*
 * Shows a list of rows held elsewhere through two callbacks: lignes_ gives the list's length, and
 * cellule_ gives the text of one cell each time a view asks. The model keeps its own row count,
 * n_, and changes it only inside Qt's reset or insert/remove notifications, so views never see a
 * count they were not told about. Tout resets everything; Lignes first inserts or removes the
 * difference, then reports the changed rows. Vue and Va build and steer a QTableView over the
 * model.
 */
#include "ui/ModeleLignes.hpp"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace ryx::ui {

ModeleLignes::ModeleLignes(int colonnes, std::function<int()> lignes, Cellule cellule, QObject* parent)
    : QAbstractTableModel(parent), colonnes_(colonnes), lignes_(std::move(lignes)), cellule_(std::move(cellule)) {
  // The length is read once here; later changes reach views only through Tout or Lignes.
  n_ = lignes_();
}

QVariant ModeleLignes::data(const QModelIndex& i, int role) const {
  if (!i.isValid()) return {};
  // Model row r shows list row r + 1, because list row 0 holds the headers.
  if (role == Qt::DisplayRole) return QString::fromStdString(cellule_(i.row() + 1, i.column()));
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant ModeleLignes::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Horizontal && role == Qt::DisplayRole) return QString::fromStdString(cellule_(0, section));
  return {};
}

void ModeleLignes::Tout() {
  Tout(colonnes_);
}

void ModeleLignes::Tout(int colonnes) {
  beginResetModel();
  colonnes_ = colonnes;
  n_ = lignes_();
  endResetModel();
}

void ModeleLignes::Ajuste() {
  const int n = lignes_();
  // For example, with n_ at 5 and a list now 8 long, rows 5 to 7 are inserted.
  if (n > n_) {
    beginInsertRows({}, n_, n - 1);
    n_ = n;
    endInsertRows();
  } else if (n < n_) {
    beginRemoveRows({}, n, n_ - 1);
    n_ = n;
    endRemoveRows();
  }
}

void ModeleLignes::Lignes(int de, int a) {
  Ajuste();
  const int n = rowCount();
  de = std::max(de, 1);
  // The range is clamped to the list; for example, Lignes(0, 100) on 8 rows reports model rows 0
  // to 7. On an empty list it reports nothing.
  a = std::min(a, n);
  if (de > a) return;
  emit dataChanged(index(de - 1, 0), index(a - 1, colonnes_ - 1));
}

QTableView* ModeleLignes::Vue(QWidget* parent, const QRect& place, int largeur) {
  auto* v = new QTableView(parent);
  v->setModel(this);
  v->setGeometry(place);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->verticalHeader()->hide();
  v->verticalHeader()->setDefaultSectionSize(20);
  v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->horizontalHeader()->setDefaultSectionSize(largeur);
  v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return v;
}

void ModeleLignes::Va(QTableView* v, int ligne) {
  // The list counts rows from 1, the view from 0.
  v->selectRow(ligne - 1);
  v->setCurrentIndex(index(ligne - 1, 0));
}

}  // namespace ryx::ui

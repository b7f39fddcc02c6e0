/*
 * Keeps a grid of texts in one row-major vector and serves it to table views; the first
 * lignesFixes rows and colonnesFixes columns get the button colour and cannot be selected. Ecrit
 * changes one cell and signals only a real change, and Vue builds a view with fixed-size rows and
 * columns, no headers and no editing.
 */
#include "ui/GrilleTextes.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

namespace ryx::ui {

GrilleTextes::GrilleTextes(int lignes, int colonnes, int lignesFixes, int colonnesFixes, QObject* parent)
    : QAbstractTableModel(parent),
      lignes_(lignes),
      colonnes_(colonnes),
      lignesFixes_(lignesFixes),
      colonnesFixes_(colonnesFixes),
      cellules_(static_cast<std::size_t>(lignes * colonnes)) {}

QVariant GrilleTextes::data(const QModelIndex& i, int role) const {
  if (!i.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return cellules_[static_cast<std::size_t>(i.row() * colonnes_ + i.column())];
    case Qt::BackgroundRole:
      // Fixed cells take the application's button brush, the others plain white, whatever the
      // view's own palette.
      return Fixe(i) ? QApplication::palette().button() : QBrush(Qt::white);
    case Qt::ForegroundRole:
      return QBrush(Qt::black);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

Qt::ItemFlags GrilleTextes::flags(const QModelIndex& i) const {
  if (!i.isValid()) return Qt::NoItemFlags;
  return Fixe(i) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GrilleTextes::Ecrit(int ligne, int colonne, const QString& texte) {
  if (ligne < 0 || ligne >= lignes_ || colonne < 0 || colonne >= colonnes_) return;
  QString& c = cellules_[static_cast<std::size_t>(ligne * colonnes_ + colonne)];
  // An unchanged text emits nothing, so views are not repainted for it.
  if (c == texte) return;
  c = texte;
  const QModelIndex i = index(ligne, colonne);
  emit dataChanged(i, i, {Qt::DisplayRole});
}

QString GrilleTextes::Cellule(int ligne, int colonne) const {
  // A cell outside the grid reads as an empty string.
  if (ligne < 0 || ligne >= lignes_ || colonne < 0 || colonne >= colonnes_) return {};
  return cellules_[static_cast<std::size_t>(ligne * colonnes_ + colonne)];
}

QTableView* GrilleTextes::Vue(QWidget* parent, const QRect& place, int largeur, int hauteur, bool defilement) {
  auto* v = new QTableView(parent);
  v->setModel(this);
  v->setGeometry(place);
  v->horizontalHeader()->hide();
  v->verticalHeader()->hide();
  v->horizontalHeader()->setDefaultSectionSize(largeur);
  // A minimum of 1 lets a column or row narrower than the style's usual minimum keep the size
  // asked.
  v->horizontalHeader()->setMinimumSectionSize(1);
  v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->verticalHeader()->setDefaultSectionSize(hauteur);
  v->verticalHeader()->setMinimumSectionSize(1);
  v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollBarPolicy(defilement ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setWordWrap(false);
  v->setCornerButtonEnabled(false);
  return v;
}

}  // namespace ryx::ui

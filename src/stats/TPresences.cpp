#include "stats/TPresences.hpp"

#include <QTableView>

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

TPresences::TPresences(QWidget* parent, const QString& caption, int largeur, int hauteur, int groupes,
                       int premiereColonne)
    : TFenetreGrille(parent, caption, largeur, hauteur, 255, {groupes + 1, 4, 1, 1, kColonne, 25}) {
  grille()->setColumnWidth(0, premiereColonne);
}

void TPresences::Init(const Presences& p) {
  ui::GrilleTextes& g = cellules();
  g.Ecrit(0, 0, QString::fromStdString(p.coin));
  for (int c = 0; c < 3; ++c) g.Ecrit(0, c + 1, QString::fromUtf8(kEntetesPresences[c]));
  for (int r = 1; r < g.rowCount(); ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    if (i >= p.lignes.size()) break;
    const LignePresence& l = p.lignes[i];
    g.Ecrit(r, 0, QString::fromStdString(l.libelle));
    g.Ecrit(r, 1, l.presence);
    g.Ecrit(r, 2, l.absence);
    g.Ecrit(r, 3, l.depuis);
  }
}

}  // namespace ryx::stats

#include "stats/TPeriodes.hpp"

namespace ryx::stats {

// As wide as the columns 0 to 17 need, "Fermer" as far from the right edge as in the design.
TPeriodes::TPeriodes(QWidget* parent)
    : TFenetreGraphe(parent, QStringLiteral("Sorties par périodes"), Taille(Periodes{}).largeur,
                     Taille(Periodes{}).hauteur, Taille(Periodes{}).largeur - 97) {}

void TPeriodes::Init(const Periodes& p) {
  periodes_ = p;
  setWindowTitle(QString::fromStdString(p.caption));
  // Taller when many numbers share one count, so that the whole column shows.
  const TaillePeriodes taille = Taille(p);
  setFixedSize(taille.largeur, taille.hauteur);
  update();
}

void TPeriodes::Dessine(Canvas& c) const {
  Axes(c, periodes_);
  Gauss(c, periodes_);
}

}  // namespace ryx::stats

#include "stats/TPeriodes.hpp"

namespace ryx::stats {

TPeriodes::TPeriodes(QWidget* parent) : TFenetreGraphe(parent, QStringLiteral("Sorties par périodes"), 376, 343, 279) {}

void TPeriodes::Init(const Periodes& p) {
  periodes_ = p;
  setWindowTitle(QString::fromStdString(p.caption));
  update();
}

void TPeriodes::Dessine(Canvas& c) const {
  Axes(c, periodes_);
  Gauss(c, periodes_);
}

}  // namespace ryx::stats

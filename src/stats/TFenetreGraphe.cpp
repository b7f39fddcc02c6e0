/*
 * Each paint fills the window white, then Dessine draws on a canvas wrapping the painter.
 */
#include "stats/TFenetreGraphe.hpp"

#include <QPainter>

#include "ui/QPainterCanvas.hpp"

namespace ryx::stats {

void TFenetreGraphe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  ui::QPainterCanvas c(p, width(), height());
  Dessine(c);
}

}  // namespace ryx::stats

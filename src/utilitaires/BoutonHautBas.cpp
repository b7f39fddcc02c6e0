/*
 * Stacks two small tool buttons in one widget, each painted with its own triangle, repeating while
 * held and unfocusable; their clicks are forwarded as the widget's monte and descend signals, and
 * resizeEvent keeps them splitting the widget's height.
 */
#include "utilitaires/BoutonHautBas.hpp"

#include <QPainter>
#include <QToolButton>

namespace ryx::utilitaires {

namespace {
// A small black triangle, pointing up or down: the style's own arrows vanish on buttons this
// small.
QIcon Fleche(bool haut) {
  QPixmap pm(9, 5);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // In the 9×5 pixmap the up triangle has its base on the bottom edge (y=5) and its tip at the top
  // centre (4.5, 0); the down triangle is its mirror.
  const QPolygonF triangle = haut ? QPolygonF({QPointF(0, 5), QPointF(9, 5), QPointF(4.5, 0)})
                                  : QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 5)});
  p.drawPolygon(triangle);
  return QIcon(pm);
}
}  // namespace

BoutonHautBas::BoutonHautBas(QWidget* parent) : QWidget(parent) {
  haut_ = new QToolButton(this);
  bas_ = new QToolButton(this);
  haut_->setIcon(Fleche(true));
  bas_->setIcon(Fleche(false));
  for (QToolButton* b : {haut_, bas_}) {
    b->setIconSize(QSize(9, 5));
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  haut_->setAccessibleName(QStringLiteral("Plus"));
  bas_->setAccessibleName(QStringLiteral("Moins"));
  connect(haut_, &QToolButton::clicked, this, &BoutonHautBas::monte);
  connect(bas_, &QToolButton::clicked, this, &BoutonHautBas::descend);
}

void BoutonHautBas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // With an odd height such as 25, the top button gets 12 rows and the bottom one 13, so no row is
  // left uncovered.
  const int moitie = height() / 2;
  haut_->setGeometry(0, 0, width(), moitie);
  bas_->setGeometry(0, moitie, width(), height() - moitie);
}

}  // namespace ryx::utilitaires

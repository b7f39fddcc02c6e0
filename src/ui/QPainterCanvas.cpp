/*
 * Maps the core Canvas drawing calls onto a QPainter that the caller owns, on a window or on a
 * print page. The pen and brush are kept as members as well as set on the painter, so rectangle
 * and fillRect can read the current width and brush. The text colour is kept apart and put on the
 * painter only while text is drawn. newPage passes the request to the pageSuivante callback.
 */
#include "ui/QPainterCanvas.hpp"

#include <QFontMetrics>

namespace ryx::ui {

namespace {
QString Q(std::string_view s) {
  // Core strings are UTF-8.
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

QColor VersQColor(Couleur c) {
  return QColor(c.r, c.g, c.b);
}

QPainterCanvas::QPainterCanvas(QPainter& painter, int largeur, int hauteur, int largeurMm, int hauteurMm)
    : p_(painter), largeur_(largeur), hauteur_(hauteur), largeurMm_(largeurMm), hauteurMm_(hauteurMm) {
  pen_ = QPen(Qt::black, 1);
  pen_.setCapStyle(Qt::FlatCap);
  pen_.setJoinStyle(Qt::MiterJoin);
  brush_ = QBrush(Qt::white);
  p_.setPen(pen_);
  p_.setBrush(brush_);
}

void QPainterCanvas::setPen(int largeur, Couleur c) {
  pen_.setWidth(largeur);
  pen_.setColor(VersQColor(c));
  p_.setPen(pen_);
}

void QPainterCanvas::setBrush(Couleur c) {
  brush_ = QBrush(VersQColor(c));
  p_.setBrush(brush_);
}

void QPainterCanvas::clearBrush() {
  brush_ = QBrush(Qt::NoBrush);
  p_.setBrush(brush_);
}

void QPainterCanvas::setFont(std::string_view nom, int points, bool gras) {
  QFont f(Q(nom));
  // Sizes of zero or below become 1, because QFont does not accept them.
  f.setPointSize(points > 0 ? points : 1);
  f.setBold(gras);
  p_.setFont(f);
}

void QPainterCanvas::setTextColor(Couleur c) {
  texte_ = VersQColor(c);
}

// The rectangle covers x1..x2-1 and y1..y2-1: its outline is drawn inside those bounds.
void QPainterCanvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // A QRect built from two corners includes both, so the fill covers x1..x2-1 and y1..y2-1.
  if (brush_.style() != Qt::NoBrush) p_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brush_);
  const int w = std::max(1, pen_.width());
  // The stroke is centred half its width inside the edge; for example, width 2 on 0..10 draws the
  // rectangle at 1 with size 8, and the stroke covers 0..10. A width of 0 counts as 1.
  const qreal d = w / 2.0;
  // The outline is drawn with no brush, and the painter's brush comes back afterwards.
  p_.save();
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(QRectF(x1 + d, y1 + d, (x2 - x1) - w, (y2 - y1) - w));
  p_.restore();
}

void QPainterCanvas::fillRect(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // The range is half-open, so equal coordinates draw nothing.
  if (x2 > x1 && y2 > y1) p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush_);
}

void QPainterCanvas::line(int x1, int y1, int x2, int y2) {
  p_.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void QPainterCanvas::text(int x, int y, std::string_view utf8) {
  p_.save();
  p_.setPen(texte_);
  // The metrics use the painter's device, so sizes match the printer's resolution.
  const QFontMetrics fm(p_.font(), p_.device());
  // `y` is the top of the text; adding the ascent gives Qt its baseline.
  p_.drawText(QPoint(x, y + fm.ascent()), Q(utf8));
  p_.restore();
}

int QPainterCanvas::textWidth(std::string_view utf8) {
  return QFontMetrics(p_.font(), p_.device()).horizontalAdvance(Q(utf8));
}

int QPainterCanvas::textHeight(std::string_view) {
  return QFontMetrics(p_.font(), p_.device()).height();
}

void QPainterCanvas::newPage() {
  if (pageSuivante) pageSuivante();
}

}  // namespace ryx::ui

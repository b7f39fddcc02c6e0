/*
 * Draws each accessory picture into a transparent 20 × 20 pixmap with antialiased painting, one
 * switch case per ImageOutil value, and wraps it in an icon. Two helpers share shapes: Fleche
 * draws both month arrows and Page draws the calendar and notepad sheets. Police derives a
 * pixel-sized font from a widget's own font, and Fond gives a widget a solid background and, if
 * asked, a text colour.
 */
#include "tools/Images.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace ryx::tools {

namespace {

// A filled triangle: base corners at x0 on y 4 and y 16, tip at x1 on y 10, so versGauche puts the
// base at 16 and the tip at 4.
void Fleche(QPainter& p, bool versGauche) {
  QPainterPath f;
  const qreal x0 = versGauche ? 16 : 4, x1 = versGauche ? 4 : 16;
  f.moveTo(x0, 4);
  f.lineTo(x1, 10);
  f.lineTo(x0, 16);
  f.closeSubpath();
  p.setPen(QPen(QColor(0, 60, 0), 1));
  p.setBrush(QColor(0, 160, 0));
  p.drawPath(f);
}

// A white sheet with a 4-pixel band in the colour tete painted over its top edge.
void Page(QPainter& p, const QRectF& r, const QColor& tete) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setBrush(tete);
  p.drawRect(QRectF(r.left(), r.top(), r.width(), 4));
}

QPixmap Dessin(ImageOutil image) {
  // The .5 coordinates below put 1-pixel strokes on pixel centres, so antialiasing does not smear
  // them over two pixels.
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case ImageOutil::Calendrier:
      Page(p, QRectF(2.5, 2.5, 15, 15), QColor(200, 0, 0));
      p.setPen(QPen(QColor(90, 90, 90), 1));
      // Three rows of four dots: columns at x 5, 8.3, 11.6 and 14.9, rows at y 9.5, 12.5 and 15.5.
      for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 4; ++c) p.drawPoint(QPointF(5 + 3.3 * c, 9.5 + 3 * l));
      break;
    case ImageOutil::Calculatrice:
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.setBrush(QColor(0, 128, 128));
      p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.5, 1.5);
      p.setBrush(QColor(192, 192, 192));
      p.drawRect(QRectF(5.5, 3.5, 9, 4));
      p.setBrush(Qt::white);
      for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(5.5 + 3 * c, 9.5 + 3 * l, 2, 2));
      break;
    case ImageOutil::Horloge:
      p.setPen(QPen(QColor(30, 30, 30), 1.2));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(10, 10), 8, 8);
      p.drawLine(QPointF(10, 10), QPointF(10, 5));
      p.drawLine(QPointF(10, 10), QPointF(14, 12));
      break;
    case ImageOutil::Euro:
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(235, 190, 40));
      p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
      p.setPen(QColor(0, 0, 128));
      p.setFont(QFont(QStringLiteral("Sans"), 10, QFont::Bold));
      p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("€"));
      break;
    case ImageOutil::BlocNotes:
      Page(p, QRectF(3.5, 1.5, 13, 17), QColor(250, 220, 60));
      p.setPen(QPen(QColor(0, 0, 160), 0.8));
      for (int l = 0; l < 4; ++l) p.drawLine(QPointF(5.5, 8.5 + 2.5 * l), QPointF(14.5, 8.5 + 2.5 * l));
      break;
    case ImageOutil::MoisPrecedent:
    case ImageOutil::MoisSuivant:
      // Both arrows share one case; only their direction comes from the value.
      Fleche(p, image == ImageOutil::MoisPrecedent);
      break;
    case ImageOutil::Imprimer:
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 1.5, 9, 7));
      p.setBrush(QColor(170, 170, 175));
      p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 12.5, 9, 6));
      p.setPen(QPen(QColor(0, 0, 160), 0.8));
      p.drawLine(QPointF(7, 15), QPointF(13, 15));
      break;
  }
  return pm;
}

}  // namespace

QIcon IconeOutil(ImageOutil image) {
  return QIcon(Dessin(image));
}

QFont Police(const QWidget* w, int pixels, bool gras, const QString& famille) {
  QFont f = w->font();
  // An empty famille keeps the widget's own family.
  if (!famille.isEmpty()) f.setFamily(famille);
  // A size in pixels, not points, so the height given is the height drawn.
  f.setPixelSize(pixels);
  f.setBold(gras);
  return f;
}

void Fond(QWidget* w, const QColor& couleur, const QColor& texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleur);
  // Base as well as Window, so that input controls are filled too, not only plain widgets.
  p.setColor(QPalette::Base, couleur);
  // The default invalid QColor leaves the text colours as the palette had them.
  if (texte.isValid()) {
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Text, texte);
  }
  w->setPalette(p);
  // A plain widget paints its Window colour only with auto-fill on.
  w->setAutoFillBackground(true);
}

}  // namespace ryx::tools

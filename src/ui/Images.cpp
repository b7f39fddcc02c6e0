/*
 * Draws every program picture in code with QPainter instead of loading image files. Dessin paints
 * one 20×20 antialiased pixmap for each Image value, built from small helpers that each set their
 * own pen and brush and then draw: a shaded ball, a grid of crossed cells, an arrow, a page, a
 * euro sign and a printer. Icone wraps that pixmap in an icon. ImageProgramme paints the larger
 * slip-and-balls picture four times oversize in a 105×137 coordinate space and then scales it
 * down. IconeCarree centres that picture on a transparent square, and IconeProgramme gathers four
 * such squares into one icon.
 */
#include "ui/Images.hpp"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ryx::ui {

namespace {

// The highlight is a radial gradient centred a third of the radius up and to the left, lighter at
// its middle; for example, radius 15 at (30,118) puts it at (25,113), with a gradient radius of
// 19.5. The outline is an eighth of the radius thick, and the label's pixel size equals the
// radius, never below 4.
void Boule(QPainter& p, QPointF centre, qreal rayon, QColor couleur, const QString& texte = {}) {
  QRadialGradient g(centre - QPointF(rayon / 3, rayon / 3), rayon * 1.3);
  g.setColorAt(0, couleur.lighter(170));
  g.setColorAt(1, couleur);
  p.setPen(QPen(couleur.darker(160), rayon / 8));
  p.setBrush(g);
  p.drawEllipse(centre, rayon, rayon);
  if (!texte.isEmpty()) {
    QFont f = p.font();
    f.setPixelSize(qMax(4, int(rayon)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), Qt::AlignCenter, texte);
  }
}

// A small grid of cells, some marked: a Loto slip or a page of grids.
void Bulletin(QPainter& p, QRectF r, int colonnes, int lignes, QColor bord, QList<int> marques) {
  p.setPen(QPen(bord, 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  // Every cell gets an equal share of the rectangle; for example, 68 wide over 7 columns gives
  // cells about 9.71 wide.
  const qreal w = r.width() / colonnes, h = r.height() / lignes;
  p.setPen(QPen(bord.lighter(140), 0.6));
  for (int c = 1; c < colonnes; ++c)
    p.drawLine(QPointF(r.left() + c * w, r.top()), QPointF(r.left() + c * w, r.bottom()));
  for (int l = 1; l < lignes; ++l) p.drawLine(QPointF(r.left(), r.top() + l * h), QPointF(r.right(), r.top() + l * h));
  // Crosses are a fifth of a cell's width thick, but never thinner than 0.8.
  p.setPen(QPen(Qt::black, qMax(0.8, w / 5)));
  for (int m : marques) {
    // Marks count cells row by row from 0: mark m sits in column m % colonnes and row m /
    // colonnes, so 10 in a 7-column grid is column 3, row 1.
    const QRectF cell(r.left() + (m % colonnes) * w, r.top() + (m / colonnes) * h, w, h);
    // Each cross is inset by a fifth of the cell on every side, so neighbouring crosses never
    // touch.
    const QRectF in = cell.adjusted(w / 5, h / 5, -w / 5, -h / 5);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
  }
}

// The triangle's tip is at x 4 when it points left and at x 16 when it points right, with its base
// at the other x, running from y 4 to 16 around the icon's middle line at y 10.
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

// A white sheet whose top 4 units are filled with `tete`, over the same grey outline.
void Page(QPainter& p, const QRectF& r, const QColor& tete) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setBrush(tete);
  p.drawRect(QRectF(r.left(), r.top(), r.width(), 4));
}

// The euro sign, bold, centred in `r`, in the painter's pen.
void SigneEuro(QPainter& p, const QRectF& r, int points) {
  // Only the font is set here, so the text takes the colour of whatever pen the caller set.
  p.setFont(QFont(QStringLiteral("Sans"), points, QFont::Bold));
  p.drawText(r, Qt::AlignCenter, QStringLiteral("€"));
}

// A printer with its paper in, the bottom of the sheet left for the caller to draw.
void Imprimante(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  // The sheet is drawn before the body, so the body covers its lower part and only its top shows
  // above the printer.
  p.drawRect(QRectF(5.5, 1.5, 9, 7));
  p.setBrush(QColor(170, 170, 175));
  p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
}

// Each call paints a new transparent pixmap. Coordinates ending in .5 put 1-unit lines on pixel
// centres, so thin strokes stay sharp.
QPixmap Dessin(Image image) {
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // There is no default case: a value with no case yields a blank, transparent pixmap.
  switch (image) {
    case Image::NouveauJeu:
      // An empty slip, with a green plus sign drawn last so it overlaps the slip's lower right.
      Bulletin(p, QRectF(3.5, 1.5, 13, 17), 3, 4, QColor(200, 0, 0), {});
      p.setPen(QPen(QColor(0, 130, 0), 2));
      p.drawLine(QPointF(15, 12), QPointF(15, 19));
      p.drawLine(QPointF(11.5, 15.5), QPointF(18.5, 15.5));
      break;
    case Image::OuvrirJeu: {
      p.setPen(QPen(QColor(140, 100, 0), 1));
      p.setBrush(QColor(250, 205, 80));
      p.drawRect(QRectF(1.5, 5.5, 15, 12));
      // The flap is drawn over the folder's back, and the slip is drawn after it, so the slip
      // shows above the folder's top edge.
      QPainterPath rabat;
      rabat.moveTo(1.5, 17.5);
      rabat.lineTo(5.5, 9.5);
      rabat.lineTo(19.5, 9.5);
      rabat.lineTo(16.5, 17.5);
      rabat.closeSubpath();
      p.setBrush(QColor(255, 225, 120));
      p.drawPath(rabat);
      Bulletin(p, QRectF(6.5, 1.5, 9, 7), 3, 2, QColor(200, 0, 0), {1});
      break;
    }
    case Image::EnregistrerJeu:
      p.setPen(QPen(QColor(20, 40, 110), 1));
      p.setBrush(QColor(50, 90, 190));
      p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 2.5, 9, 6));
      p.setBrush(QColor(200, 200, 210));
      p.drawRect(QRectF(6.5, 11.5, 7, 6));
      break;
    case Image::ImprimerJeu:
      Imprimante(p);
      // The bottom of the printer's sheet is a 3×2 slip; marks 0 and 4 are its top-left cell and
      // its bottom-middle cell.
      Bulletin(p, QRectF(5.5, 12.5, 9, 6), 3, 2, QColor(200, 0, 0), {0, 4});
      p.setBrush(QColor(0, 200, 0));
      p.drawEllipse(QPointF(15.5, 10), 1, 1);
      break;
    case Image::MettreAJourTirages: {
      // A ball, and the arrow of what comes down to it.
      Boule(p, QPointF(7, 12), 5.5, QColor(40, 110, 230));
      // The shaft is a 2-unit line. The head below it is filled with no pen, and the fill closes
      // the open three-point path.
      p.setPen(QPen(QColor(0, 130, 0), 2));
      p.drawLine(QPointF(15.5, 2), QPointF(15.5, 15));
      QPainterPath pointe;
      pointe.moveTo(11.5, 11.5);
      pointe.lineTo(15.5, 17.5);
      pointe.lineTo(19.5, 11.5);
      p.setBrush(QColor(0, 130, 0));
      p.setPen(Qt::NoPen);
      p.drawPath(pointe);
      break;
    }
    case Image::ConsulterTirages:
      Boule(p, QPointF(6, 6), 4.5, QColor(230, 60, 40));
      Boule(p, QPointF(14, 6), 4.5, QColor(40, 110, 230));
      Boule(p, QPointF(6, 14), 4.5, QColor(250, 200, 0));
      Boule(p, QPointF(14, 14), 4.5, QColor(40, 170, 60));
      break;
    case Image::GrillesGagnantes: {
      // In 3 columns, marks 1, 5 and 9 are (column 1, row 0), (column 2, row 1) and (column 0, row
      // 3).
      Bulletin(p, QRectF(1.5, 1.5, 12, 15), 3, 4, QColor(200, 0, 0), {1, 5, 9});
      QPainterPath etoile;
      const QPointF c(14.5, 13.5);
      // Ten points alternate between an outer radius of 5.5 and an inner radius of 2.3, starting
      // straight up (−π/2) and stepping 36° each time, which gives a five-pointed star.
      for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? 2.3 : 5.5;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        // The first point starts the path, and each later point extends it.
        i == 0 ? etoile.moveTo(pt) : etoile.lineTo(pt);
      }
      etoile.closeSubpath();
      p.setPen(QPen(QColor(150, 100, 0), 0.8));
      p.setBrush(QColor(255, 210, 0));
      p.drawPath(etoile);
      break;
    }
    case Image::Budget:
      p.setPen(QPen(QColor(120, 90, 0), 1));
      // Three coins rise 4 units each, from y 13.5 upward; each is drawn over the one below.
      for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(235, 190, 40));
        p.drawEllipse(QRectF(1.5, 13.5 - 4 * i, 11, 5));
      }
      p.setPen(QPen(QColor(0, 90, 0), 1.6));
      // The pen is set just before, because SigneEuro draws in the painter's pen.
      SigneEuro(p, QRectF(10, 4, 10, 14), 9);
      break;
    case Image::Calendrier:
      Page(p, QRectF(2.5, 2.5, 15, 15), QColor(200, 0, 0));
      p.setPen(QPen(QColor(90, 90, 90), 1));
      for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 4; ++c) p.drawPoint(QPointF(5 + 3.3 * c, 9.5 + 3 * l));
      break;
    case Image::Calculatrice:
      p.setPen(QPen(QColor(40, 40, 40), 1));
      p.setBrush(QColor(0, 128, 128));
      p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.5, 1.5);
      p.setBrush(QColor(192, 192, 192));
      p.drawRect(QRectF(5.5, 3.5, 9, 4));
      p.setBrush(Qt::white);
      for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(5.5 + 3 * c, 9.5 + 3 * l, 2, 2));
      break;
    case Image::Horloge:
      p.setPen(QPen(QColor(30, 30, 30), 1.2));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(10, 10), 8, 8);
      p.drawLine(QPointF(10, 10), QPointF(10, 5));
      p.drawLine(QPointF(10, 10), QPointF(14, 12));
      break;
    case Image::Euro:
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(235, 190, 40));
      p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
      p.setPen(QColor(0, 0, 128));
      SigneEuro(p, QRectF(0, 0, 20, 20), 10);
      break;
    case Image::BlocNotes:
      Page(p, QRectF(3.5, 1.5, 13, 17), QColor(250, 220, 60));
      p.setPen(QPen(QColor(0, 0, 160), 0.8));
      for (int l = 0; l < 4; ++l) p.drawLine(QPointF(5.5, 8.5 + 2.5 * l), QPointF(14.5, 8.5 + 2.5 * l));
      break;
    case Image::MoisPrecedent:
    case Image::MoisSuivant:
      // Both month buttons share one drawing; the value alone chooses the direction.
      Fleche(p, image == Image::MoisPrecedent);
      break;
    case Image::ImprimerNotes:
      // The same printer as ImprimerJeu, but its sheet is plain white with one line of text
      // instead of a slip.
      Imprimante(p);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 12.5, 9, 6));
      p.setPen(QPen(QColor(0, 0, 160), 0.8));
      p.drawLine(QPointF(7, 15), QPointF(13, 15));
      break;
  }
  return pm;
}

}  // namespace

// Nothing is cached: each call paints the picture again.
QIcon Icone(Image image) {
  return QIcon(Dessin(image));
}

QPixmap ImageProgramme(int largeur, int hauteur) {
  // For example, a 105×137 request paints on a 420×548 pixmap with a scale of exactly 4.
  const qreal k = 4;  // drawn large, then scaled, for clean edges
  QPixmap grand(int(largeur * k), int(hauteur * k));
  grand.fill(Qt::transparent);
  QPainter p(&grand);
  p.setRenderHint(QPainter::Antialiasing);
  // The x and y scales differ whenever largeur:hauteur is not 105:137, and the final scaling
  // ignores the aspect ratio as well, so the picture always fills the requested size.
  p.scale(grand.width() / 105.0, grand.height() / 137.0);
  // The slip: a red-framed card with seven rows of seven numbers, six of them crossed.
  p.setPen(QPen(QColor(190, 0, 0), 2));
  p.setBrush(QColor(255, 250, 235));
  p.drawRoundedRect(QRectF(6, 4, 80, 104), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 0, 0));
  p.drawRect(QRectF(6, 4, 80, 14));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(6, 4, 80, 14), Qt::AlignCenter, QStringLiteral("LOTO"));
  // Six crosses on a 7×7 grid; for example, 10 is column 3, row 1, and 45 is column 3, row 6.
  Bulletin(p, QRectF(12, 24, 68, 78), 7, 7, QColor(190, 0, 0), {2, 10, 19, 27, 33, 45});
  Boule(p, QPointF(30, 118), 15, QColor(235, 60, 40), QStringLiteral("7"));
  Boule(p, QPointF(66, 112), 21, QColor(40, 110, 230), QStringLiteral("49"));
  // Painting must end before the pixmap is scaled and returned.
  p.end();
  return grand.scaled(largeur, hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap IconeCarree(int taille) {
  QPixmap pm(taille, taille);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  // The width follows the height at 105:137 with integer division; for example, 32 gives 3360/137
  // = 24 wide, centred at x (32−24)/2 = 4.
  const QPixmap img = ImageProgramme(taille * 105 / 137, taille);
  p.drawPixmap((taille - img.width()) / 2, 0, img);
  p.end();
  return pm;
}

QIcon IconeProgramme() {
  QIcon icone;
  // Four sizes go into one icon, so each use can take the closest one.
  for (int taille : {16, 32, 64, 128}) icone.addPixmap(IconeCarree(taille));
  return icone;
}

}  // namespace ryx::ui

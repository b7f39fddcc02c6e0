#include "app/EtiquetteNumero.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/Contraste.hpp"
#include "ui/GrilleNumeros.hpp"

namespace ryx::app {

namespace {

QColor EnQColor(Couleur c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace

EtiquetteNumero::EtiquetteNumero(int numero, QWidget* parent)
    : QLabel(QString::number(numero), parent), numero_(numero) {
  setObjectName(QStringLiteral("numero%1").arg(numero));
  setAlignment(Qt::AlignCenter);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QString::number(numero));
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(13);
  f.setBold(true);
  setFont(f);
  setAutoFillBackground(true);
  setChoisi(false);
}

void EtiquetteNumero::setChoisi(bool choisi) {
  if (choisi == choisi_) return;
  choisi_ = choisi;
  QPalette p = palette();
  // Red on blue does not read: a chosen number is white on the blue, the others a deep red.
  p.setColor(QPalette::Window, EnQColor(choisi ? numeros::kFondChoisi : numeros::kFond));
  p.setColor(QPalette::WindowText, EnQColor(choisi ? numeros::kTexteChoisi : numeros::kTexte));
  setPalette(p);
}

EtiquetteNumero* EtiquetteNumero::Voisine(int numero) const {
  if (numero < 1 || numero > numerosMax_ || !parentWidget()) return nullptr;
  return parentWidget()->findChild<EtiquetteNumero*>(QStringLiteral("numero%1").arg(numero),
                                                     Qt::FindDirectChildrenOnly);
}

void EtiquetteNumero::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  // The number the keyboard is on wears a thick frame of its text's colour.
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void EtiquetteNumero::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked(numero_);
  QLabel::mousePressEvent(e);
}

void EtiquetteNumero::keyPressEvent(QKeyEvent* e) {
  // The arrows follow the grid: a column per tens, the units going down.
  ui::PlaceGrille p = ui::PlaceNumero(numero_, numerosMax_);
  switch (e->key()) {
    case Qt::Key_Space:
      emit clicked(numero_);
      return;
    case Qt::Key_Up:
      --p.ligne;
      break;
    case Qt::Key_Down:
      ++p.ligne;
      break;
    case Qt::Key_Left:
      --p.colonne;
      break;
    case Qt::Key_Right:
      ++p.colonne;
      break;
    default:
      QLabel::keyPressEvent(e);
      return;
  }
  if (EtiquetteNumero* v = Voisine(ui::NumeroEn(p, numerosMax_))) v->setFocus(Qt::OtherFocusReason);
}

}  // namespace ryx::app

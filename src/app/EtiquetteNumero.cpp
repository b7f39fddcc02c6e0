#include "app/EtiquetteNumero.hpp"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ryx::app {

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
  p.setColor(QPalette::Window, choisi ? Qt::blue : Qt::white);
  p.setColor(QPalette::WindowText, Qt::red);
  setPalette(p);
}

void EtiquetteNumero::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked(numero_);
  QLabel::mousePressEvent(e);
}

void EtiquetteNumero::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space) {
    emit clicked(numero_);
    return;
  }
  QLabel::keyPressEvent(e);
}

}  // namespace ryx::app

#include "stats/TGrapheNumero.hpp"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace ryx::stats {

TGrapheNumero::TGrapheNumero(QWidget* parent, const QString& caption) : TFenetreGraphe(parent, caption, 632, 448, 519) {
  struct Bouton {
    QToolButton** bouton;
    int gauche;
    QStyle::StandardPixmap image;
    const char* hint;
    void (TGrapheNumero::*action)();
  };
  const Bouton boutons[] = {
      {&SpeedButton1, 16, QStyle::SP_MediaSkipBackward, "Premier", &TGrapheNumero::SpeedButton1Click},
      {&SpeedButton2, 41, QStyle::SP_MediaSeekBackward, "Précédent", &TGrapheNumero::SpeedButton2Click},
      {&SpeedButton3, 66, QStyle::SP_MediaSeekForward, "Suivant", &TGrapheNumero::SpeedButton3Click},
      {&SpeedButton4, 91, QStyle::SP_MediaSkipForward, "Dernier", &TGrapheNumero::SpeedButton4Click},
  };
  for (const Bouton& b : boutons) {
    auto* bouton = new QToolButton(panneau());
    bouton->setAutoRaise(true);
    bouton->setIcon(QApplication::style()->standardIcon(b.image));
    bouton->setGeometry(b.gauche, 4, 25, 25);
    bouton->setToolTip(QString::fromUtf8(b.hint));
    bouton->setAccessibleName(bouton->toolTip());
    connect(bouton, &QToolButton::clicked, this, b.action);
    *b.bouton = bouton;
  }
}

void TGrapheNumero::Init(const Tirages& table, const Reglages& reglages) {
  table_ = &table;
  reglages_ = &reglages;
  numero_ = 0;  // so that number 1 is computed even when it was already shown
  Va(1);
}

void TGrapheNumero::Va(int x) {
  x = std::clamp(x, 1, kMaxNumero);
  if (x == numero_ || !table_) return;
  numero_ = x;
  Calcule(*table_, *reglages_, numero_);
  update();
}

void TGrapheNumero::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageDown:
      SpeedButton3Click();
      break;
    case Qt::Key_PageUp:
      SpeedButton2Click();
      break;
    default:
      TFenetreGraphe::keyPressEvent(e);
  }
}

}  // namespace ryx::stats

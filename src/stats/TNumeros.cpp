#include "stats/TNumeros.hpp"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "ui/Boutons.hpp"
#include "ui/GrilleNumeros.hpp"

namespace ryx::stats {

namespace {

// The glyph of "Trier": bars from the longest down, the look of a list sorted by frequency.
QIcon GlyphTrier() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 128));
  for (int i = 0; i < 4; ++i) painter.drawRect(1, 1 + 4 * i, 14 - 3 * i, 2);
  return QIcon(p);
}

}  // namespace

TNumeros::TNumeros(QWidget* parent)
    : TFenetreStat(parent, QStringLiteral("Numéros"), 335, 273, 239),
      numerosMax_(ReglesDe(kFormules.front()).numerosMax) {
  boutonTrier_ = ui::BoutonOutil(panneau(), 11, GlyphTrier(), QStringLiteral("Trier"));
  connect(boutonTrier_, &QToolButton::clicked, this, &TNumeros::Trier);

  auto* fond = new QFrame(this);
  fond->setGeometry(8, 40, 321, 228);
  fond->setAutoFillBackground(true);
  QPalette blanc = fond->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  fond->setPalette(blanc);

  QFont gras = font();
  gras.setBold(true);
  for (std::size_t k = 1; k < numeros_.size(); ++k) {
    // The number on grey and its count on white, in cells of their own, so that "1" and "612"
    // never read as 1612.
    auto* n = new QLabel(fond);
    n->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    n->setFont(gras);
    n->setAlignment(Qt::AlignCenter);
    n->setAutoFillBackground(true);
    QPalette gris = n->palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));
    n->setPalette(gris);
    auto* c = new QLabel(fond);
    c->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setIndent(4);
    numeros_[static_cast<std::size_t>(k)] = n;
    comptes_[static_cast<std::size_t>(k)] = c;
  }
  slots_.Init(ComptesNumeros{}, numerosMax_);
}

void TNumeros::Init(const ComptesNumeros& comptes) {
  slots_.Init(comptes, numerosMax_);
}

void TNumeros::ChoisitFormule(Formule f) {
  // Never past the slots the counts have room for.
  numerosMax_ = std::min(ReglesDe(f).numerosMax, static_cast<int>(numeros_.size()) - 1);
}

void TNumeros::GrilleN() {
  for (std::size_t k = 1; k < numeros_.size(); ++k) {
    numeros_[k]->setVisible(static_cast<int>(k) <= numerosMax_);
    comptes_[k]->setVisible(static_cast<int>(k) <= numerosMax_);
  }
  for (int k = 1; k <= numerosMax_; ++k) {
    PlaceCase p = Place(k, slots_.parFrequence);
    // In number order, a last full ten takes the first column's empty corner.
    p.colonne %= ui::ColonnesGrille(numerosMax_);
    const int x = 4 + 62 * p.colonne, y = 4 + 22 * p.ligne;
    CaseNumero(k)->setGeometry(x, y, 24, 20);
    CaseCompte(k)->setGeometry(x + 24, y, 36, 20);
    CaseNumero(k)->setText(QString::number(slots_.numero[k]));
    CaseCompte(k)->setText(QString::number(slots_.compte[k]));
  }
}

void TNumeros::showEvent(QShowEvent* e) {
  GrilleN();
  slots_.parFrequence = false;
  TFenetreStat::showEvent(e);
}

void TNumeros::Trier() {
  slots_.Trier();
  GrilleN();
}

}  // namespace ryx::stats

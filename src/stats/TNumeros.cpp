#include "stats/TNumeros.hpp"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "ui/Boutons.hpp"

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

TNumeros::TNumeros(QWidget* parent) : TFenetreStat(parent, QStringLiteral("Numeros"), 335, 273, 239) {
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
  // Slot k stands in column k / 10 and row k % 10: the top left place has no box.
  for (int k = 1; k <= kMaxNumero; ++k) {
    auto* c = new QLabel(fond);
    c->setGeometry(4 + 62 * (k / 10), 4 + 22 * (k % 10), 60, 20);
    c->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c->setFont(gras);
    c->setAlignment(Qt::AlignCenter);
    cases_[static_cast<std::size_t>(k)] = c;
  }
  slots_.Init(ComptesNumeros{});
}

void TNumeros::Init(const ComptesNumeros& comptes) {
  slots_.Init(comptes);
}

void TNumeros::GrilleN() {
  for (int k = 1; k <= kMaxNumero; ++k)
    Case(k)->setText(QString::fromStdString(TexteCase(slots_.numero[k], slots_.compte[k])));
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

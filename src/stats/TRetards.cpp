/*
 * A fixed window of kLignesRetards lines, 24 pixels apart, each holding a caption, an element box
 * and a lateness box. The box pointers are kept in two arrays indexed by line, and Init writes
 * each entry's element and lateness into them as numbers.
 */
#include "stats/TRetards.hpp"

#include <QLabel>

namespace ryx::stats {

namespace {

// A bordered white box of 44 × 20 at (gauche, haut).
QLabel* Boite(QWidget* parent, int gauche, int haut) {
  auto* b = new QLabel(parent);
  b->setGeometry(gauche, haut, 44, 20);
  b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Without auto-fill the label would not paint the white Window colour set below.
  b->setAutoFillBackground(true);
  QPalette blanc = b->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  b->setPalette(blanc);
  b->setIndent(3);
  return b;
}

}  // namespace

TRetards::TRetards(QWidget* parent) : TFenetreStat(parent, QStringLiteral("Les retardataires"), 350, 215, 255) {
  for (int l = 0; l < kLignesRetards; ++l) {
    const int haut = 40 + 24 * l;
    // The labels sit on the boxes' text line.
    auto* libelle = new QLabel(QString::fromUtf8(kLibellesRetards[l]) + QStringLiteral(" :"), this);
    libelle->setGeometry(12, haut, 100, 20);
    auto* retard = new QLabel(QStringLiteral("Retard :"), this);
    retard->setGeometry(212, haut, 56, 20);
    elements_[static_cast<std::size_t>(l)] = Boite(this, 120, haut);
    retards_[static_cast<std::size_t>(l)] = Boite(this, 272, haut);
  }
  // Filled once with a default Retards so the boxes hold numbers before the first real Init.
  Init(Retards{});
}

void TRetards::Init(const Retards& r) {
  for (std::size_t l = 0; l < r.size(); ++l) {
    elements_[l]->setText(QString::number(r[l].element));
    retards_[l]->setText(QString::number(r[l].retard));
  }
}

}  // namespace ryx::stats

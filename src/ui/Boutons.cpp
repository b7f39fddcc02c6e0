/*
 * Two small factories: a flat 25 × 25 tool button with an icon and a hint, placed in a tool panel
 * row, and a push button placed at a given position and size.
 */
#include "ui/Boutons.hpp"

#include <QPushButton>
#include <QToolButton>

namespace ryx::ui {

QToolButton* BoutonOutil(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint) {
  auto* b = new QToolButton(panneau);
  b->setAutoRaise(true);
  b->setIcon(icone);
  // At y 4 in a 33-pixel panel, the 25-pixel button leaves 4 pixels above and below.
  b->setGeometry(gauche, 4, 25, 25);
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  return b;
}

QPushButton* BoutonTexte(QWidget* parent, const QString& texte, int x, int y, int largeur, int hauteur) {
  auto* b = new QPushButton(texte, parent);
  b->setGeometry(x, y, largeur, hauteur);
  // Without auto-default, Enter presses the button only when it has the focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace ryx::ui

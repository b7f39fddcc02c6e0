/*
 * A single helper that gives a dialog its title, flags and fixed size, and adds a raised 33-pixel
 * panel across its top, which it returns for the caller to put tool buttons in.
 */
#include "ui/BarreDOutils.hpp"

#include <QDialog>
#include <QFrame>

namespace ryx::ui {

QFrame* FixeAvecBarreDOutils(QDialog* fenetre, const QString& titre, int largeur, int hauteur) {
  fenetre->setWindowTitle(titre);
  // A title and a close box only, with no minimise or maximise buttons.
  fenetre->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
  fenetre->setFixedSize(largeur, hauteur);
  auto* haut = new QFrame(fenetre);
  haut->setGeometry(0, 0, largeur, 33);
  haut->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return haut;
}

}  // namespace ryx::ui

#include "stats/TFenetreStat.hpp"

#include <QFrame>
#include <QPushButton>

namespace ryx::stats {

TFenetreStat::TFenetreStat(QWidget* parent, const QString& caption, int largeur, int hauteur, int gaucheFermer)
    : QDialog(parent) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(largeur, hauteur);

  panneau_ = new QFrame(this);
  panneau_->setGeometry(0, 0, largeur, 33);
  panneau_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The panel keeps the colour of buttons in the windows whose client area is white.
  panneau_->setAutoFillBackground(true);
  boutonFermer_ = new QPushButton(QStringLiteral("Fermer"), panneau_);
  boutonFermer_->setGeometry(gaucheFermer, 4, 75, 25);
  boutonFermer_->setDefault(true);
  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ryx::stats

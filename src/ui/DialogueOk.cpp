/*
 * Builds a fixed-size dialog with "Annuler" and "OK" buttons and records in ok_ whether "OK"
 * closed it; "OK" only accepts once PeutValider allows it.
 */
#include "ui/DialogueOk.hpp"

#include <QPushButton>

namespace ryx::ui {

DialogueOk::DialogueOk(QWidget* parent, const QString& titre, int largeur, int hauteur) : QDialog(parent) {
  setWindowTitle(titre);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(largeur, hauteur);
  boutonAnnuler_ = new QPushButton(QStringLiteral("Annuler"), this);
  boutonAnnuler_->setAutoDefault(false);
  boutonOk_ = new QPushButton(QStringLiteral("OK"), this);
  boutonOk_->setDefault(true);
  connect(boutonAnnuler_, &QPushButton::clicked, this, &DialogueOk::Annule);
  connect(boutonOk_, &QPushButton::clicked, this, &DialogueOk::Valide);
}

void DialogueOk::PlaceBoutons(QPoint annuler, QPoint ok) {
  boutonAnnuler_->setGeometry(QRect(annuler, QSize(75, 25)));
  boutonOk_->setGeometry(QRect(ok, QSize(75, 25)));
}

void DialogueOk::showEvent(QShowEvent* e) {
  // Cleared at each showing, so an earlier "OK" never counts again when Escape or the close box
  // rejects without passing through Annule.
  ok_ = false;
  QDialog::showEvent(e);
}

void DialogueOk::Annule() {
  ok_ = false;
  reject();
}

void DialogueOk::Valide() {
  // A refusal leaves the dialog open and ok_ false.
  if (!PeutValider()) return;
  ok_ = true;
  accept();
}

}  // namespace ryx::ui

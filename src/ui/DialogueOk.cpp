#include "ui/DialogueOk.hpp"

#include <QPushButton>

namespace ryx::ui {

DialogueOk::DialogueOk(QWidget* parent, const QString& titre, int largeur, int hauteur) : QDialog(parent) {
  setWindowTitle(titre);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(largeur, hauteur);
  Button1 = new QPushButton(QStringLiteral("Annuler"), this);
  Button1->setAutoDefault(false);
  Button2 = new QPushButton(QStringLiteral("OK"), this);
  Button2->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &DialogueOk::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &DialogueOk::Button2Click);
}

void DialogueOk::PlaceBoutons(QPoint annuler, QPoint ok) {
  Button1->setGeometry(QRect(annuler, QSize(75, 25)));
  Button2->setGeometry(QRect(ok, QSize(75, 25)));
}

void DialogueOk::showEvent(QShowEvent* e) {
  ok_ = false;
  QDialog::showEvent(e);
}

void DialogueOk::Button1Click() {
  ok_ = false;
  reject();
}

void DialogueOk::Button2Click() {
  if (!PeutValider()) return;
  ok_ = true;
  accept();
}

}  // namespace ryx::ui

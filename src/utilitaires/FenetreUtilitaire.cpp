/*
 * Turns the dialog's show and hide events and the application's state changes into the Ouverte,
 * Activee and Desactivee hooks that subclasses override; on showing, Ouverte always runs before
 * Activee.
 */
#include "utilitaires/FenetreUtilitaire.hpp"

#include <QGuiApplication>

namespace ryx::utilitaires {

FenetreUtilitaire::FenetreUtilitaire(QWidget* parent, const QString& titre, ui::Image icone) : QDialog(parent) {
  setWindowTitle(titre);
  setWindowIcon(ui::Icone(icone));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  // Coming back from another program counts as the window becoming active again.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState etat) {
    // State changes while the window is hidden must not fire the hooks.
    if (!isVisible()) return;
    if (etat == Qt::ApplicationActive)
      Activee();
    else
      Desactivee();
  });
}

void FenetreUtilitaire::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Ouverte();
  Activee();
}

void FenetreUtilitaire::hideEvent(QHideEvent* e) {
  Desactivee();
  QDialog::hideEvent(e);
}

}  // namespace ryx::utilitaires

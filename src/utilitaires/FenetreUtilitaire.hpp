#pragma once

#include <QDialog>

#include "ui/Images.hpp"

namespace ryx::utilitaires {

/// A modal accessory window. Its "activation" runs when it is shown and each time the user
/// comes back to the program while it is open; its "deactivation" when it is hidden or the
/// user goes to another program.
class FenetreUtilitaire : public QDialog {
  Q_OBJECT
 public:
  FenetreUtilitaire(QWidget* parent, const QString& titre, ui::Image icone);
  /// What the window does each time it is opened (before it becomes active).
  virtual void Ouverte() {}
  /// What the window does when it becomes active, and when it stops being so.
  virtual void Activee() {}
  virtual void Desactivee() {}

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
};

}  // namespace ryx::utilitaires

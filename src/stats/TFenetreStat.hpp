#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

namespace ryx::stats {

/// What every statistics window shares: a fixed-size dialog with, along its top, a panel 33
/// pixels high that holds the button "Fermer".
class TFenetreStat : public QDialog {
  Q_OBJECT
 public:
  /// `largeur` × `hauteur`: the client area; `gaucheFermer`: the left of "Fermer" in the panel.
  TFenetreStat(QWidget* parent, const QString& caption, int largeur, int hauteur, int gaucheFermer);

  QPushButton* boutonFermer() const { return boutonFermer_; }

 protected:
  QFrame* panneau() const { return panneau_; }

 private:
  QFrame* panneau_;
  QPushButton* boutonFermer_;
};

}  // namespace ryx::stats

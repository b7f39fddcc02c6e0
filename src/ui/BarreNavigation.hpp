#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QDialog;
class QFrame;
class QPushButton;
class QToolButton;
class QWidget;

namespace ryx::ui {

/// A flat 25 × 25 tool button with a picture and a hint, at (gauche, 4) in a tool panel.
QToolButton* BoutonOutil(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint);

/// Makes `fenetre` a fixed dialog of `largeur` × `hauteur` titled `titre`, with only the close
/// box, and returns the 33-pixel tool panel across its top.
QFrame* FenetreOutils(QDialog* fenetre, const QString& titre, int largeur, int hauteur);

/// A 75 × 25 push button at (x, y) that Enter does not press unless it has the focus.
QPushButton* BoutonTexte(QWidget* parent, const QString& texte, int x, int y);

/// The four buttons "Premier", "Précédent", "Suivant" and "Dernier" of the windows that step
/// through rows or numbers, side by side from `gauche`, `pas` pixels apart. Each runs its
/// action; a key given for it does the same when it reaches the window (no control took it).
class BarreNavigation : public QObject {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void()> premier, precedent, suivant, dernier;
  };
  struct Touches {
    QKeySequence premier, precedent, suivant, dernier;
  };

  BarreNavigation(QWidget* panneau, int gauche, int pas, Actions actions, const Touches& touches = {});

  QToolButton* premier() const { return boutons_[0]; }
  QToolButton* precedent() const { return boutons_[1]; }
  QToolButton* suivant() const { return boutons_[2]; }
  QToolButton* dernier() const { return boutons_[3]; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::array<QToolButton*, 4> boutons_{};
  std::array<int, 4> touches_{};
};

}  // namespace ryx::ui

#pragma once

#include <QKeySequence>
#include <QObject>
#include <array>
#include <functional>

class QToolButton;
class QWidget;

namespace ryx::ui {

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

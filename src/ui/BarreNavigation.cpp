/*
 * Builds the four navigation tool buttons from a local table that pairs icon, hint, action and
 * key. It filters key presses on the whole window, so that a key no control took and that matches
 * a button's key clicks that button. Button pointers and encoded keys sit in parallel arrays
 * indexed 0 to 3: Premier, Précédent, Suivant, Dernier.
 */
#include "ui/BarreNavigation.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

#include "ui/Boutons.hpp"

namespace ryx::ui {

BarreNavigation::BarreNavigation(QWidget* panneau, int gauche, int pas, Actions actions, const Touches& touches)
    : QObject(panneau) {
  const struct {
    QStyle::StandardPixmap image;
    const char* hint;
    std::function<void()> action;
    QKeySequence touche;
  } boutons[] = {
      {QStyle::SP_MediaSkipBackward, "Premier", std::move(actions.premier), touches.premier},
      {QStyle::SP_MediaSeekBackward, "Précédent", std::move(actions.precedent), touches.precedent},
      {QStyle::SP_MediaSeekForward, "Suivant", std::move(actions.suivant), touches.suivant},
      {QStyle::SP_MediaSkipForward, "Dernier", std::move(actions.dernier), touches.dernier},
  };
  QWidget* fenetre = panneau->window();
  for (std::size_t i = 0; i < boutons_.size(); ++i) {
    const auto& b = boutons[i];
    QToolButton* bouton = BoutonOutil(panneau, gauche + static_cast<int>(i) * pas,
                                      QApplication::style()->standardIcon(b.image), QString::fromUtf8(b.hint));
    connect(bouton, &QToolButton::clicked, this, b.action);
    // Only the first key of each sequence is kept, as a combined int; an empty sequence gives 0,
    // which the filter never matches.
    touches_[i] = b.touche.isEmpty() ? 0 : b.touche[0].toCombined();
    boutons_[i] = bouton;
  }
  // The filter sits on the top-level window, which key presses reach only when no control consumed
  // them.
  fenetre->installEventFilter(this);
}

bool BarreNavigation::eventFilter(QObject* o, QEvent* e) {
  // The keys that no control of the window took reach the window, and step as the buttons do.
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Encoded the same way as touches_, so that the two compare directly.
    const int touche = QKeyCombination(k->modifiers(), Qt::Key(k->key())).toCombined();
    for (std::size_t i = 0; i < boutons_.size(); ++i)
      if (touches_[i] != 0 && touches_[i] == touche) {
        boutons_[i]->click();
        // Returning true consumes the key, so it goes no further.
        return true;
      }
  }
  return QObject::eventFilter(o, e);
}

}  // namespace ryx::ui

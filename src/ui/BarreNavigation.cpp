#include "ui/BarreNavigation.hpp"

#include <QApplication>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace ryx::ui {

QToolButton* BoutonOutil(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint) {
  auto* b = new QToolButton(panneau);
  b->setAutoRaise(true);
  b->setIcon(icone);
  b->setGeometry(gauche, 4, 25, 25);
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  return b;
}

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
    if (!b.touche.isEmpty()) {
      auto* raccourci = new QShortcut(b.touche, fenetre);
      connect(raccourci, &QShortcut::activated, bouton, &QToolButton::click);
    }
    boutons_[i] = bouton;
  }
}

}  // namespace ryx::ui

#pragma once

#include <QIcon>
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace ryx::ui {

/// A flat 25 × 25 tool button with a picture and a hint, at (gauche, 4) in a tool panel.
QToolButton* BoutonOutil(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint);

/// A 75 × 25 push button at (x, y) that Enter does not press unless it has the focus.
QPushButton* BoutonTexte(QWidget* parent, const QString& texte, int x, int y);

}  // namespace ryx::ui

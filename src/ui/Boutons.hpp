#pragma once

#include <QIcon>
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace ryx::ui {

/// A flat 25 × 25 tool button with a picture and a hint, at (gauche, 4) in a tool panel.
QToolButton* BoutonOutil(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint);

/// A push button at (x, y), 75 × 25 unless told otherwise, that Enter does not press unless it
/// has the focus.
QPushButton* BoutonTexte(QWidget* parent, const QString& texte, int x, int y, int largeur = 75, int hauteur = 25);

}  // namespace ryx::ui

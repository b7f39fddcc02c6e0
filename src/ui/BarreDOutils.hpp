#pragma once

#include <QString>

class QDialog;
class QFrame;

namespace ryx::ui {

/// Makes `fenetre` a fixed dialog of `largeur` × `hauteur` titled `titre`, with only the close
/// box, and returns the 33-pixel tool panel across its top.
QFrame* FixeAvecBarreDOutils(QDialog* fenetre, const QString& titre, int largeur, int hauteur);

}  // namespace ryx::ui

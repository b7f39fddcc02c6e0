#pragma once

#include <QColor>

class QWidget;

namespace ryx::ui {

/// A plain background colour for a widget, and the colour of its text when one is given.
void Fond(QWidget* w, const QColor& couleur, const QColor& texte = QColor());

}  // namespace ryx::ui

/*
 * Paints a widget's window and base roles in one colour, and its text roles only when a valid text
 * colour is given.
 */
#include "ui/Fond.hpp"

#include <QPalette>
#include <QWidget>

namespace ryx::ui {

void Fond(QWidget* w, const QColor& couleur, const QColor& texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleur);
  p.setColor(QPalette::Base, couleur);
  if (texte.isValid()) {
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Text, texte);
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace ryx::ui

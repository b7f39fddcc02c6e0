/*
 * Takes the widget's own font and changes only its family (when given), pixel height and weight.
 */
#include "ui/Police.hpp"

#include <QWidget>

namespace ryx::ui {

QFont Police(const QWidget* w, int pixels, bool gras, const QString& famille) {
  QFont f = w->font();
  if (!famille.isEmpty()) f.setFamily(famille);
  f.setPixelSize(pixels);
  f.setBold(gras);
  return f;
}

}  // namespace ryx::ui

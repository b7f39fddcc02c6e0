#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ryx::ui {

/// The font of a window or a control, at a height in pixels.
QFont Police(const QWidget* w, int pixels, bool gras = false, const QString& famille = {});

}  // namespace ryx::ui

#pragma once

#include <QWidget>

namespace ryx::app {

/// The window shown while the program starts: its picture, name and version on yellow.
class TSplash : public QWidget {
  Q_OBJECT
 public:
  TSplash();
};

}  // namespace ryx::app

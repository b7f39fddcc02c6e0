#pragma once

#include <QDialog>

namespace ryx::app {

/// "A propos": the program's name, version and purpose.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace ryx::app

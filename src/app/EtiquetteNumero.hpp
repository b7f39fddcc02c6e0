#pragma once

#include <QLabel>

namespace ryx::app {

/// One number of the selection window: a bordered 20 × 20 label, bold red, white or blue
/// behind it; a click, or the space bar when it has the focus, toggles the number.
class EtiquetteNumero : public QLabel {
  Q_OBJECT
 public:
  EtiquetteNumero(int numero, QWidget* parent);

  int numero() const { return numero_; }
  bool choisi() const { return choisi_; }
  void setChoisi(bool choisi);

 signals:
  void clicked(int numero);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int numero_;
  bool choisi_ = true;
};

}  // namespace ryx::app

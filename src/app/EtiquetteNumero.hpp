#pragma once

#include <QLabel>

namespace ryx::app {

/// One number of the selection window: a bordered 20 × 20 label, bold, deep red on white or
/// white on blue when chosen; a click, or the space bar when it has the focus, toggles the
/// number. Tab and the arrow keys go from number to number; the one with the focus is framed.
class EtiquetteNumero : public QLabel {
  Q_OBJECT
 public:
  EtiquetteNumero(int numero, QWidget* parent);

  int numero() const { return numero_; }
  /// The game's numbers go from 1 to `numerosMax`: the arrows move within their grid.
  void setNumerosMax(int numerosMax) { numerosMax_ = numerosMax; }
  bool choisi() const { return choisi_; }
  void setChoisi(bool choisi);

 signals:
  void clicked(int numero);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  /// The label of another number of the same grid, or nothing.
  EtiquetteNumero* Voisine(int numero) const;

  int numero_;
  int numerosMax_ = 0;
  bool choisi_ = true;
};

}  // namespace ryx::app

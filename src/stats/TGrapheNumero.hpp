#pragma once

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"
#include "stats/TFenetreGraphe.hpp"

class QToolButton;

namespace ryx::stats {

/// The windows that draw a graph of one number over the last draws (the portrait, the
/// deviations): white, with the navigation bar (Page Up and Page Down too) to step through the numbers 1 to 49.
class TGrapheNumero : public TFenetreGraphe {
  Q_OBJECT
 public:
  TGrapheNumero(QWidget* parent, const QString& caption);

  /// Opens on number 1 of the history `table` read with `reglages`; both must outlive the
  /// window's showing.
  void Init(const Tirages& table, const Reglages& reglages);

  int numero() const { return numero_; }

  void SpeedButton1Click() { Va(1); }            // "Premier"
  void SpeedButton2Click() { Va(numero_ - 1); }  // "Précédent"
  void SpeedButton3Click() { Va(numero_ + 1); }  // "Suivant"
  void SpeedButton4Click() { Va(kMaxNumero); }   // "Dernier"

  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;

 protected:
  /// Computes the figures of number x on the history.
  virtual void Calcule(const Tirages& table, const Reglages& reglages, int x) = 0;

 private:
  /// To number x, kept within 1..49, drawn again at once.
  void Va(int x);

  const Tirages* table_ = nullptr;
  const Reglages* reglages_ = nullptr;
  int numero_ = 1;
};

}  // namespace ryx::stats

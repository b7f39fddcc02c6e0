#pragma once

#include <array>

#include "core/stats/Numeros.hpp"
#include "stats/TFenetreStat.hpp"

class QLabel;
class QToolButton;

namespace ryx::stats {

/// "Numeros": the outputs of each number in 49 boxes laid out by tens (columns) and final
/// digits (rows), sorted by number or by frequency with "Trier".
class TNumeros : public TFenetreStat {
  Q_OBJECT
 public:
  explicit TNumeros(QWidget* parent = nullptr);

  /// Every slot in number order from the counts, indexed by number.
  void Init(const ComptesNumeros& comptes);
  /// Writes the 49 boxes from the slots.
  void GrilleN();

  /// The box of slot k (1..49).
  QLabel* Case(int k) const { return cases_[static_cast<std::size_t>(k)]; }
  bool parFrequence() const { return slots_.parFrequence; }

  QToolButton* boutonTrier() const { return boutonTrier_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  /// "Trier": from number order to frequency order and back.
  void Trier();

  QToolButton* boutonTrier_;
  CasesNumeros slots_;
  std::array<QLabel*, kMaxNumero + 1> cases_{};
};

}  // namespace ryx::stats

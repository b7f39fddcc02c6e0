#pragma once

#include <array>

#include "core/Formule.hpp"
#include "core/stats/Numeros.hpp"
#include "stats/TFenetreStat.hpp"

class QLabel;
class QToolButton;

namespace ryx::stats {

/// "Numéros": the outputs of each number of the game in a box (49, 50 or 40 of them), each a cell for the number and a
/// cell for its count, laid out by tens (columns) and final digits (rows), or by rank from the first row once sorted by
/// frequency with "Trier".
class TNumeros : public TFenetreStat {
  Q_OBJECT
 public:
  explicit TNumeros(QWidget* parent = nullptr);

  /// The game's numbers go from 1 to its `numerosMax`: as many boxes are shown.
  void ChoisitFormule(Formule f);
  /// Every slot in number order from the counts, indexed by number.
  void Init(const ComptesNumeros& comptes);
  /// Writes the game's boxes from the slots.
  void GrilleN();

  /// The two cells of the box of slot k (1..49): the number, and its count.
  QLabel* CaseNumero(int k) const { return numeros_[static_cast<std::size_t>(k)]; }
  QLabel* CaseCompte(int k) const { return comptes_[static_cast<std::size_t>(k)]; }
  bool parFrequence() const { return slots_.parFrequence; }

  QToolButton* boutonTrier() const { return boutonTrier_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  /// "Trier": from number order to frequency order and back.
  void Trier();

  QToolButton* boutonTrier_;
  CasesNumeros slots_;
  std::array<QLabel*, kMaxNumero + 1> numeros_{}, comptes_{};
  /// The boxes shown: those of the numbers 1 to this.
  int numerosMax_;
};

}  // namespace ryx::stats

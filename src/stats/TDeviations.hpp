#pragma once

#include "core/stats/Deviations.hpp"
#include "stats/TGrapheNumero.hpp"

namespace ryx::stats {

/// "Déviations d'un numéro": how far the cumulative outputs of one number stand above or below
/// its share of the draws, at each of the last 60 draws, as bars around a zero axis.
class TDeviations : public TGrapheNumero {
  Q_OBJECT
 public:
  explicit TDeviations(QWidget* parent = nullptr);

  const Deviation& deviation() const { return deviation_; }
  void Dessine(Canvas& c) const override;

 protected:
  void Calcule(const Tirages& table, const Reglages& reglages, int x) override;

 private:
  Deviation deviation_;
};

}  // namespace ryx::stats

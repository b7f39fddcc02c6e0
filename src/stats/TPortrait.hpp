#pragma once

#include "core/stats/Portrait.hpp"
#include "stats/TGrapheNumero.hpp"

namespace ryx::stats {

/// "Portrait d'un numéro": the cumulative outputs of one number over the last 60 draws as bars,
/// with its totals, its gap, and its longest run and longest absence over the whole history.
class TPortrait : public TGrapheNumero {
  Q_OBJECT
 public:
  explicit TPortrait(QWidget* parent = nullptr);

  const Portrait& portrait() const { return portrait_; }
  void Dessine(Canvas& c) const override;

 protected:
  void Calcule(const Tirages& table, const Reglages& reglages, int x) override;

 private:
  Portrait portrait_;
};

}  // namespace ryx::stats

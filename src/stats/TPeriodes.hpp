#pragma once

#include "core/stats/Periodes.hpp"
#include "stats/TFenetreGraphe.hpp"

namespace ryx::stats {

/// "Sorties par périodes": every number written in the column of its outputs over the last
/// period, the numbers of one count stacked upward. The caption gives the ranks of the period.
class TPeriodes : public TFenetreGraphe {
  Q_OBJECT
 public:
  explicit TPeriodes(QWidget* parent = nullptr);

  /// The counts of the period, and its ranks in the caption.
  void Init(const Periodes& p);

  const Periodes& periodes() const { return periodes_; }
  /// Axes, then the distribution.
  void Dessine(Canvas& c) const override;

 private:
  Periodes periodes_;
};

}  // namespace ryx::stats

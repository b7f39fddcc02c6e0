#pragma once

#include "core/stats/Groupes.hpp"
#include "stats/TFenetreGrille.hpp"

namespace ryx::stats {

/// "Groupes": for four ways of halving the numbers, how many draws split 6 - 0, 5 - 1, ... 0 - 6
/// between the two halves, and the totals.
class TGroupes : public TFenetreGrille {
  Q_OBJECT
 public:
  explicit TGroupes(QWidget* parent = nullptr);

  /// The seven rows of counts, then the totals.
  void Init(const Groupes& g);

 private:
  /// Row `index` (0..6, 7 for the totals) of counts, in grid row index + 2.
  void Remplit(int index, const std::array<int, 4>& comptes);
};

}  // namespace ryx::stats

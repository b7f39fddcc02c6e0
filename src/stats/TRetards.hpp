#pragma once

#include <array>

#include "core/stats/Retards.hpp"
#include "stats/TFenetreStat.hpp"

class QLabel;

namespace ryx::stats {

/// "Les retardataires": for the numbers, the tens, the finals, and the tens and finals drawn
/// two or three times in one draw, the one that has waited longest, and for how many draws.
class TRetards : public TFenetreStat {
  Q_OBJECT
 public:
  explicit TRetards(QWidget* parent = nullptr);

  /// Each line's element and its lateness.
  void Init(const Retards& r);

  /// The boxes of line `ligne`: the element, then its lateness.
  QLabel* Element(int ligne) const { return elements_[static_cast<std::size_t>(ligne)]; }
  QLabel* Retard(int ligne) const { return retards_[static_cast<std::size_t>(ligne)]; }

 private:
  std::array<QLabel*, kLignesRetards> elements_{}, retards_{};
};

}  // namespace ryx::stats

/*
 * Shows number presences grouped by tens in a 345 by 188 window, five groups, using the kColonne
 * layout.
 */
#pragma once

#include "stats/TPresences.hpp"

namespace ryx::stats {

/// "Les dizaines": groups 1-9, 10-19, ..., 40-49.
class TDizaines : public TPresences {
  Q_OBJECT
 public:
  explicit TDizaines(QWidget* parent = nullptr)
      : TPresences(parent, QStringLiteral("Les dizaines"), 345, 188, 5, kColonne, {QStringLiteral("dizaine"), 10, 0}) {}
};

}  // namespace ryx::stats

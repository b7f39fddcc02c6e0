#pragma once

#include "stats/TPresences.hpp"

namespace ryx::stats {

/// "Les finales": groups by final digit 0..9.
class TFinales : public TPresences {
  Q_OBJECT
 public:
  explicit TFinales(QWidget* parent = nullptr)
      : TPresences(parent, QStringLiteral("Les finales"), 345, 314, 10, kColonne, {QString(), 0, 0}) {}
};

}  // namespace ryx::stats

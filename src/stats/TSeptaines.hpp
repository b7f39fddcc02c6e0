#pragma once

#include "stats/TPresences.hpp"

namespace ryx::stats {

/// "Les septaines": groups 1-7, 8-14, ..., 43-49, whose labels want a wider first column.
class TSeptaines : public TPresences {
  Q_OBJECT
 public:
  explicit TSeptaines(QWidget* parent = nullptr)
      : TPresences(parent, QStringLiteral("Les septaines"), 360, 238, 7, 101, {QStringLiteral("septaine"), 7, 1}) {}
};

}  // namespace ryx::stats

#pragma once

#include "core/canvas.hpp"
#include "stats/TFenetreStat.hpp"

namespace ryx::stats {

/// A statistics window that draws its graph on its white client area, below the top panel.
/// The drawing is the core's, painted through the canvas on every paint.
class TFenetreGraphe : public TFenetreStat {
  Q_OBJECT
 public:
  using TFenetreStat::TFenetreStat;

  /// The whole graph, as the window paints it.
  virtual void Dessine(Canvas& c) const = 0;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace ryx::stats

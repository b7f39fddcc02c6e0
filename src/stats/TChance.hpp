#pragma once

#include "core/stats/Chance.hpp"
#include "stats/TFenetreGrille.hpp"

namespace ryx::stats {

/// "N° Chance" (5/49): for each chance number 1 to 10, its outputs in the whole history and the
/// draws since its last output.
class TChance : public TFenetreGrille {
  Q_OBJECT
 public:
  explicit TChance(QWidget* parent = nullptr);

  void Init(const Chances& c);

 private:
  class Graphe;
  Graphe* graphe_;
};

}  // namespace ryx::stats

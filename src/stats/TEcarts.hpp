#pragma once

#include "core/stats/Ecarts.hpp"
#include "stats/TFenetreGrille.hpp"

namespace ryx::stats {

/// The gaps: row r lists the numbers last out r draws before the latest one, for r = 0 to 49.
/// The caption names the latest draw and its date.
class TEcarts : public TFenetreGrille {
  Q_OBJECT
 public:
  explicit TEcarts(QWidget* parent = nullptr);

  /// The caption, the gaps in the first column and the numbers of each row, empty cells blank.
  void Init(const Ecarts& e);
};

}  // namespace ryx::stats

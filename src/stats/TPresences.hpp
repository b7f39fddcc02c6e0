#pragma once

#include "core/stats/Presences.hpp"
#include "stats/TFenetreGrille.hpp"

namespace ryx::stats {

/// The windows of the tens, the sevens and the final digits: for each group, the draws it was
/// present in, absent from, and since how many draws it is out, in a grid whose first row holds
/// the headers and first column the groups.
class TPresences : public TFenetreGrille {
  Q_OBJECT
 public:
  /// `groupes`: the rows below the headers; `premiereColonne`: the width of the groups' column.
  TPresences(QWidget* parent, const QString& caption, int largeur, int hauteur, int groupes, int premiereColonne);

  /// The corner text, the groups' labels, the headers, and the three values of each group.
  void Init(const Presences& p);

  /// The default width of a column, grid line included.
  static constexpr int kColonne = 85;
};

}  // namespace ryx::stats

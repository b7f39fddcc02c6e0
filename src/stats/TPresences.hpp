#pragma once

#include "core/Formule.hpp"
#include "core/stats/Presences.hpp"
#include "stats/TFenetreGrille.hpp"

class QLabel;

namespace ryx::stats {

/// The windows of the tens, the sevens and the final digits: for each group, the draws it was
/// present in, absent from, and since how many draws it is out, in a grid whose first row holds
/// the headers and first column the groups. A last group the game's pool does not fill (50 alone
/// under EuroMillions) is said in a note under the grid.
class TPresences : public TFenetreGrille {
  Q_OBJECT
 public:
  /// How the window names its groups and where each begins: group g holds `pas` numbers from
  /// pas × g + `decalage` on (the tens from 10 g, the sevens from 7 g + 1); `pas` 0 for groups
  /// that are never short (the final digits).
  struct Groupe {
    QString nom;  // "dizaine", in a sentence
    int pas = 0, decalage = 0;
  };
  /// `groupes`: the rows below the headers under the Lotos, in `hauteur`; `premiereColonne`:
  /// the width of the groups' column.
  TPresences(QWidget* parent, const QString& caption, int largeur, int hauteur, int groupes, int premiereColonne,
             Groupe groupe);

  /// The corner text, the groups' labels, the headers, and the three values of each group; the
  /// window fits the groups.
  void Init(const Presences& p);
  /// The same over the pool of `r`, with the note of a short last group.
  void Init(const Presences& p, const Regles& r);

  /// The note under the grid ("" when every group is full).
  QString Note() const;

  /// The default width of a column, grid line included.
  static constexpr int kColonne = 85;

 private:
  void Ajuste(int groupes, const QString& note);

  int hauteur_, groupes_;
  Groupe groupe_;
  QLabel* note_;
};

}  // namespace ryx::stats

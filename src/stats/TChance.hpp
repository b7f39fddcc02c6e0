#pragma once

#include "core/Formule.hpp"
#include "core/stats/Chance.hpp"
#include "stats/TFenetreGrille.hpp"

class QLabel;

namespace ryx::stats {

/// The second pool's window: for each value of the game's second pool (N° Chance 1 to 10 under
/// 5/49, stars 1 to 12 under EuroMillions, dream number 1 to 5 under EuroDreams), its outputs
/// and the draws since its last output over the current era, the bars of the outputs beside.
/// A game whose pool changed its range says the era counted in the top panel.
class TChance : public TFenetreGrille {
  Q_OBJECT
 public:
  explicit TChance(QWidget* parent = nullptr);

  /// The N° Chance of a 5/49 history.
  void Init(const Chances& c);
  /// The second pool of the game `r` over the era `s` was computed on.
  void Init(const Seconds& s, const Regles& r);

  /// The era's text in the top panel ("" when the game has one era).
  QString Ere() const;

 private:
  /// Shows the values 1..`valeurs` with their outputs and gaps, the window fitting them.
  void Remplit(const int* sorties, const int* ecarts, int valeurs);
  /// The caption and the values' header, and the era's text.
  void Nomme(const QString& nom, const QString& ere);

  class Graphe;
  Graphe* graphe_;
  QLabel* ere_;
};

}  // namespace ryx::stats

#pragma once

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"
#include "stats/TFenetreGraphe.hpp"

class QLabel;

namespace ryx::ui {
class BarreNavigation;
}

namespace ryx::stats {

/// The windows that draw a graph of one number over the last draws (the portrait, the
/// deviations): white, with the navigation bar (Page Up and Page Down too) to step through the game's numbers,
/// and under the graph one line on the number's current delay and how often chance gives it.
class TGrapheNumero : public TFenetreGraphe {
  Q_OBJECT
 public:
  TGrapheNumero(QWidget* parent, const QString& caption);

  /// Opens on number 1 of the history `table` read with `reglages`; both must outlive the
  /// window's showing.
  void Init(const Tirages& table, const Reglages& reglages);

  int numero() const { return numero_; }

  /// The steps of the navigation bar ("Premier", "Précédent", "Suivant", "Dernier").
  void Premier() { Va(1); }
  void Precedent() { Va(numero_ - 1); }
  void Suivant() { Va(numero_ + 1); }
  void Dernier() { Va(NumeroMax()); }

  ui::BarreNavigation* navigation() const { return navigation_; }
  /// The line under the graph: "Retard de 23 tirages : arrive par hasard à 1 numéro sur 3".
  QLabel* ligneRetard() const { return ligneRetard_; }

 protected:
  /// Computes the figures of number x on the history.
  virtual void Calcule(const Tirages& table, const Reglages& reglages, int x) = 0;

 private:
  /// To number x, kept within the game's numbers, drawn again at once.
  void Va(int x);
  /// The last number of the game of the history shown (49, 50, 40), within what the statistics
  /// count.
  int NumeroMax() const;

  ui::BarreNavigation* navigation_;
  QLabel* ligneRetard_;
  const Tirages* table_ = nullptr;
  const Reglages* reglages_ = nullptr;
  int numero_ = 1;
};

}  // namespace ryx::stats

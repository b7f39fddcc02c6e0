#pragma once

#include <QDialog>
#include <vector>

#include "core/Argent.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/SurHistorique.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace ryx::ui {
class BarreNavigation;
class ModeleLignes;
}  // namespace ryx::ui

namespace ryx::games {

/// "Grilles gagnantes": first the list of draws to pick one from (by a double click or Enter),
/// opened on the latest draw, then the list of the grids of the game that win against it, which
/// says so when there is none, with the draw's date under it; under 5/49 each grid's gain and
/// what the game won at that draw, from the draw's prize table.
class TGagnants : public QDialog {
  Q_OBJECT
 public:
  explicit TGagnants(QWidget* parent = nullptr);
  ~TGagnants() override;

  /// The draws list: one row per draw of `table` (of formula `f`), which must outlive the showing.
  void InitTirages(const Tirages& table, Formule f = Formule::Loto649);
  /// The chosen draw's slot when a double click on a draw closed the window, otherwise -1.
  int Result() const { return choix_; }
  /// The winners list against a draw.
  void InitGagnants(const EnteteGagnants& entete, std::vector<LigneGagnante> lignes);
  /// Under the winners list: "Tirage du 03/08/2026.", and under 5/49 what the game won.
  QLabel* bilan() const { return bilan_; }

  QTableView* grille() const { return tableau_; }
  int ligneCourante() const;
  QPushButton* boutonFermer() const { return boutonFermer_; }
  /// "Aucune grille gagnante", over the winners list when it is empty.
  QLabel* messageAucune() const { return messageAucune_; }
  /// "Sur l'historique".
  QPushButton* boutonHistorique() const { return boutonHistorique_; }
  /// First, previous, next and last row.
  ui::BarreNavigation* navigation() const { return navigation_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 signals:
  /// "Sur l'historique": the caller shows the game against every draw.
  void historique();

 private:
  int Entrees() const;
  /// The columns' widths for the list shown, under the formula shown.
  void Largeurs();
  void Va(int ligne);
  void Choisit(const QModelIndex& i);

  enum class Liste { Tirages, Gagnants };
  Liste liste_ = Liste::Tirages;
  const Tirages* tirages_ = nullptr;
  Formule formule_ = Formule::Loto649;
  EnteteGagnants entete_;
  std::vector<LigneGagnante> lignes_;
  int choix_ = -1;
  ui::ModeleLignes* modele_;
  QTableView* tableau_;
  ui::BarreNavigation* navigation_;
  QPushButton *boutonFermer_, *boutonHistorique_;
  QLabel* messageAucune_;
  QLabel* bilan_;
  QFrame* haut_;
};

}  // namespace ryx::games

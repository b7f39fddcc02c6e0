#pragma once

#include <QDialog>
#include <array>

#include "core/games/EditeurJeux.hpp"

class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace ryx::ui {
class BarreNavigation;
class ChampDate;
class ModeleLignes;
}  // namespace ryx::ui

namespace ryx::games {

/// "Jeux": the game editor. The list shows the grids of the game, the date field holds the
/// game's date and the six number fields change the current grid or add one; closing the
/// window hands the list back to the game.
class TJeux : public QDialog {
  Q_OBJECT
 public:
  explicit TJeux(QWidget* parent = nullptr);
  ~TJeux() override;

  EditeurJeux& editeur() { return editeur_; }
  /// Empties the list, then shows the grids of the game; the date field gets the game's date.
  void Remplit(const TableJeu& jeu);
  /// Copies the list back into the game, every grid with the date of the date field.
  void Relit(TableJeu& jeu);

  QTableView* grille() const { return grille_; }
  ui::ChampDate* champDate() const { return champDate_; }
  QSpinBox* champ(int i) const { return numeros_[static_cast<std::size_t>(i)]; }
  QPushButton* boutonFermer() const { return boutonFermer_; }
  QPushButton* boutonAjouter() const { return boutonAjouter_; }
  QPushButton* boutonSupprimer() const { return boutonSupprimer_; }
  QPushButton* boutonValider() const { return boutonValider_; }
  /// First, previous, next and last row.
  ui::BarreNavigation* navigation() const { return navigation_; }

 public slots:
  /// The window closes only with a real date in the date field: every grid gets it.
  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AfficheLigne(int ligne);
  void Ajouter();
  void Supprimer();
  void Valider();
  void Va(int ligne);
  void MetChamps(const Grille& g);

  EditeurJeux editeur_;
  ui::ModeleLignes* modele_;
  ui::BarreNavigation* navigation_;
  QPushButton *boutonFermer_, *boutonAjouter_, *boutonSupprimer_, *boutonValider_;
  QTableView* grille_;
  ui::ChampDate* champDate_;
  std::array<QSpinBox*, 6> numeros_{};
  bool deplacement_ = false;
};

}  // namespace ryx::games

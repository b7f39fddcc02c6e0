#pragma once

#include <QDialog>
#include <array>

#include "core/draws/EditeurTirages.hpp"

class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace ryx::ui {
class BarreNavigation;
class ChampDate;
class ModeleLignes;
}  // namespace ryx::ui

namespace ryx::draws {

/// "Tirages": the draws editor. The grid shows the draw table; the fields below the tool bar
/// change the selected draw or add one; closing the window hands the grid back to the table.
class TTirages : public QDialog {
  Q_OBJECT
 public:
  explicit TTirages(QWidget* parent = nullptr);
  ~TTirages() override;

  EditeurTirages& editeur() { return editeur_; }
  /// Refills the grid from the table (every opening starts so).
  void Remplit(const Tirages& table);
  /// Copies the grid back into the table.
  void Relit(Tirages& table) const;

  QTableView* grille() const { return grille_; }
  ui::ChampDate* champDate() const { return champDate_; }
  QSpinBox* champ(int i) const { return numeros_[static_cast<std::size_t>(i)]; }
  QPushButton* boutonFermer() const { return boutonFermer_; }
  QPushButton* boutonAjouter() const { return boutonAjouter_; }
  QPushButton* boutonSupprimer() const { return boutonSupprimer_; }
  QPushButton* boutonValider() const { return boutonValider_; }
  /// First, previous, next and last row.
  ui::BarreNavigation* navigation() const { return navigation_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AfficheLigne(int ligne);
  void Ajouter();
  void Supprimer();
  void Valider();
  void Va(int ligne);
  void MetChamps(const EditeurTirages::Champs& c);
  EditeurTirages::Champs LitChamps() const;

  EditeurTirages editeur_;
  ui::ModeleLignes* modele_;
  ui::BarreNavigation* navigation_;
  QPushButton *boutonFermer_, *boutonAjouter_, *boutonSupprimer_, *boutonValider_;
  QTableView* grille_;
  ui::ChampDate* champDate_;
  std::array<QSpinBox*, 7> numeros_{};
  bool deplacement_ = false;
};

}  // namespace ryx::draws

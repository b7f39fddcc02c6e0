#pragma once

#include <QDialog>
#include <array>

#include "core/games/EditeurJeux.hpp"

class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace ryx::ui {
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

  QTableView* grille() const { return StringGrid1; }
  ui::ChampDate* champDate() const { return DateTimePicker1; }
  QSpinBox* champ(int i) const { return numeros_[static_cast<std::size_t>(i)]; }
  QPushButton *Button1, *Button2, *Button3, *Button4;  // "Fermer", "Ajouter", "Supprimer", "Valider"
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;

 public slots:
  /// The window closes only with a real date in the date field: every grid gets it.
  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void StringGrid1Click(int ligne);
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Va(int ligne);
  void MetChamps(const Grille& g);

  EditeurJeux editeur_;
  ui::ModeleLignes* modele_;
  QTableView* StringGrid1;
  ui::ChampDate* DateTimePicker1;
  std::array<QSpinBox*, 6> numeros_{};
  bool deplacement_ = false;
};

}  // namespace ryx::games

#pragma once

#include <QDialog>
#include <array>

#include "core/draws/EditeurTirages.hpp"

class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace ryx::ui {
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

  QTableView* grille() const { return StringGrid1; }
  ui::ChampDate* champDate() const { return DateTimePicker1; }
  QSpinBox* champ(int i) const { return numeros_[static_cast<std::size_t>(i)]; }
  QPushButton *Button1, *Button2, *Button3, *Button4;  // "Fermer", "Ajouter", "Supprimer", "Valider"
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;  // first, previous, next, last

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void StringGrid1Click(int ligne);
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Va(int ligne);
  void MetChamps(const EditeurTirages::Champs& c);
  EditeurTirages::Champs LitChamps() const;

  EditeurTirages editeur_;
  ui::ModeleLignes* modele_;
  QTableView* StringGrid1;
  ui::ChampDate* DateTimePicker1;
  std::array<QSpinBox*, 7> numeros_{};
  bool deplacement_ = false;
};

}  // namespace ryx::draws

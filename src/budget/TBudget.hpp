#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "core/budget/Journal.hpp"

class QHeaderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace ryx::ui {
class ChampDate;
}

namespace ryx::budget {

class ModeleBudget;

/// "Gestion du budget": one month of the journal at a time. Lines are typed in the row of
/// fields and entered with Enter in an amount field; a double-click brings a line back for
/// correction. The month is read from the journal's lines each time the window becomes active
/// and written back each time it stops being so.
class TBudget : public QDialog {
  Q_OBJECT
 public:
  TBudget(Journal& journal, QWidget* parent = nullptr);

  Journal& journal() { return journal_; }
  /// Prints the displayed month (the current one when the window was never shown).
  void Imprimer();

  ui::ChampDate* champDate() const { return MaskEdit1; }
  QLineEdit* champDescription() const { return Edit1; }
  QLineEdit* champDepense() const { return Edit2; }
  QLineEdit* champRecette() const { return Edit3; }
  QLineEdit* totalDepenses() const { return Edit4; }
  QLineEdit* totalRecettes() const { return Edit5; }
  QTableView* grille() const { return StringGrid1; }
  QLabel* bandeau() const { return Panel1; }
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;  // previous, next month, delete a line
  QPushButton *Button1, *BoutonImprimer;                    // "Fermer", "Imprimer"
  std::array<QPushButton*, 12> boutonsMois{};

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void LitMois();
  void EcritMois();
  void Affiche();
  void Total();
  void Raz();
  void Entrer();
  void StringGrid1DblClick(int ligne);
  void Supprimer();
  /// Runs a change of month, then shows the new one.
  void ChangeMois(const std::function<void()>& change);
  int Mesure(std::string_view texte) const;
  QString Rset(const std::string& texte, int largeur) const;

  Journal& journal_;
  ModeleBudget* modele_;
  QLabel* Panel1;
  QHeaderView* HeaderControl1;
  ui::ChampDate* MaskEdit1;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QTableView* StringGrid1;
  /// The window lost the focus to a message box of its own: coming back is no re-activation.
  bool messagePropre_ = false;
  /// The month was read on showing: the activation that follows reads it no more.
  bool luALAffichage_ = false;
};

}  // namespace ryx::budget

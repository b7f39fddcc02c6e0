#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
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
  /// The data folder the journal is saved into after every validated change (entered,
  /// corrected or deleted line), through the safe save; none: changes wait for the close.
  void setDossier(std::filesystem::path dossier) { dossier_ = std::move(dossier); }
  /// Saves the journal into the data folder now; says what failed, and false then.
  bool Enregistre();
  /// The width of a text in the window's font, to pad the amounts of a line entered from outside.
  int Mesure(std::string_view texte) const;
  /// Prints the displayed month (the current one when the window was never shown).
  void Imprimer();

  ui::ChampDate* champDate() const { return champDate_; }
  QLineEdit* champDescription() const { return champDescription_; }
  QLineEdit* champDepense() const { return champDepense_; }
  QLineEdit* champRecette() const { return champRecette_; }
  QLineEdit* totalDepenses() const { return totalDepenses_; }
  QLineEdit* totalRecettes() const { return totalRecettes_; }
  QTableView* tableau() const { return tableau_; }
  QLabel* bandeau() const { return bandeau_; }
  QToolButton* boutonMoisPrecedent() const { return boutonMoisPrecedent_; }
  QToolButton* boutonMoisSuivant() const { return boutonMoisSuivant_; }
  /// Deletes the selected line.
  QToolButton* boutonSupprimer() const { return boutonSupprimer_; }
  QPushButton* boutonFermer() const { return boutonFermer_; }
  QPushButton* boutonImprimer() const { return boutonImprimer_; }
  /// The month buttons, January (0) to December (11).
  QPushButton* boutonMois(int mois) const { return boutonsMois_[static_cast<std::size_t>(mois)]; }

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
  /// Says why the journal cannot be changed, and true then.
  bool Refuse();
  void CorrigeLigne(int ligne);
  void Supprimer();
  /// Runs a change of month, then shows the new one.
  void ChangeMois(const std::function<void()>& change);
  QString Rset(const std::string& texte, int largeur) const;

  Journal& journal_;
  std::filesystem::path dossier_;
  ModeleBudget* modele_;
  QLabel* bandeau_;
  QHeaderView* entetes_;
  ui::ChampDate* champDate_;
  QLineEdit *champDescription_, *champDepense_, *champRecette_, *totalDepenses_, *totalRecettes_;
  QTableView* tableau_;
  QToolButton *boutonMoisPrecedent_, *boutonMoisSuivant_, *boutonSupprimer_;
  QPushButton *boutonFermer_, *boutonImprimer_;
  std::array<QPushButton*, 12> boutonsMois_{};
  /// The window lost the focus to a message box of its own: coming back is no re-activation.
  bool messagePropre_ = false;
  /// The month was read on showing: the activation that follows reads it no more.
  bool luALAffichage_ = false;
};

}  // namespace ryx::budget

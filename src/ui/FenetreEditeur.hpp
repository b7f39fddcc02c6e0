#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "core/EditeurLignes.hpp"
#include "ui/ChampDate.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace ryx::ui {

class BarreNavigation;
class ModeleLignes;

/// The window of the draws and game editors: a tool bar (the navigation, the number of lines
/// and "Fermer"), a frame of fields (a date and numbers), "Ajouter", "Supprimer", "Valider" and
/// the list, whose rows come from a core list of lines. The window moves through the list,
/// shows how many lines it holds, asks before deleting one (the safe answer first) and
/// highlights the line each validation writes; what a line holds and how the fields read it
/// belong to the editor built on it.
class FenetreEditeur : public QDialog {
  Q_OBJECT
 public:
  /// A number field: its label, and where the label and the field stand in the frame. Any two
  /// digits are typed: the validation says what is outside the bounds, rather than the field
  /// dropping a digit that would go past them.
  struct Numero {
    QString nom;
    QPoint etiquette;
    QPoint champ;
  };
  /// What Enter does in a field.
  enum class Entree {
    Valide,   // validates the line
    Verifie,  // checks the date only
  };
  struct Disposition {
    QString titre;
    QSize client;
    int xFermer = 0;
    QRect groupe;
    QPoint etiquetteDate;
    QRect date;
    OptionsDate optionsDate;
    std::vector<Numero> numeros;
    /// The date field comes first in the tab order (a draw's own date) or after the numbers
    /// (the date of the whole game).
    bool dateEnTete = true;
    Entree entreeDate = Entree::Valide;
    Entree entreeNumero = Entree::Valide;
    QPoint ajouter, supprimer;
    QRect cadreValider;
    QPoint valider;
    int colonnes = 0;
    QRect liste;
    int largeurColonne = 40;
    /// The list ends this many empty rows below its last line; -1 shows every row.
    int lignesLibres = -1;
    /// The count of lines: none, one, several ("%1" is the number).
    QString aucune, une, plusieurs;
  };

  ~FenetreEditeur() override;

  QTableView* grille() const { return grille_; }
  ChampDate* champDate() const { return champDate_; }
  QSpinBox* champ(int i) const { return numeros_[static_cast<std::size_t>(i)]; }
  int nombreChamps() const { return static_cast<int>(numeros_.size()); }
  QLabel* etiquette(int i) const { return etiquettes_[static_cast<std::size_t>(i)]; }
  QPushButton* boutonFermer() const { return boutonFermer_; }
  QPushButton* boutonAjouter() const { return boutonAjouter_; }
  QPushButton* boutonSupprimer() const { return boutonSupprimer_; }
  QPushButton* boutonValider() const { return boutonValider_; }
  /// First, previous, next and last row.
  BarreNavigation* navigation() const { return navigation_; }
  /// How many lines the list holds: "4 858 tirages", "Aucune grille".
  QLabel* compte() const { return compte_; }

 protected:
  /// The window owns the list it shows.
  FenetreEditeur(QWidget* parent, std::unique_ptr<ListeLignes> liste, const Disposition& d);

  ListeLignes& liste() const { return *liste_; }

  /// Row `ligne` becomes the selected one; the fields get its line when it holds one.
  virtual void AfficheLigne(int ligne) = 0;
  /// "Ajouter": prepares the fields for a new line and gives the focus to the first one.
  virtual void Nouvelle() = 0;
  /// "Valider": reads the fields and writes the line, or says why not. True when written.
  virtual bool Ecrit() = 0;
  /// The question asked before the line of row `ligne` is deleted.
  virtual QString QuestionSuppression(int ligne) const = 0;

  /// Selects row `ligne` in the list and shows its line.
  void Va(int ligne);
  /// The whole list changed: it is shown again, with its count.
  void ToutRevoir();
  /// The values of the number fields, as typed.
  std::vector<int> LitNumeros() const;
  /// Shows `n` in the number fields (from the first).
  void MetNumeros(const std::vector<int>& n);

  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Supprimer();
  void Valider();
  void MetCompte();

  std::unique_ptr<ListeLignes> liste_;
  Disposition disposition_;
  ModeleLignes* modele_ = nullptr;
  BarreNavigation* navigation_ = nullptr;
  QFrame* haut_ = nullptr;
  QLabel* compte_ = nullptr;
  QPushButton *boutonFermer_ = nullptr, *boutonAjouter_ = nullptr, *boutonSupprimer_ = nullptr,
              *boutonValider_ = nullptr;
  QTableView* grille_ = nullptr;
  ChampDate* champDate_ = nullptr;
  std::vector<QSpinBox*> numeros_;
  std::vector<QLabel*> etiquettes_;
  bool deplacement_ = false;
};

}  // namespace ryx::ui

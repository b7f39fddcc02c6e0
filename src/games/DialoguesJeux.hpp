#pragma once

#include <array>
#include <cstdint>

#include "core/Formule.hpp"
#include "core/games/Construction.hpp"
#include "ui/DialogueOk.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace ryx::ui {
class ChampDate;
}

namespace ryx::games {

/// The dialogs of the grid builders: a frame on the left with "Date du tirage" and the
/// builder's own fields, "Annuler" and "OK" on the right. The date becomes the formula's next
/// draw day at each showing (today under 6/49); Enter in a field is "OK", which a date that is
/// not one refuses. Under 5/49 the frame has one more line, "N° Chance": the chance of every
/// grid, or "1 à 10" (0) for the ten spread over the grids; kept from one showing to the next.
/// The frame's last line says what the game will cost ("Coût : 2 300 grilles, 5 060,00 €."),
/// kept up to date as the date, the number of grids or the use of the selection change.
class DialogueJeu : public ui::DialogueOk {
  Q_OBJECT
 public:
  DialogueJeu(QWidget* parent, const QString& titre, int hauteur);

  /// The grids built are of formula `f`: the N° Chance line shows under 5/49 only, and the
  /// dialog grows by that line.
  void ChoisitFormule(Formule f);

  ui::ChampDate* champDate() const { return champDate_; }
  QSpinBox* champChance() const { return champChance_; }
  /// The numbers the builders draw from: the shuffles' number of grids depends on them. The
  /// selection must outlive the dialog; none is an empty selection.
  void ChoisitSelection(const Sel* sel) { sel_ = sel; }
  /// "Coût : ...": what the game will cost.
  QLabel* etiquetteCout() const { return etiquetteCout_; }

  /// The chosen date as yyyymmdd.
  std::int32_t Date() const;
  /// The N° Chance chosen (0: spread); 0 under 6/49.
  int Chance() const;

 protected:
  void showEvent(QShowEvent* e) override;
  bool PeutValider() override;
  /// A spin box of the frame with its label (given in `etiquette` when asked), on line `ligne`
  /// (0 is the date).
  QSpinBox* Champ(const QString& libelle, int ligne, int minimum, int maximum, int valeur,
                  QLabel** etiquette = nullptr);
  /// The N° Chance line, on line `ligne` after the dialog's own fields and before "OK" in the
  /// tab order, and the cost line below it; each dialog calls it once its fields are made.
  void AjouteChance(int ligne, QWidget* avant);
  /// The build the dialog would ask for with what it shows (its date left out).
  virtual Commande CommandeVue() const = 0;
  /// Says again what the game will cost.
  void MetAJourCout();
  /// Puts the formula's next draw day from today in the date field.
  void ProposeDate();

  /// The game the dialog builds for.
  const Regles& regles() const { return ReglesDe(formule_); }

  QGroupBox* cadre_;
  ui::ChampDate* champDate_;

 private:
  int hauteur_;
  int ligneChance_ = 0;
  Formule formule_ = Formule::Loto649;
  const Sel* sel_ = nullptr;
  /// The last whole date typed: the price of a grid is that of its draw.
  std::int32_t dateCout_ = 0;
  QSpinBox* champChance_ = nullptr;
  QLabel* etiquetteChance_ = nullptr;
  QLabel* etiquetteCout_ = nullptr;
};

/// "Générer grilles": the date, the number of grids (kept from one showing to the next) and
/// three favourites (0 at each showing, 0 meaning none).
class TGrilles : public DialogueJeu {
  Q_OBJECT
 public:
  explicit TGrilles(QWidget* parent = nullptr);

  struct Choix {
    std::int32_t date = 0;
    int grilles = 0;  // 0 when the dialog was cancelled
    std::array<int, 3> favoris{};
    int chance = 0;  // 5/49: 0 for the ten spread over the grids
  };
  Choix Result() const;

  QSpinBox* champGrilles() const { return champGrilles_; }
  QSpinBox* champFavori(int i) const { return favoris_[static_cast<std::size_t>(i)]; }

 protected:
  void showEvent(QShowEvent* e) override;
  Commande CommandeVue() const override;
  /// A favourite typed past 49 is refused, named ("Le numéro va de 1 à 49."), rather than cut.
  bool PeutValider() override;

 private:
  QSpinBox* champGrilles_;
  std::array<QSpinBox*, 3> favoris_{};
};

/// "Brassage" and "Brassage réduit à garantie 3": the date of the draw played.
class TBrasse : public DialogueJeu {
  Q_OBJECT
 public:
  explicit TBrasse(QWidget* parent = nullptr);
  /// The shuffle it is for: the reduced one has its own title.
  void Init(bool reduit);
  struct Choix {
    std::int32_t date = 0;  // 0 when the dialog was cancelled
    int chance = 0;
  };
  Choix Result() const;

 protected:
  void showEvent(QShowEvent* e) override;
  Commande CommandeVue() const override;

 private:
  bool reduit_ = false;
};

/// "Système flash": the date, the number of grids and "Utiliser la sélection" (both kept from
/// one showing to the next).
class TFlash : public DialogueJeu {
  Q_OBJECT
 public:
  explicit TFlash(QWidget* parent = nullptr);

  /// The check box is enabled only when a selection is available.
  void Init(bool selection);
  struct Choix {
    int grilles = 0;  // 0 when the dialog was cancelled
    bool avecSelection = false;
    std::int32_t date = 0;
    int chance = 0;
  };
  Choix Result() const;

  QSpinBox* champGrilles() const { return champGrilles_; }
  QCheckBox* caseSelection() const { return caseSelection_; }

 protected:
  Commande CommandeVue() const override;

 private:
  QSpinBox* champGrilles_;
  QCheckBox* caseSelection_;
};

}  // namespace ryx::games

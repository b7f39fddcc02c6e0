#pragma once

#include "core/games/EditeurJeux.hpp"
#include "ui/FenetreEditeur.hpp"

namespace ryx::games {

/// "Jeux": the game editor. The list shows the grids of the game, the date field holds the
/// game's date and the six number fields (five and the N° Chance under 5/49) change the current
/// grid or add one; closing the window hands the list back to the game.
class TJeux : public ui::FenetreEditeur {
  Q_OBJECT
 public:
  explicit TJeux(QWidget* parent = nullptr);
  ~TJeux() override;

  EditeurJeux& editeur() const { return static_cast<EditeurJeux&>(liste()); }
  /// The grids edited are of formula `f`: under 5/49 the sixth field is the N° Chance, "Chance",
  /// and the title says which Loto the game is of.
  void ChoisitFormule(Formule f);
  /// Empties the list, then shows the grids of the game; the date field gets the game's date.
  void Remplit(const TableJeu& jeu);
  /// Copies the list back into the game, every grid with the date of the date field.
  void Relit(TableJeu& jeu);

 public slots:
  /// The window closes only with a real date in the date field: every grid gets it.
  void done(int r) override;

 private:
  void AfficheLigne(int ligne) override;
  void Nouvelle() override;
  bool Ecrit() override;
  QString QuestionSuppression(int ligne) const override;
};

}  // namespace ryx::games

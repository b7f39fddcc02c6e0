#pragma once

#include "core/draws/EditeurTirages.hpp"
#include "ui/FenetreEditeur.hpp"

namespace ryx::draws {

/// "Tirages": the draws editor. The list shows the draw table; the fields below the tool bar
/// change the selected draw or add one; closing the window hands the list back to the table.
class TTirages : public ui::FenetreEditeur {
  Q_OBJECT
 public:
  explicit TTirages(QWidget* parent = nullptr);
  ~TTirages() override;

  EditeurTirages& editeur() const { return static_cast<EditeurTirages&>(liste()); }
  /// Refills the list from the table (every opening starts so).
  void Remplit(const Tirages& table);
  /// Copies the list back into the table.
  void Relit(Tirages& table) const;
  /// The fields of the formula's draws, named as the list's columns: N1 to N7 under 6/49; N1 to
  /// N5 and the N° Chance (1 to 10) under 5/49, whose list shows no N6; N1 to N5, E1 and E2 under
  /// EuroMillions; N1 to N6 and Dream under EuroDreams.
  void ChoisitFormule(Formule f);

 private:
  void AfficheLigne(int ligne) override;
  void Nouvelle() override;
  bool Ecrit() override;
  QString QuestionSuppression(int ligne) const override;

  void MetChamps(const EditeurTirages::Champs& c);
  EditeurTirages::Champs LitChamps() const;
  void Informe(const QString& texte);
  /// What is said of a date before the game's first draw.
  QString AvantLeJeu(const EditeurTirages::Champs& champs) const;
};

}  // namespace ryx::draws

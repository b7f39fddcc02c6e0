#pragma once

#include <memory>

#include "core/utilitaires/Horloge.hpp"
#include "utilitaires/FenetreUtilitaire.hpp"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ryx::ui {
class Battement;
}

namespace ryx::utilitaires {

class BoutonHautBas;

/// "Horloge": the time and the date, ticking each second, and the setting of the computer's
/// clock: "Régler" freezes the displays, the up-down button changes the chosen field, and "Régler"
/// again writes them to the system clock.
class THorloge : public FenetreUtilitaire {
  Q_OBJECT
 public:
  explicit THorloge(QWidget* parent = nullptr);

  /// The system clock that "Régler" writes to (the machine's own unless replaced).
  /// What "Régler" sets: main() gives the machine's clock, tests their own.
  void setHeureSysteme(std::unique_ptr<HeureSysteme> h) { systeme_ = std::move(h); }

  QString heure() const;
  QString date() const;
  bool reglage() const { return reglage_; }

  QRadioButton* champ(Champ c) const;
  /// The up-down button that steps the chosen field.
  BoutonHautBas* flechesChamp() const { return flechesChamp_; }
  QPushButton* boutonRegler() const { return boutonRegler_; }
  QPushButton* boutonFermer() const { return boutonFermer_; }

  void Activee() override;
  void Desactivee() override;

 private:
  /// Shows the time and the date of now: each second, and when the window comes back.
  void AfficheHeure();
  /// "Régler": freezes the displays, or writes them to the system clock.
  void Regle();
  void Pas(int sens);

  std::unique_ptr<HeureSysteme> systeme_;
  bool reglage_ = false;
  ui::Battement* minuterieSeconde_;
  QLabel* afficheurHeure_;
  QLabel* afficheurDate_;
  QButtonGroup* groupeChamps_;
  BoutonHautBas* flechesChamp_;
  QPushButton* boutonRegler_;  // "Régler"
  QPushButton* boutonFermer_;
};

}  // namespace ryx::utilitaires

#pragma once

#include "core/utilitaires/Euro.hpp"
#include "utilitaires/FenetreUtilitaire.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ryx::utilitaires {

class BoutonHautBas;

/// "Convertisseur euro": an amount typed on the keypad or the keyboard, converted between
/// francs and euros at a rate adjusted by hundred-thousandths. The keys work whichever control
/// has the focus.
class TEurof : public FenetreUtilitaire {
  Q_OBJECT
 public:
  explicit TEurof(QWidget* parent = nullptr);

  QString montant() const;
  QString resultat() const;
  QString taux() const;

  /// The keypad's button whose caption is `texte` ("0" to "9", ","), or nullptr.
  QPushButton* bouton(const QString& texte) const;
  QRadioButton* choixVersEuro() const { return choixVersEuro_; }
  QRadioButton* choixVersFranc() const { return choixVersFranc_; }
  /// The up-down button that moves the rate.
  BoutonHautBas* flechesTaux() const { return flechesTaux_; }
  QPushButton* boutonEgal() const { return boutonEgal_; }
  QPushButton* boutonFermer() const { return boutonFermer_; }

  void Ouverte() override;
  void Activee() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Affiche();
  void Convertit();
  bool Touche(QKeyEvent* e);

  Euro euro_;
  QLabel* afficheurMontant_;
  QLabel* afficheurResultat_;
  QLineEdit* champTaux_;
  QList<QPushButton*> pave_;
  QRadioButton* choixVersEuro_;   // "Fr>Euro"
  QRadioButton* choixVersFranc_;  // "Euro>Fr"
  BoutonHautBas* flechesTaux_;
  QPushButton* boutonEgal_;
  QPushButton* boutonFermer_;
};

}  // namespace ryx::utilitaires

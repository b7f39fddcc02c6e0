#pragma once

#include "core/tools/Euro.hpp"
#include "tools/FenetreOutil.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ryx::tools {

class BoutonHautBas;

/// "Euro convertisseur": an amount typed on the keypad or the keyboard, converted between
/// francs and euros at a rate adjusted by hundred-thousandths. The keys work whichever control
/// has the focus.
class TEurof : public FenetreOutil {
  Q_OBJECT
 public:
  explicit TEurof(QWidget* parent = nullptr);

  QString montant() const;
  QString resultat() const;
  QString taux() const;

  QPushButton* bouton(const QString& texte) const;
  QRadioButton* RadioButton1;  // "Fr>Euro"
  QRadioButton* RadioButton2;  // "Euro>Fr"
  BoutonHautBas* UpDown1;
  QPushButton* Button1;  // "="
  QPushButton* Button2;  // "Fermer"

  void FormActivate() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Affiche();
  void Convertit();
  bool Touche(QKeyEvent* e);

  Euro euro_;
  QLabel* Label1;    // the amount
  QLabel* Label2;    // the result
  QLineEdit* Edit1;  // the rate
  QList<QPushButton*> pave_;
};

}  // namespace ryx::tools

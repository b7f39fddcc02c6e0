#pragma once

#include <QHash>

#include "core/utilitaires/Calculatrice.hpp"
#include "utilitaires/FenetreUtilitaire.hpp"

class QLabel;
class QPushButton;

namespace ryx::utilitaires {

/// "Calculatrice": the four operations, reciprocal and square root on one accumulator. Each
/// key of the keyboard works as a click on its button, whichever button has the focus.
class TPocket : public FenetreUtilitaire {
  Q_OBJECT
 public:
  explicit TPocket(QWidget* parent = nullptr);

  QString affichage() const;
  /// The button whose caption is `texte` ("7", "+", "sqr", "Fermer").
  QPushButton* bouton(const QString& texte) const { return boutons_.value(texte); }

  /// The window becoming active: empties the display and forgets the calculation.
  void Activee() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Clic(const QString& texte);
  void Affiche(const QString& texte);
  /// The button that a typed character names, or nullptr.
  QPushButton* BoutonDeTouche(const QString& texte) const;
  bool Touche(QKeyEvent* e);

  Calculatrice calc_;
  QLabel* afficheur_;
  QHash<QString, QPushButton*> boutons_;
};

}  // namespace ryx::utilitaires

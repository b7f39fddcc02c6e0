#pragma once

#include <string>

namespace ryx::utilitaires {

/// The pocket calculator: immediate execution, left to right, on one accumulator. Every
/// operation returns the French message to show when it fails (an empty text otherwise); the
/// display then keeps its text.
class Calculatrice {
 public:
  static constexpr const char* kDivisionParZero = "Division par zéro impossible";
  static constexpr const char* kOperationIncorrecte = "Opération flottante incorrecte";
  static constexpr const char* kDebordement = "Débordement flottant";

  /// The window becoming active, and "C": empties the display and forgets the calculation
  /// (the new-number flag stays as it was).
  void Raz();
  /// A digit '0' to '9'.
  void Chiffre(char chiffre);
  /// ",": a comma appended, whatever was shown before.
  void Virgule();
  /// "=": takes the display into the accumulator, or applies the pending operator to it.
  std::string Egal();
  /// "+", "-", "*", "/": "=", then this operator is the pending one.
  std::string Operateur(char op);
  /// "1/x".
  std::string Inverse();
  /// "sqr": the square root.
  std::string Racine();

  const std::string& Affichage() const { return affichage_; }
  char OperateurEnAttente() const { return operateur_; }

  /// The message of a display that is no number: "'%s' n'est pas une valeur flottante correcte".
  static std::string PasUnNombre(const std::string& texte);

 private:
  std::string Unaire(double (*f)(double));

  std::string affichage_;
  double accumulateur_ = 0;
  double operande_ = 0;
  char operateur_ = 0;  // 0: none
  bool accumulateurPlein_ = false;
  bool nouveauNombre_ = false;
};

}  // namespace ryx::utilitaires

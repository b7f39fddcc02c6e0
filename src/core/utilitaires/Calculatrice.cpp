/*
 * Handles the calculator's keys on the state declared in the header. Digits and the comma build
 * the display text. "=" and the operator keys read that text with LitNombre and fold it into the
 * accumulator through the pending operator, while the unary keys replace the accumulator with a
 * function of the display. Faults come back as the header's messages, and a key that returns one
 * leaves the accumulator and display as they were. nouveauNombre_ makes the digit after a result
 * start a new number instead of extending it.
 */
#include "core/utilitaires/Calculatrice.hpp"

#include <cmath>
#include <optional>

#include "core/utilitaires/Nombres.hpp"

namespace ryx::utilitaires {

namespace {

// The result of an operation, or the message of its floating-point fault.
struct Resultat {
  double valeur = 0;
  const char* erreur = nullptr;
};

// NaN is reported as an incorrect operation and infinity as an overflow, so the square root of -1
// gives kOperationIncorrecte.
Resultat Verifie(double v) {
  if (std::isnan(v)) return {0, Calculatrice::kOperationIncorrecte};
  if (std::isinf(v)) return {0, Calculatrice::kDebordement};
  return {v, nullptr};
}

Resultat Applique(char op, double a, double b) {
  switch (op) {
    case '+':
      return Verifie(a + b);
    case '-':
      return Verifie(a - b);
    case '*':
      return Verifie(a * b);
    case '/':
      // Tested before dividing, because 1/0 would give infinity and be reported as an overflow.
      if (b == 0) return {0, Calculatrice::kDivisionParZero};
      return Verifie(a / b);
    default:
      // With no pending operator the accumulator stands: "5 =" then "3 =" shows 5 again.
      return {a, nullptr};
  }
}

double UnSur(double x) {
  return 1 / x;
}
double RacineCarree(double x) {
  return std::sqrt(x);
}

}  // namespace

std::string Calculatrice::PasUnNombre(const std::string& texte) {
  return "'" + texte + "' n'est pas une valeur flottante correcte";
}

void Calculatrice::Raz() {
  affichage_.clear();
  accumulateur_ = 0;
  operande_ = 0;
  accumulateurPlein_ = false;
  operateur_ = 0;
}

void Calculatrice::Chiffre(char chiffre) {
  if (nouveauNombre_) affichage_.clear();
  affichage_ += chiffre;
  nouveauNombre_ = false;
}

void Calculatrice::Virgule() {
  affichage_ += ',';
}

std::string Calculatrice::Egal() {
  const std::optional<double> lu = LitNombre(affichage_);
  // For the first number, the display is taken as it is with nothing computed, and a display that
  // cannot be read is emptied without a message.
  if (!accumulateurPlein_) {
    if (!lu) {
      affichage_.clear();
      return {};
    }
    accumulateur_ = *lu;
    accumulateurPlein_ = true;
    nouveauNombre_ = true;
    return {};
  }
  if (!lu) return PasUnNombre(affichage_);
  operande_ = *lu;
  const Resultat r = Applique(operateur_, accumulateur_, operande_);
  if (r.erreur) return r.erreur;
  accumulateur_ = r.valeur;
  affichage_ = FormatGeneral(accumulateur_);
  nouveauNombre_ = true;
  return {};
}

std::string Calculatrice::Operateur(char op) {
  std::string erreur = Egal();
  if (erreur.empty()) operateur_ = op;
  return erreur;
}

std::string Calculatrice::Unaire(double (*f)(double)) {
  const std::optional<double> lu = LitNombre(affichage_);
  if (!lu) return PasUnNombre(affichage_);
  operande_ = *lu;
  // UnSur is recognised by its address, so 1/0 reports a division by zero rather than an overflow.
  if (f == UnSur && operande_ == 0) return kDivisionParZero;
  const Resultat r = Verifie(f(operande_));
  if (r.erreur) return r.erreur;
  accumulateur_ = r.valeur;
  affichage_ = FormatGeneral(accumulateur_);
  accumulateurPlein_ = true;
  nouveauNombre_ = true;
  return {};
}

std::string Calculatrice::Inverse() {
  return Unaire(UnSur);
}
std::string Calculatrice::Racine() {
  return Unaire(RacineCarree);
}

}  // namespace ryx::utilitaires

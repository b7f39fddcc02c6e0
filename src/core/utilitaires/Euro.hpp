#pragma once

#include <string>

namespace ryx::utilitaires {

/// The euro converter: an amount typed key by key, converted between francs and euros at a rate
/// that the user adjusts by hundred-thousandths of a franc.
class Euro {
 public:
  /// 6,55957 francs for one euro, in hundred-thousandths.
  static constexpr double kTauxOfficiel = 655957;

  /// A key other than Enter: a digit or a comma ("," or ".") is appended to the amount; any
  /// key first clears both displays when a result is shown.
  void Touche(char c);
  /// "=" or Enter. An amount that does not read, or a result beyond a 32-bit count of cents
  /// (or of tenths of a franc), empties both displays.
  void Convertit();
  /// The up-down button of the rate: one hundred-thousandth up, or down but never below one.
  void Plus();
  void Moins();
  /// The window becoming active: the next key goes on with the amount shown.
  void Active() { resultatAffiche_ = false; }
  /// Both displays emptied; the rate and the direction stay.
  void Vide() {
    montant_.clear();
    resultat_.clear();
    resultatAffiche_ = false;
  }

  void setVersEuro(bool versEuro) { versEuro_ = versEuro; }
  bool versEuro() const { return versEuro_; }
  double taux() const { return taux_; }
  /// The rate in francs for one euro, as shown ("6,55957").
  std::string TexteTaux() const;
  const std::string& Montant() const { return montant_; }
  const std::string& Resultat() const { return resultat_; }

 private:
  double taux_ = kTauxOfficiel;
  bool versEuro_ = true;
  bool resultatAffiche_ = false;
  std::string montant_;
  std::string resultat_;
};

}  // namespace ryx::utilitaires

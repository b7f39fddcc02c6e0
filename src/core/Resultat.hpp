#pragma once

#include <string>
#include <utility>

namespace ryx {

/// What an operation that can fail answers: success, or the reason it failed, in French, as
/// the player reads it ("Le fichier « a.jeu » n'est pas un jeu"). Tested as a bool.
class [[nodiscard]] Resultat {
 public:
  /// Success.
  Resultat() = default;
  /// A failure and its reason (a failure always says why).
  static Resultat Echec(std::string raison) {
    Resultat r;
    r.raison_ = raison.empty() ? std::string("Erreur") : std::move(raison);
    return r;
  }

  bool ok() const { return raison_.empty(); }
  explicit operator bool() const { return ok(); }
  /// Why it failed; empty on success.
  const std::string& raison() const { return raison_; }

 private:
  std::string raison_;
};

}  // namespace ryx

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Resultat.hpp"
#include "core/games/Hasard.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// The four builders of a game, and what the player chose for each.
struct Commande {
  enum class Constructeur { Generation, Brassage, BrassageReduit, Flash };
  Constructeur constructeur = Constructeur::Generation;
  std::int32_t date = 0;
  int grilles = 0;               // generation and flash
  std::array<int, 3> favoris{};  // generation: 0 for none
  bool avecSelection = false;    // flash: on the selection rather than the 49 numbers
  /// 5/49: the N° Chance of every grid (1 to 10), or 0 for the ten numbers spread over the grids.
  int chance = 0;
};

/// How a build ended, and what the player is told ("" for nothing).
struct Construction {
  enum class Etat {
    Refusee,     // refused before the game was touched (the message says why)
    Abandonnee,  // the player kept the current game when asked
    Faite,       // the game holds the new grids
  };
  Etat etat = Etat::Faite;
  std::string message;
  /// The build fell short (the generation found too few balanced grids): said as a failure.
  bool incomplete = false;
};

/// The builders' one sequence, for the windows and the command line alike: the refusal comes
/// before the game is emptied; `vide` then empties it (false: the player kept it, nothing is
/// built); `amorce` seeds the generator; the build fills the game with grids of the formula
/// `r`, and under 5/49 then gives them their N° Chance from the same generator.
Construction Construit(const Commande& c, TableJeu& jeu, const Sel& sel, Hasard& hasard,
                       const std::function<bool()>& vide, const std::function<void()>& amorce, const Regles& r);

/// How many grids the build of `c` on the selection `sel` will make: the number asked (generation,
/// flash), one per triple of the selection up to 8000 (shuffle), the shipped cover's (reduced
/// shuffle); 0 when the build is refused.
int GrillesPrevues(const Commande& c, const Sel& sel, const Regles& r);

/// What the builder's dialog says of the game it will build: "Coût : 2 300 grilles, 5 060,00 €."
/// at the price of the date chosen ("Coût : 2 300 grilles." when the price is not known), or
/// that it will build nothing, the selection being too short.
std::string CoutPrevu(const Commande& c, const Sel& sel, const Regles& r);

/// "Le N° Chance va de 1 à 10." when `chance` is neither 0 nor a N° Chance of the formula.
Resultat ChanceValide(int chance, const Regles& r);

}  // namespace ryx::games

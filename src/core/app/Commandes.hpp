#pragma once

#include "core/app/Loto.hpp"

namespace ryx {

/// When a menu item (and its tool button) can be used: one rule for both, from the game's state.
enum class Disponibilite {
  Toujours,
  /// The game shown is one the program builds grids of: its game files, the selection of the
  /// builders. Every group below asks for it too.
  Grillable,
  Jeu,             // a game is open, even without grids: its editor is where grids are typed
  Grilles,         // the game holds grids: printed, checked, saved under a name
  Enregistrement,  // the game holds grids not saved yet
  Construction,    // the selection holds a grid's worth of numbers for the builders
  /// The game shown is still drawn: its operator publishes new draws to bring the table up to.
  MiseAJour,
};

/// What the game commands depend on.
struct EtatCommandes {
  bool grillable = false;  // the program knows the grids of the game shown (`Regles::grilles`)
  bool grilles = false;    // the game holds at least one grid
  bool nomme = false;      // it was loaded from, or saved into, a file
  bool modifie = false;    // it has changes not saved
  bool nouveau = false;    // "Nouveau jeu" opened it (it may hold no grid yet)
  bool selection = false;  // the selection holds a grid's worth of numbers
  bool tire = false;       // the game shown is still drawn (no `Regles::derniereDate`)
};

/// The state of `loto`'s game; `nouveau` when "Nouveau jeu" opened the game shown.
EtatCommandes EtatDesCommandes(const Loto& loto, bool nouveau);

bool Disponible(Disponibilite d, const EtatCommandes& e);

}  // namespace ryx

/*
 * Turns the game's state into flags once, then answers each command's availability from those
 * flags alone, so a menu item and its tool button follow one rule.
 */
#include "core/app/Commandes.hpp"

namespace ryx {

EtatCommandes EtatDesCommandes(const Loto& loto, bool nouveau) {
  // A selection counts from the rule's number of numbers upward, so a larger selection also
  // enables construction; a zero last date means the game is still drawn.
  return {.grillable = loto.regles().grilles,
          .grilles = games::NombreGrilles(loto.Jeu) > 0,
          .nomme = !loto.NomJeu.empty(),
          .modifie = loto.JeuModifie,
          .nouveau = nouveau,
          .selection = loto.sel.NbSel >= loto.regles().numeros,
          .tire = loto.regles().derniereDate == 0};
}

bool Disponible(Disponibilite d, const EtatCommandes& e) {
  switch (d) {
    case Disponibilite::Toujours:
      return true;
    case Disponibilite::Grillable:
      return e.grillable;
    case Disponibilite::Jeu:
      return e.grillable && (e.nouveau || e.nomme || e.grilles);
    case Disponibilite::Grilles:
      return e.grillable && e.grilles;
    case Disponibilite::Enregistrement:
      // An empty game is never written, and a saved one has nothing more to write.
      return e.grillable && e.grilles && e.modifie;
    case Disponibilite::Construction:
      return e.grillable && e.selection;
    case Disponibilite::MiseAJour:
      return e.tire;
  }
  // Reached only for a value outside the listed enumerators, which then counts as unavailable.
  return false;
}

}  // namespace ryx

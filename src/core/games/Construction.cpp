#include "core/games/Construction.hpp"

#include "core/Resultat.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Generer.hpp"
#include "core/games/Reduit.hpp"

namespace ryx::games {

namespace {

/// Whether the builder can work on this selection, before anything is touched.
Resultat Possible(const Commande& c, const Sel& sel) {
  switch (c.constructeur) {
    case Commande::Constructeur::Generation:
      return NombresDisponibles(sel, c.favoris) < 6 ? Resultat::Echec(kTropPeuDeNumeros) : Resultat();
    case Commande::Constructeur::Brassage:
    case Commande::Constructeur::BrassageReduit:
      return sel.NbSel < 6 ? Resultat::Echec(kTropPeuDeNumeros) : Resultat();
    case Commande::Constructeur::Flash:
      return c.avecSelection && sel.NbSel < 6 ? Resultat::Echec(kFlashSelectionCourte) : Resultat();
  }
  return {};
}

}  // namespace

Construction Construit(const Commande& c, TableJeu& jeu, const Sel& sel, Hasard& hasard,
                       const std::function<bool()>& vide, const std::function<void()>& amorce) {
  Construction r;
  if (const Resultat possible = Possible(c, sel); !possible) {
    r.etat = Construction::Etat::Refusee;
    r.message = possible.raison();
    return r;
  }
  if (!vide()) {
    r.etat = Construction::Etat::Abandonnee;
    return r;
  }
  amorce();
  switch (c.constructeur) {
    case Commande::Constructeur::Generation: {
      const Generation g = Generer(jeu, sel, hasard, c.date, c.grilles, c.favoris);
      if (g.etat == Generation::Etat::Abandon) {
        r.incomplete = true;
        r.message = std::string(kGenerationAbandonnee) + " " + std::to_string(g.grilles) + " grilles sur " +
                    std::to_string(c.grilles) + " ont été faites.";
      }
      break;
    }
    case Commande::Constructeur::Brassage:
      if (Brassage(jeu, sel, hasard, c.date).coupe) r.message = "Plus de 8000 grilles";
      break;
    case Commande::Constructeur::BrassageReduit:
      r.message = MessageReduit(BrassageReduitJeu(jeu, sel, hasard, c.date));
      break;
    case Commande::Constructeur::Flash:
      SFlash(jeu, sel, hasard, c.date, c.grilles, c.avecSelection);
      break;
  }
  return r;
}

}  // namespace ryx::games

/*
 * Runs the four builders of a game behind one sequence shared by the windows and the command line.
 * Possible checks the N° Chance and the selection length each builder needs. GrillesPrevues and
 * CoutPrevu reuse it to predict a build's size and price, and Construit calls it before `vide` and
 * `amorce`, so a refused build neither empties the game nor seeds the generator. After a builder
 * has filled the table, the N° Chance of each grid is drawn from the same generator when the
 * formula has one.
 */
#include "core/games/Construction.hpp"

#include "core/Resultat.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/BrassageReduit.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Generer.hpp"
#include "core/games/Mise.hpp"
#include "core/games/Reduit.hpp"

namespace ryx::games {

namespace {

/// Whether the builder can work on this selection, before anything is touched.
Resultat Possible(const Commande& c, const Sel& sel, const Regles& regles) {
  if (Resultat chance = ChanceValide(c.chance, regles); !chance) return chance;
  const int n = regles.numeros;
  switch (c.constructeur) {
    case Commande::Constructeur::Generation:
      // Generation counts the numbers still available with the favourites taken into account, not
      // the raw selection length.
      return NombresDisponibles(sel, c.favoris) < n ? Resultat::Echec(TropPeuDeNumeros(regles)) : Resultat();
    case Commande::Constructeur::Brassage:
    case Commande::Constructeur::BrassageReduit:
      return sel.NbSel < n ? Resultat::Echec(TropPeuDeNumeros(regles)) : Resultat();
    case Commande::Constructeur::Flash:
      // Flash on all 49 numbers needs no selection, so only a flash on the selection is checked.
      return c.avecSelection && sel.NbSel < n ? Resultat::Echec(FlashSelectionCourte(regles)) : Resultat();
  }
  return {};
}

}  // namespace

Resultat ChanceValide(int chance, const Regles& r) {
  // 0 asks for the numbers spread over the grids. With chanceMax 10, values 0 to 10 pass and 11
  // fails; with chanceMax 0 only 0 passes.
  if (chance == 0 || (chance >= 1 && chance <= r.chanceMax)) return {};
  if (r.chanceMax == 0) return Resultat::Echec("Le Loto 6/49 n'a pas de N° Chance.");
  return Resultat::Echec(ChanceHorsBornes(r));
}

int GrillesPrevues(const Commande& c, const Sel& sel, const Regles& regles) {
  // A failed Resultat tests false, so any refusal predicts zero grids.
  if (!Possible(c, sel, regles)) return 0;
  switch (c.constructeur) {
    case Commande::Constructeur::Generation:
    case Commande::Constructeur::Flash:
      return c.grilles;
    case Commande::Constructeur::Brassage:
      return GrillesBrassageComplet(sel.NbSel);
    case Commande::Constructeur::BrassageReduit:
      // A cover is shipped for every selection longer than a grid; a grid's worth is one grid.
      return sel.NbSel == regles.numeros ? 1 : static_cast<int>(DesignGarantie3(sel.NbSel, regles.numeros).size());
  }
  return 0;
}

std::string CoutPrevu(const Commande& c, const Sel& sel, const Regles& regles) {
  if (const Resultat chance = ChanceValide(c.chance, regles); !chance) return chance.raison();
  const int grilles = GrillesPrevues(c, sel, regles);
  // Zero comes from a refusal other than the N° Chance, or from an empty design.
  if (grilles == 0) return "Aucune grille : sélection trop courte.";
  return "Coût : " + TexteCout(grilles, regles.formule, c.date) + ".";
}

Construction Construit(const Commande& c, TableJeu& jeu, const Sel& sel, Hasard& hasard,
                       const std::function<bool()>& vide, const std::function<void()>& amorce, const Regles& regles) {
  Construction r;
  if (const Resultat possible = Possible(c, sel, regles); !possible) {
    r.etat = Construction::Etat::Refusee;
    r.message = possible.raison();
    return r;
  }
  // When the player keeps the current game, nothing is seeded or built and the table is left as it
  // was.
  if (!vide()) {
    r.etat = Construction::Etat::Abandonnee;
    return r;
  }
  // Seeding comes after the game is emptied and before any drawing, so only a build that goes
  // ahead uses a fresh seed.
  amorce();
  switch (c.constructeur) {
    case Commande::Constructeur::Generation: {
      const Generation g = Generer(jeu, sel, hasard, c.date, c.grilles, c.favoris, regles);
      if (g.etat == Generation::Etat::Abandon) {
        r.incomplete = true;
        // With 1 grid made of 5 asked: "... 1 grille sur 5 a été faite."; the singular is also
        // used for 0.
        r.message = std::string(kGenerationAbandonnee) + " " + Milliers(g.grilles) +
                    (g.grilles > 1 ? " grilles sur " : " grille sur ") + Milliers(c.grilles) +
                    (g.grilles > 1 ? " ont été faites." : " a été faite.");
      }
      break;
    }
    case Commande::Constructeur::Brassage:
      // Only the shuffle's cut at kMaxGrilles is reported; its grid count is not kept.
      if (Brassage(jeu, sel, hasard, c.date, regles.numeros).coupe)
        r.message = "Plus de " + Milliers(static_cast<int>(kMaxGrilles)) + " grilles.";
      break;
    case Commande::Constructeur::BrassageReduit: {
      OptionsBrassage options;
      options.numeros = regles.numeros;
      r.message = MessageReduit(BrassageReduitJeu(jeu, sel, hasard, c.date, options));
      break;
    }
    case Commande::Constructeur::Flash:
      SFlash(jeu, sel, hasard, c.date, c.grilles, c.avecSelection, regles.numeros);
      break;
  }
  // The N° Chance is given to every grid the builder stored, including those of a generation that
  // stopped short.
  if (regles.chanceMax > 0) DonneChances(jeu, NombreGrilles(jeu), c.chance, hasard);
  return r;
}

}  // namespace ryx::games

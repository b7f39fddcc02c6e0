// The builders' one sequence, which the windows and the command line share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Selections.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/Construction.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Generer.hpp"
#include "core/games/Reduit.hpp"

using namespace ryx::games;
using C = Commande::Constructeur;

namespace {

struct Essai {
  std::unique_ptr<TableJeu> jeu = std::make_unique<TableJeu>();
  Hasard hasard;
  std::vector<const char*> etapes;  // what the sequence did, in its order
  bool garde = false;               // the player keeps the current game at the question

  Construction Lance(const Commande& c, const Sel& sel, ryx::Formule f = ryx::Formule::Loto649) {
    (*jeu)[0].n = {1, 2, 3, 4, 5, 6};  // a game already there
    (*jeu)[0].date = 20000101;
    return Construit(
        c, *jeu, sel, hasard,
        [this] {
          etapes.push_back("vide");
          if (garde) return false;
          VideJeu(*jeu);
          return true;
        },
        [this] {
          etapes.push_back("amorce");
          hasard.etat = 20261213;
        },
        ryx::ReglesDe(f));
  }
};

}  // namespace

// A refusal comes before the game is touched; keeping the game builds nothing; otherwise the game
// is emptied, the generator seeded, then built.
TEST(Construction, RefusedBeforeTheGameIsEmptiedThenSeededThenBuilt) {
  using ryx::Formule;
  const ryx::Regles& r649 = ryx::ReglesDe(Formule::Loto649);
  const ryx::Regles& r549 = ryx::ReglesDe(Formule::Loto549);
  struct Cas {
    Commande commande;
    Sel sel;
    std::string refus;  // empty: built
    Formule formule = Formule::Loto649;
  };
  const Cas cas[] = {
      {{C::Generation, 20261216, 10}, Premiers(5), TropPeuDeNumeros(r649)},
      {{C::Generation, 20261216, 10, {7, 8, 0}}, Premiers(4), ""},  // the favourites count
      {{C::Generation, 20261216, 10}, Premiers(25), ""},
      {{C::Brassage, 20261216}, Premiers(5), TropPeuDeNumeros(r649)},
      {{C::BrassageReduit, 20261216}, Premiers(5), TropPeuDeNumeros(r649)},
      {{C::Flash, 20261216, 3, {}, true}, Premiers(5), FlashSelectionCourte(r649)},
      {{C::Flash, 20261216, 3, {}, false}, Sel{}, ""},  // on the 49 numbers
      // Five numbers make a 5/49 grid, four do not; the N° Chance goes from 1 to 10.
      {{C::Generation, 20261216, 10}, Premiers(4), TropPeuDeNumeros(r549), Formule::Loto549},
      {{C::Brassage, 20261216}, Premiers(5), "", Formule::Loto549},
      {{C::BrassageReduit, 20261216}, Premiers(4), TropPeuDeNumeros(r549), Formule::Loto549},
      {{C::Flash, 20261216, 3, {}, true}, Premiers(4), FlashSelectionCourte(r549), Formule::Loto549},
      {{C::Flash, 20261216, 3, {}, false, 10}, Sel{}, "", Formule::Loto549},
      {{C::Flash, 20261216, 3, {}, false, 11}, Sel{}, "Le N° Chance va de 1 à 10.", Formule::Loto549},
      {{C::Flash, 20261216, 3, {}, false, 1}, Sel{}, "Le Loto 6/49 n'a pas de N° Chance."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.refus);
    Essai e;
    const Construction r = e.Lance(c.commande, c.sel, c.formule);
    if (!c.refus.empty()) {
      EXPECT_EQ(r.etat, Construction::Etat::Refusee);
      EXPECT_EQ(r.message, c.refus);
      EXPECT_TRUE(e.etapes.empty());
      EXPECT_EQ((*e.jeu)[0].date, 20000101);
      continue;
    }
    EXPECT_EQ(r.etat, Construction::Etat::Faite) << r.message;
    EXPECT_EQ(e.etapes, (std::vector<const char*>{"vide", "amorce"}));
    if (!r.incomplete) {
      EXPECT_EQ((*e.jeu)[0].date, 20261216);
    }
    EXPECT_NE((*e.jeu)[0].date, 20000101);  // the old game is gone

    Essai garde;
    garde.garde = true;
    EXPECT_EQ(garde.Lance(c.commande, c.sel, c.formule).etat, Construction::Etat::Abandonnee);
    EXPECT_EQ(garde.etapes, std::vector<const char*>{"vide"});
    EXPECT_EQ((*garde.jeu)[0].date, 20000101);
  }
}

// Each builder gives the game its own function gives from the same seed, and its message; under
// 5/49 the grids of five numbers then get their N° Chance from the same generator.
TEST(Construction, EachBuilderGivesItsOwnGameAndMessage) {
  const Sel sel = Premiers(38);
  for (ryx::Formule f : {ryx::Formule::Loto649, ryx::Formule::Loto549})
    for (C quoi : {C::Generation, C::Brassage, C::BrassageReduit, C::Flash}) {
      const ryx::Regles& regles = ryx::ReglesDe(f);
      const int k = regles.numeros;
      Essai e;
      const Construction r = e.Lance({quoi, 20261216, 25, {}, true}, sel, f);
      auto attendu = std::make_unique<TableJeu>();
      Hasard h;
      h.etat = 20261213;
      OptionsBrassage options;
      options.numeros = k;
      if (quoi == C::Generation) Generer(*attendu, sel, h, 20261216, 25, {}, regles);
      if (quoi == C::Brassage) Brassage(*attendu, sel, h, 20261216, k);
      if (quoi == C::BrassageReduit) BrassageReduitJeu(*attendu, sel, h, 20261216, options);
      if (quoi == C::Flash) SFlash(*attendu, sel, h, 20261216, 25, true, k);
      if (f == ryx::Formule::Loto549) DonneChances(*attendu, NombreGrilles(*attendu), 0, h);
      EXPECT_EQ(*e.jeu, *attendu) << static_cast<int>(quoi);
      for (int i = 0; i < NombreGrilles(*e.jeu); ++i) {
        const TGrilleJeu& g = (*e.jeu)[static_cast<std::size_t>(i)];
        ASSERT_EQ(g.n[5] == 0, k == 5);
        ASSERT_EQ(g.chance >= 1 && g.chance <= 10, k == 5);
      }
      EXPECT_FALSE(r.incomplete);
      if (quoi == C::Brassage) {
        EXPECT_EQ(r.message, "Plus de 8000 grilles");  // 8 436 triples
      } else if (quoi == C::BrassageReduit) {
        EXPECT_NE(r.message.find("grilles"), std::string::npos) << r.message;
      } else {
        EXPECT_EQ(r.message, "");
      }
    }
}

// The builders' one sequence, which the windows and the command line share.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Selections.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/BrassageReduit.hpp"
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
        EXPECT_EQ(r.message, "Plus de 8 000 grilles.");  // 8 436 triples
      } else if (quoi == C::BrassageReduit) {
        EXPECT_NE(r.message.find("grilles"), std::string::npos) << r.message;
      } else {
        EXPECT_EQ(r.message, "");
      }
    }
}

// Every builder at the smallest selection it takes (one grid's worth of numbers) and at the
// largest (the 49 numbers), under both formulas: the grids it writes, and what the player is told.
TEST(Construction, EveryBuilderAtTheSmallestAndTheLargestSelection) {
  using ryx::Formule;
  const std::string complete = "Garantie 3 complète : chaque triplet de la sélection est dans une grille du jeu.";
  // One grid's worth of numbers that passes the balance tests of both formulas (the sixth only
  // under 6/49); in this order the 10 of the grid neighbours the selection's second number.
  const Sel six = De({25, 11, 10, 30, 38, 45}), cinq = De({25, 11, 10, 30, 38}), tous = Premiers(49);
  struct Cas {
    Formule formule;
    C quoi;
    const Sel& sel;
    int demandees;  // grids asked for (generation, flash)
    int grilles;    // grids written
    std::string message;
  };
  const std::size_t g6 = DesignGarantie3(49, 6).size(), g5 = DesignGarantie3(49, 5).size();
  const Cas cas[] = {
      {Formule::Loto649, C::Generation, six, 3, 3, ""},
      {Formule::Loto649, C::Generation, tous, 8000, 8000, ""},
      {Formule::Loto649, C::Brassage, six, 0, 20, ""},
      {Formule::Loto649, C::Brassage, tous, 0, 8000, "Plus de 8 000 grilles."},
      {Formule::Loto649, C::BrassageReduit, six, 0, 1, "1 grille au lieu de 20\n" + complete},
      {Formule::Loto649, C::BrassageReduit, tous, 0, static_cast<int>(g6),
       ryx::Milliers(static_cast<int>(g6)) + " grilles au lieu de 8 000\n" + complete},
      {Formule::Loto649, C::Flash, six, 3, 3, ""},
      {Formule::Loto649, C::Flash, tous, 8000, 8000, ""},
      {Formule::Loto549, C::Generation, cinq, 3, 3, ""},
      {Formule::Loto549, C::Generation, tous, 8000, 8000, ""},
      {Formule::Loto549, C::Brassage, cinq, 0, 10, ""},
      {Formule::Loto549, C::Brassage, tous, 0, 8000, "Plus de 8 000 grilles."},
      {Formule::Loto549, C::BrassageReduit, cinq, 0, 1, "1 grille au lieu de 10\n" + complete},
      {Formule::Loto549, C::BrassageReduit, tous, 0, static_cast<int>(g5),
       ryx::Milliers(static_cast<int>(g5)) + " grilles au lieu de 8 000\n" + complete},
      {Formule::Loto549, C::Flash, cinq, 3, 3, ""},
      {Formule::Loto549, C::Flash, tous, 8000, 8000, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << ryx::ReglesDe(c.formule).nom << " constructeur " << static_cast<int>(c.quoi)
                                    << ", " << c.sel.NbSel << " numéros");
    const int k = ryx::ReglesDe(c.formule).numeros;
    Essai e;
    // What the dialog says beforehand is what the build makes.
    EXPECT_EQ(GrillesPrevues({c.quoi, 20261216, c.demandees, {}, true}, c.sel, ryx::ReglesDe(c.formule)), c.grilles);
    const Construction r = e.Lance({c.quoi, 20261216, c.demandees, {}, true}, c.sel, c.formule);
    EXPECT_EQ(r.etat, Construction::Etat::Faite);
    EXPECT_FALSE(r.incomplete);
    EXPECT_EQ(r.message, c.message);
    ASSERT_EQ(NombreGrilles(*e.jeu), c.grilles);
    std::uint64_t selection = 0;
    for (int i = 0; i < c.sel.NbSel; ++i) selection |= std::uint64_t{1} << c.sel.n[static_cast<std::size_t>(i)];
    for (int i = 0; i < c.grilles; ++i) {
      const TGrilleJeu& g = (*e.jeu)[static_cast<std::size_t>(i)];
      ASSERT_EQ(g.date, 20261216) << i;
      for (int j = 1; j < k; ++j)
        ASSERT_LT(g.n[static_cast<std::size_t>(j - 1)], g.n[static_cast<std::size_t>(j)]) << i;
      ASSERT_EQ(g.n[5] == 0, k == 5) << i;
      ASSERT_EQ(Masque(g) & ~selection, 0u) << i;  // only numbers of the selection
      ASSERT_EQ(g.chance >= 1 && g.chance <= 10, k == 5) << i;
      ASSERT_EQ(g.chance == 0, k == 6) << i;
    }
    // One grid's worth of numbers leaves the builders a single grid to write.
    if (c.sel.NbSel == k) {
      for (int i = 0; i < c.grilles; ++i) ASSERT_EQ(Masque((*e.jeu)[static_cast<std::size_t>(i)]), selection) << i;
    }
  }
}

// What the builder's dialog says the game will cost: its grids at the price of the date chosen
// (2,20 € a 5/49 grid from 06/03/2017, 2 € before; no price known under 6/49), and nothing to
// build when the selection is too short.
TEST(Construction, TheCostOfTheGameBeforeItIsBuilt) {
  using ryx::Formule;
  const Sel vingtCinq = Premiers(25), quatre = Premiers(4), cinq = Premiers(5);
  struct Cas {
    Formule formule;
    Commande commande;
    const Sel& sel;
    std::string cout;
  };
  const Cas cas[] = {
      {Formule::Loto549, {C::Brassage, 20261216}, vingtCinq, "Coût : 2\u00a0300 grilles, 5\u00a0060,00\u00a0€."},
      {Formule::Loto549, {C::Brassage, 20170304}, vingtCinq, "Coût : 2\u00a0300 grilles, 4\u00a0600,00\u00a0€."},
      {Formule::Loto649, {C::Brassage, 20261216}, vingtCinq, "Coût : 2\u00a0300 grilles."},
      {Formule::Loto549, {C::BrassageReduit, 20261216}, cinq, "Coût : 1 grille, 2,20\u00a0€."},
      {Formule::Loto549, {C::Flash, 20170306, 40}, quatre, "Coût : 40 grilles, 88,00\u00a0€."},
      {Formule::Loto549, {C::Flash, 20261216, 40, {}, true}, quatre, "Aucune grille : sélection trop courte."},
      {Formule::Loto549, {C::Generation, 20261216, 12}, quatre, "Aucune grille : sélection trop courte."},
      {Formule::Loto649, {C::Generation, 20261216, 8000}, vingtCinq, "Coût : 8\u00a0000 grilles."},
  };
  for (const Cas& c : cas) EXPECT_EQ(CoutPrevu(c.commande, c.sel, ryx::ReglesDe(c.formule)), c.cout) << c.cout;
}

// A generation that finds no balanced grid stops and says how many it made, in French.
TEST(Construction, AGenerationThatFallsShortSaysHowManyGridsItMade) {
  Essai e;
  const Construction r = e.Lance({C::Generation, 20261216, 1200}, Premiers(7));
  EXPECT_EQ(r.etat, Construction::Etat::Faite);
  EXPECT_TRUE(r.incomplete);
  EXPECT_EQ(r.message, std::string(kGenerationAbandonnee) + " 0 grille sur 1 200 a été faite.");
}

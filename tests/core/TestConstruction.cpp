// The builders' one sequence, which the windows and the command line share.
#include <gtest/gtest.h>

#include <memory>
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

  Construction Lance(const Commande& c, const Sel& sel) {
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
        });
  }
};

}  // namespace

// A refusal comes before the game is touched; keeping the game builds nothing; otherwise the game
// is emptied, the generator seeded, then built.
TEST(Construction, RefusedBeforeTheGameIsEmptiedThenSeededThenBuilt) {
  struct Cas {
    Commande commande;
    Sel sel;
    const char* refus;
  };
  const Cas cas[] = {
      {{C::Generation, 20261216, 10}, Premiers(5), kTropPeuDeNumeros},
      {{C::Generation, 20261216, 10, {7, 8, 0}}, Premiers(4), nullptr},  // the favourites count
      {{C::Generation, 20261216, 10}, Premiers(25), nullptr},
      {{C::Brassage, 20261216}, Premiers(5), kTropPeuDeNumeros},
      {{C::BrassageReduit, 20261216}, Premiers(5), kTropPeuDeNumeros},
      {{C::Flash, 20261216, 3, {}, true}, Premiers(5), kFlashSelectionCourte},
      {{C::Flash, 20261216, 3, {}, false}, Sel{}, nullptr},  // on the 49 numbers
  };
  for (const Cas& c : cas) {
    Essai e;
    const Construction r = e.Lance(c.commande, c.sel);
    if (c.refus) {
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
    EXPECT_EQ(garde.Lance(c.commande, c.sel).etat, Construction::Etat::Abandonnee);
    EXPECT_EQ(garde.etapes, std::vector<const char*>{"vide"});
    EXPECT_EQ((*garde.jeu)[0].date, 20000101);
  }
}

// Each builder gives the game its own function gives from the same seed, and its message.
TEST(Construction, EachBuilderGivesItsOwnGameAndMessage) {
  const Sel sel = Premiers(38);
  for (C quoi : {C::Generation, C::Brassage, C::BrassageReduit, C::Flash}) {
    Essai e;
    const Construction r = e.Lance({quoi, 20261216, 25, {}, true}, sel);
    auto attendu = std::make_unique<TableJeu>();
    Hasard h;
    h.etat = 20261213;
    if (quoi == C::Generation) Generer(*attendu, sel, h, 20261216, 25, {});
    if (quoi == C::Brassage) Brassage(*attendu, sel, h, 20261216);
    if (quoi == C::BrassageReduit) BrassageReduitJeu(*attendu, sel, h, 20261216);
    if (quoi == C::Flash) SFlash(*attendu, sel, h, 20261216, 25, true);
    EXPECT_EQ(*e.jeu, *attendu) << static_cast<int>(quoi);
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

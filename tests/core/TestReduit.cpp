// The reduced shuffle written into the game table, the guarantee check of any game, and what
// the player is told.
#include <gtest/gtest.h>

#include "core/games/Reduit.hpp"

using namespace ryx::games;

namespace {
Sel Selection(int premier, int dernier) {
  Sel s;
  for (int n = premier; n <= dernier; ++n) s.Ajoute(n);
  return s;
}
}  // namespace

TEST(Reduit, FillsTheGameWithFewGridsThatKeepTheGuaranteeAndSaysSo) {
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  h.etat = 12345;
  const ResultatReduit r = BrassageReduitJeu(*jeu, Selection(1, 12), h, 20261212);
  EXPECT_EQ(r.grilles, 15);
  EXPECT_EQ(r.complet, 220);
  EXPECT_EQ(r.trous, 0);
  EXPECT_EQ(NombreGrilles(*jeu), 15);
  EXPECT_EQ((*jeu)[14].date, 20261212);
  EXPECT_EQ(
      MessageReduit(r),
      "15 grilles au lieu de 220\nGarantie 3 complète : chaque triplet de la sélection est dans une grille du jeu.");

  // The same seed gives the same game; the generator stepped once.
  auto encore = std::make_unique<TableJeu>();
  Hasard h2;
  h2.etat = 12345;
  BrassageReduitJeu(*encore, Selection(1, 12), h2, 20261212);
  EXPECT_EQ(*encore, *jeu);
  EXPECT_EQ(h2.etat, h.etat);
}

TEST(Reduit, TheGuaranteeOfAnyGameCountsItsHoles) {
  auto jeu = std::make_unique<TableJeu>();
  EXPECT_EQ(TrousJeu(*jeu, Selection(1, 6)), 20);  // an empty game holds no triple
  PoseGrille((*jeu)[0], 20261212, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(TrousJeu(*jeu, Selection(1, 6)), 0);
  EXPECT_EQ(TrousJeu(*jeu, Selection(1, 7)), 15);  // every triple holding 7
  EXPECT_EQ(MessageGarantie(1, 7),
            "Garantie 3 incomplète : 1 triplet de la sélection n'est dans aucune grille du jeu (1 trou).");
  EXPECT_EQ(MessageGarantie(15, 7),
            "Garantie 3 incomplète : 15 triplets de la sélection ne sont dans aucune grille du jeu (15 trous).");
  EXPECT_EQ(MessageGarantie(0, 2), "La sélection compte moins de trois numéros : il n'y a pas de triplet à garantir.");
}

// The game is the reduced shuffle of the selection, in the order the player made it, for the one
// seed the generator draws: from the state 12345, 1655067933.
TEST(Reduit, TheGameIsTheShuffleOfTheSeedDrawnOnce) {
  Sel sel;
  for (int n : {41, 7, 23, 3, 48, 16, 35, 12, 29, 44, 20}) sel.Ajoute(n);
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  h.etat = 12345;
  ASSERT_EQ(BrassageReduitJeu(*jeu, sel, h, 20261212).grilles, 11);
  const std::vector<Bloc> attendu = BrassageReduit({41, 7, 23, 3, 48, 16, 35, 12, 29, 44, 20}, 1655067933u);
  ASSERT_EQ(attendu.size(), 11u);
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ((*jeu)[i].n, attendu[i]) << i;
    EXPECT_EQ((*jeu)[i].date, 20261212);
  }
  EXPECT_TRUE((*jeu)[11].vide());
}

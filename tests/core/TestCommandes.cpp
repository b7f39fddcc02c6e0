// When the game commands can be used: one rule for the menu items and their tool buttons, read
// from the game's state and from what the program knows of the game shown.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/app/Commandes.hpp"

using namespace ryx;

namespace {

struct Cas {
  const char* nom;
  EtatCommandes etat;
  // Toujours, Grillable, Jeu, Grilles, Enregistrement, Construction
  std::array<bool, 6> disponible;
};

constexpr std::array<Disponibilite, 6> kGroupes{
    Disponibilite::Toujours, Disponibilite::Grillable,      Disponibilite::Jeu,
    Disponibilite::Grilles,  Disponibilite::Enregistrement, Disponibilite::Construction};

TEST(Commandes, EachGroupFollowsTheGameStateAndTheGamesWithoutGridsKeepOnlyTheOthers) {
  const Cas cas[] = {
      {"rien d'ouvert", {.grillable = true}, {true, true, false, false, false, false}},
      {"nouveau jeu vide", {.grillable = true, .nouveau = true}, {true, true, true, false, false, false}},
      {"jeu nommé sans grille", {.grillable = true, .nomme = true}, {true, true, true, false, false, false}},
      {"grilles enregistrées",
       {.grillable = true, .grilles = true, .nomme = true},
       {true, true, true, true, false, false}},
      {"grilles modifiées",
       {.grillable = true, .grilles = true, .modifie = true},
       {true, true, true, true, true, false}},
      {"sélection complète", {.grillable = true, .selection = true}, {true, true, false, false, false, true}},
      // A game whose grids the program does not know yet: only what is not a game's command.
      {"sans grilles, tout ouvert",
       {.grillable = false, .grilles = true, .nomme = true, .modifie = true, .nouveau = true, .selection = true},
       {true, false, false, false, false, false}},
  };
  for (const Cas& c : cas)
    for (std::size_t g = 0; g < kGroupes.size(); ++g)
      EXPECT_EQ(Disponible(kGroupes[g], c.etat), c.disponible[g]) << c.nom << ", groupe " << g;
}

TEST(Commandes, TheGameShownSaysWhetherItsGridsAreKnown) {
  for (Formule f : kFormules) {
    auto l = std::make_unique<Loto>();
    l->formule = f;
    EXPECT_EQ(EtatDesCommandes(*l, false).grillable, ReglesDe(f).grilles) << ReglesDe(f).nom;
  }
  EXPECT_TRUE(ReglesDe(Formule::Loto649).grilles);
  EXPECT_TRUE(ReglesDe(Formule::Loto549).grilles);
  EXPECT_FALSE(ReglesDe(Formule::EuroMillions).grilles);
  EXPECT_FALSE(ReglesDe(Formule::EuroDreams).grilles);
}

}  // namespace

#include <gtest/gtest.h>

#include "core/utilitaires/Euro.hpp"

using namespace ryx::utilitaires;

namespace {

std::string Convertit(Euro& e, bool versEuro, std::string_view montant) {
  e.setVersEuro(versEuro);
  for (char c : montant) e.Touche(c);
  e.Convertit();
  return e.Resultat();
}

}  // namespace

TEST(Euro, ConversionsAtTheOfficialRate) {
  struct Cas {
    bool versEuro;
    const char* montant;
    const char* resultat;
  };
  const Cas cas[] = {
      {true, "100", "15,24"},   {false, "1", "6,6"},
      {false, "10", "65,6"},    {true, "6,55957", "1"},
      {true, "1000", "152,45"}, {false, "152.45", "1000"},
      {true, "0", "0"},         {true, "0,01", "0"},
      {false, "0,5", "3,3"},    {true, "140000000", "21342862,41"},
  };
  for (const Cas& c : cas) {
    Euro e;
    EXPECT_EQ(Convertit(e, c.versEuro, c.montant), c.resultat) << c.montant;
  }
}

TEST(Euro, WhatEmptiesBothDisplays) {
  // Nothing typed, two commas, and results beyond a 32-bit count of cents or tenths of a franc.
  const std::pair<bool, const char*> cas[] = {
      {true, ""}, {true, "1,,5"}, {true, "141000000"}, {false, "32800000"}, {false, ","}};
  for (const auto& [versEuro, montant] : cas) {
    Euro e;
    EXPECT_EQ(Convertit(e, versEuro, montant), "") << montant;
    EXPECT_EQ(e.Montant(), "") << montant;
  }
  Euro e;
  EXPECT_EQ(Convertit(e, false, "32000000"), "209906240");  // just inside
}

TEST(Euro, KeysAfterAResultStartANewAmountUnlessTheWindowWasLeft) {
  Euro e;
  EXPECT_EQ(Convertit(e, true, "100"), "15,24");
  e.Touche('2');
  EXPECT_EQ(e.Montant(), "2");
  EXPECT_EQ(e.Resultat(), "");
  e.Convertit();
  e.Touche('a');  // any key clears a result, adds nothing
  EXPECT_EQ(e.Montant(), "");
  EXPECT_EQ(Convertit(e, true, "100"), "15,24");
  e.Active();  // coming back to the window keeps the amount going
  e.Touche('0');
  EXPECT_EQ(e.Montant(), "1000");
  EXPECT_EQ(e.Resultat(), "15,24");
  e.Touche('.');
  EXPECT_EQ(e.Montant(), "1000,");
}

TEST(Euro, RateStepsByHundredThousandthsAndNeverBelowOne) {
  Euro e;
  EXPECT_EQ(e.TexteTaux(), "6,55957");
  e.Plus();
  EXPECT_EQ(e.TexteTaux(), "6,55958");
  e.Moins();
  e.Moins();
  EXPECT_EQ(e.TexteTaux(), "6,55956");
  while (e.taux() > 100000) e.Moins();
  EXPECT_EQ(e.TexteTaux(), "1");
  // One franc for one euro: halves of a cent and of a tenth go to the even neighbour.
  const std::tuple<bool, const char*, const char*> moities[] = {{true, "0,005", "0"},    {true, "0,015", "0,02"},
                                                                {true, "0,025", "0,02"}, {false, "0,05", "0"},
                                                                {false, "0,15", "0,2"},  {false, "0,25", "0,2"}};
  for (const auto& [versEuro, montant, resultat] : moities)
    EXPECT_EQ(Convertit(e, versEuro, montant), resultat) << montant;
  for (int i = 0; i < 100005; ++i) e.Moins();
  EXPECT_EQ(e.taux(), 1);
  EXPECT_EQ(e.TexteTaux(), "1E-5");
}

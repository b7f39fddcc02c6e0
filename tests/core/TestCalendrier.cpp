#include <gtest/gtest.h>

#include "core/utilitaires/Calendrier.hpp"

using namespace ryx::utilitaires;

TEST(Calendrier, MonthSteppingKeepsTheDayWithinTheTargetMonth) {
  struct Cas {
    Jour depart;
    int decalage;
    Jour arrivee;
  };
  const Cas cas[] = {
      {{2024, 3, 31}, -1, {2024, 2, 29}},                                      // leap year
      {{2023, 3, 31}, -1, {2023, 2, 28}}, {{1900, 3, 31}, -1, {1900, 2, 28}},  // a century is no leap year...
      {{2000, 3, 31}, -1, {2000, 2, 29}},                                      // ...unless it divides by 400
      {{2023, 1, 31}, 1, {2023, 2, 28}},  {{2023, 12, 15}, 1, {2024, 1, 15}}, {{2024, 1, 15}, -1, {2023, 12, 15}},
      {{2024, 5, 31}, 1, {2024, 6, 30}},  {{2024, 2, 29}, 12, {2025, 2, 28}},
  };
  for (const Cas& c : cas) {
    const Jour r = DecaleMois(c.depart, c.decalage);
    EXPECT_EQ(r, c.arrivee) << c.depart.jour << "/" << c.depart.mois << "/" << c.depart.annee;
  }
}

TEST(Calendrier, ADateIsADayOfTheCalendar) {
  for (long long jour : {20080229LL, 20000229LL, 20080131LL, 20081231LL, 19000101LL, 99991231LL, 10101LL})
    EXPECT_TRUE(DateExiste(jour)) << jour;
  // 30 February, 29 February of common years (a century unless it divides by 400), 31 April,
  // month 0 and 13, day 0 and 32, year 0, and numbers of more than eight digits.
  for (long long faux : {20080230LL, 20070229LL, 19000229LL, 20080431LL, 20080001LL, 20081301LL, 20080100LL, 20080132LL,
                         101LL, 0LL, -20080101LL, 120080101LL, 2008022900LL})
    EXPECT_FALSE(DateExiste(faux)) << faux;
}

TEST(Calendrier, FrenchTitleAndSundayFirstGrid) {
  EXPECT_EQ(TitreMois({2024, 3, 31}), "mars  2024");
  EXPECT_EQ(TitreMois({2025, 1, 1}), "janvier  2025");
  EXPECT_EQ(TitreMois({2026, 8, 1}), "août  2026");
  EXPECT_EQ(TitreMois({2026, 12, 1}), "décembre  2026");
  EXPECT_STREQ(kJoursCourts[0], "dim.");
  EXPECT_STREQ(kJoursCourts[6], "sam.");

  // 1 June 2024 is a Saturday, 1 September 2024 a Sunday, 13 December 2026 a Sunday.
  EXPECT_EQ(JourSemaine({2024, 6, 1}), 6);
  EXPECT_EQ(JourSemaine({2024, 9, 1}), 0);
  EXPECT_EQ(JourSemaine({2026, 12, 13}), 0);
  EXPECT_EQ(JourSemaine({1900, 1, 1}), 1);

  // June 2024 needs all six weeks: Saturday 1 alone in the first, Sunday 30 alone in the last.
  const Semaines juin = GrilleMois(2024, 6);
  EXPECT_EQ(juin[0], (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(juin[1][0], 2);
  EXPECT_EQ(juin[5], (std::array<int, 7>{30, 0, 0, 0, 0, 0, 0}));
  // February 2015 begins on a Sunday and fills exactly four weeks.
  const Semaines fevrier = GrilleMois(2015, 2);
  EXPECT_EQ(fevrier[0], (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(fevrier[3][6], 28);
  EXPECT_EQ(fevrier[4], (std::array<int, 7>{}));
}

/*
 * Tests the clock helpers: Pas steps one field of the displayed time and date text, and
 * RegleHeureSysteme turns a displayed local time into a UTC instant and passes it to an
 * HeureSysteme. A test double records each instant it is asked to set and answers with a chosen
 * refusal. The fixture sets TZ for each test and puts the old value back afterwards, calling tzset
 * both times so the C library rereads it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "core/utilitaires/Horloge.hpp"

using namespace ryx::utilitaires;

namespace {

// Keeps what the program asked of the system clock, and answers as told.
class HeureSystemeEssai : public HeureSysteme {
 public:
  // Every instant handed to Regle, in call order; it stays empty when a value is refused before
  // the system is asked.
  std::vector<std::time_t> demandes;
  // Returned as is by Regle; the last test sets it to make the system refuse.
  std::string refus;
  std::string Regle(std::time_t instant) override {
    demandes.push_back(instant);
    return refus;
  }
};

// The local time zone of the test, put back afterwards.
class FuseauParis : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Remembers whether TZ existed at all, so TearDown can unset it instead of leaving it set to
    // some other value.
    ancien_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    // Central European time with its summer time, written out: no time zone database needed.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
  }
  void TearDown() override {
    if (ancien_)
      ::setenv("TZ", ancien_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> ancien_;
};

// timegm reads the fields as UTC and ignores TZ, so the expected instants do not go through the
// local conversion under test.
std::time_t Utc(int a, int mo, int j, int h, int mn, int s) {
  std::tm t{};
  t.tm_year = a - 1900, t.tm_mon = mo - 1, t.tm_mday = j, t.tm_hour = h, t.tm_min = mn, t.tm_sec = s;
  return ::timegm(&t);
}

}  // namespace

TEST(Horloge, FieldSteppingStaysWithinBounds) {
  struct Cas {
    Champ champ;
    int sens;
    const char* heure;
    const char* date;
    const char* heureApres;
    const char* dateApres;
  };
  // Each field stops at its bound instead of wrapping: hour at 24, minute at 59, day at 31, month
  // at 12, year at 1900 and 2099. Day and month step down to 00, so the stepped text can be an
  // impossible date that RegleHeureSysteme later refuses.
  const Cas cas[] = {
      {Champ::Hr, 1, "23:10:05", "15/01/1999", "24:10:05", "15/01/1999"},
      {Champ::Hr, 1, "24:10:05", "15/01/1999", "24:10:05", "15/01/1999"},
      {Champ::Hr, -1, "00:10:05", "15/01/1999", "00:10:05", "15/01/1999"},
      {Champ::Hr, -1, "10:10:05", "15/01/1999", "09:10:05", "15/01/1999"},
      {Champ::Mn, 1, "10:59:05", "15/01/1999", "10:59:05", "15/01/1999"},
      {Champ::Mn, 1, "10:08:05", "15/01/1999", "10:09:05", "15/01/1999"},
      {Champ::Jo, 1, "10:08:05", "31/01/1999", "10:08:05", "31/01/1999"},
      {Champ::Jo, -1, "10:08:05", "01/01/1999", "10:08:05", "00/01/1999"},
      {Champ::Mo, 1, "10:08:05", "01/12/1999", "10:08:05", "01/12/1999"},
      {Champ::Mo, -1, "10:08:05", "01/01/1999", "10:08:05", "01/00/1999"},
      {Champ::An, -1, "10:08:05", "01/01/1900", "10:08:05", "01/01/1900"},
      {Champ::An, 1, "10:08:05", "01/01/2099", "10:08:05", "01/01/2099"},
      {Champ::An, 1, "10:08:05", "01/01/0099", "10:08:05", "01/01/2000"},  // below 100: from 1900
      {Champ::Aucun, 1, "10:08:05", "01/01/1999", "10:08:05", "01/01/1999"},
      {Champ::Hr, 1, "", "", "", ""},  // nothing shown: nothing changes
  };
  for (const Cas& c : cas) {
    std::string heure = c.heure, date = c.date;
    Pas(heure, date, c.champ, c.sens);
    EXPECT_EQ(heure, c.heureApres) << c.heure << " " << c.date;
    EXPECT_EQ(date, c.dateApres) << c.heure << " " << c.date;
  }
}

// Central European time is UTC+1 in winter and UTC+2 in summer: 14:30 on 15/01 gives 13:30 UTC,
// 14:30 on 15/07 gives 12:30 UTC, and midnight on 29/02/2024 falls back to 23:00 on 28/02.
TEST_F(FuseauParis, TheDisplayedLocalTimeGoesToTheClockThroughTheTimeZone) {
  HeureSystemeEssai h;
  EXPECT_EQ(RegleHeureSysteme(h, "14:30:00", "15/01/1999").raison(), "");
  EXPECT_EQ(RegleHeureSysteme(h, "14:30:00", "15/07/1999").raison(), "");  // summer time: two hours ahead
  EXPECT_EQ(RegleHeureSysteme(h, "00:00:00", "29/02/2024").raison(), "");
  const std::vector<std::time_t> attendu = {Utc(1999, 1, 15, 13, 30, 0), Utc(1999, 7, 15, 12, 30, 0),
                                            Utc(2024, 2, 28, 23, 0, 0)};
  EXPECT_EQ(h.demandes, attendu);
}

// Hour 24, day 00, month 00, 31 February, 29 February of a non-leap year and minute 60 are all
// refused before the system clock is asked.
TEST_F(FuseauParis, ImpossibleValuesAreRefusedAndARefusalIsSaid) {
  HeureSystemeEssai h;
  const std::pair<const char*, const char*> impossibles[] = {{"24:00:00", "15/01/1999"}, {"10:00:00", "00/01/1999"},
                                                             {"10:00:00", "15/00/1999"}, {"10:00:00", "31/02/1999"},
                                                             {"10:00:00", "29/02/2023"}, {"10:60:00", "15/01/1999"}};
  for (const auto& [heure, date] : impossibles) {
    const std::string m = RegleHeureSysteme(h, heure, date).raison();
    EXPECT_NE(m.find("n'existe pas"), std::string::npos) << heure << " " << date;
  }
  EXPECT_EQ(RegleHeureSysteme(h, "24:00:00", "15/01/1999").raison(),
            "L'heure 24:00:00 n'existe pas : l'horloge n'a pas été réglée.");
  EXPECT_EQ(RegleHeureSysteme(h, "10:00:00", "31/02/1999").raison(),
            "La date 31/02/1999 n'existe pas : l'horloge n'a pas été réglée.");
  EXPECT_TRUE(h.demandes.empty());

  // The system's own reason is put in parentheses, and this time the instant did reach Regle, so
  // exactly one request is recorded.
  h.refus = "Permission refusée";
  EXPECT_EQ(RegleHeureSysteme(h, "10:00:00", "15/01/1999").raison(),
            "Le système a refusé de régler l'horloge (Permission refusée).");
  EXPECT_EQ(h.demandes.size(), 1u);
}

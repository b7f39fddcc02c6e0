/*
 * Checks the group tables that Septaine, Dizaine and Finale compute: their row labels and corner
 * text, which row each number falls in, and each row's presence, absence and draws-since counts.
 * Each calculation takes a TableTirages and a Reglages. Draws are added with Ajoute, the first one
 * added being the oldest, as the draws-since counts show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTirages.hpp"
#include "core/stats/Presences.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

using Calcul = Presences (*)(const Tirages&, const Reglages&);

// The labels of the rows where the group is present.
std::vector<std::string> Presents(const Presences& p) {
  std::vector<std::string> r;
  for (const auto& l : p.lignes)
    if (l.presence > 0) r.push_back(l.libelle);
  return r;
}

}  // namespace

TEST(StatsPresences, LabelsAndCornerTexts) {
  TableTirages vide;
  const Presences s = Septaine(vide, {});
  EXPECT_EQ(s.coin, "Septaines");
  std::vector<std::string> libelles;
  for (const auto& l : s.lignes) libelles.push_back(l.libelle);
  EXPECT_EQ(libelles, (std::vector<std::string>{"Septaine 1-7", "Septaine 8-14", "Septaine 15-21", "Septaine 22-28",
                                                "Septaine 29-35", "Septaine 36-42", "Septaine 43-49"}));
  const Presences d = Dizaine(vide, {});
  ASSERT_EQ(d.lignes.size(), 5u);
  EXPECT_EQ(d.coin, "Dizaines");
  EXPECT_EQ(d.lignes[4].libelle, "Dizaine 4");
  const Presences f = Finale(vide, {});
  ASSERT_EQ(f.lignes.size(), 10u);
  EXPECT_EQ(f.coin, "Finales");
  EXPECT_EQ(f.lignes[9].libelle, "Finale 9");
  for (const auto* p : {&s, &d, &f}) {  // an empty table is all zeros
    EXPECT_EQ(p->tirages, 0);
    for (const auto& l : p->lignes) EXPECT_EQ(l.presence + l.absence + l.depuis, 0);
  }
}

TEST(StatsPresences, EachNumberFallsInItsGroup) {
  struct Cas {
    int numero;
    Calcul calcul;
    const char* groupe;
  };
  // Groups of seven run from 1-7 to 43-49, tens go by the tens digit and finals by the last digit.
  // So 49 is Septaine 43-49, Dizaine 4 and Finale 9, while 10 is Dizaine 1 but Finale 0.
  const Cas cas[] = {
      {7, Septaine, "Septaine 1-7"}, {8, Septaine, "Septaine 8-14"}, {49, Septaine, "Septaine 43-49"},
      {10, Dizaine, "Dizaine 1"},    {9, Dizaine, "Dizaine 0"},      {49, Dizaine, "Dizaine 4"},
      {10, Finale, "Finale 0"},      {49, Finale, "Finale 9"},       {21, Finale, "Finale 1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    TableTirages t;  // the other numbers of the draw are damaged, so never counted
    // The 0s and the 50 lie outside 1..49, so only c.numero can mark a group present.
    t.Ajoute({c.numero, 0, 0, 0, 0, 50, 0});
    EXPECT_EQ(Presents(c.calcul(t, {})), std::vector<std::string>{c.groupe});
  }
}

TEST(StatsPresences, PresenceAbsenceAndDrawsSince) {
  TableTirages t;
  t.Ajoute({3, 5, 8, 21, 27, 44, 10})  // tens 0, 2, 4 (and 1 by its complementary number)
      .Ajoute({1, 2, 3, 4, 5, 6, 7})
      .Ajoute({1, 2, 3, 40, 41, 42, 30});
  struct Cas {
    bool complementaire;
    std::vector<int> presence, depuis;
  };
  // Without the complementary number, tens 1 and 3 are never present. With it, the 10 of the
  // oldest draw and the 30 of the newest add one presence each. Depuis counts the draws after the
  // last presence: ten 2 appears only in the oldest of three draws, so it gets 2, and ten 1 gets 2
  // from the same draw. A group that is never present keeps depuis at 0.
  const Cas cas[] = {
      {false, {3, 0, 1, 0, 2}, {0, 0, 2, 0, 0}},
      {true, {3, 1, 1, 1, 2}, {0, 2, 2, 0, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.complementaire);
    const Presences p = Dizaine(t, Avec(c.complementaire));
    EXPECT_EQ(p.tirages, 3);
    for (std::size_t g = 0; g < 5; ++g) {
      EXPECT_EQ(p.lignes[g].presence, c.presence[g]) << g;
      // Absence counts the draws without the group, so presence plus absence makes the three
      // draws.
      EXPECT_EQ(p.lignes[g].absence, 3 - c.presence[g]) << g;
      EXPECT_EQ(p.lignes[g].depuis, c.depuis[g]) << g;
    }
  }
}

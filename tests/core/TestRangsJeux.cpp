// The ranks of EuroMillions and EuroDreams, era by era.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"
#include "core/games/Rangs.hpp"

using namespace ryx;
using namespace ryx::games;

namespace {

// Each era's boundary, from both sides: the last draw before it and the first after.
TEST(RangsJeux, EachEraGivesItsRanks) {
  struct Cas {
    Formule jeu;
    std::int32_t date;
    int numeros, second, rang;
  };
  const Cas cas[] = {
      {Formule::EuroMillions, 20040213, 5, 2, 1},  {Formule::EuroMillions, 20110506, 2, 2, 9},
      {Formule::EuroMillions, 20110506, 3, 1, 8},  {Formule::EuroMillions, 20110506, 2, 0, 0},
      {Formule::EuroMillions, 20110506, 2, 1, 12}, {Formule::EuroMillions, 20110510, 2, 2, 8},
      {Formule::EuroMillions, 20110510, 3, 1, 9},  {Formule::EuroMillions, 20110510, 2, 0, 13},
      {Formule::EuroMillions, 20160923, 4, 0, 6},  {Formule::EuroMillions, 20160923, 3, 2, 7},
      {Formule::EuroMillions, 20160927, 3, 2, 6},  {Formule::EuroMillions, 20160927, 4, 0, 7},
      {Formule::EuroMillions, 20260821, 1, 2, 11}, {Formule::EuroMillions, 20260821, 1, 1, 0},
      {Formule::EuroMillions, 20260821, 0, 2, 0},  {Formule::EuroDreams, 20231106, 6, 1, 1},
      {Formule::EuroDreams, 20231106, 6, 0, 2},    {Formule::EuroDreams, 20251204, 5, 1, 3},
      {Formule::EuroDreams, 20251204, 5, 0, 3},    {Formule::EuroDreams, 20251204, 2, 1, 6},
      {Formule::EuroDreams, 20251204, 1, 1, 0},    {Formule::Loto549, 20260803, 5, 1, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RangDuJeu(ReglesDe(c.jeu), c.date, c.numeros, c.second), c.rang)
        << ReglesDe(c.jeu).nom << " " << c.date << " " << c.numeros << "+" << c.second;

  const Regles& em = ReglesDe(Formule::EuroMillions);
  EXPECT_EQ(CombinaisonDuRang(em, 20160927, 6), "3+2");
  EXPECT_EQ(CombinaisonDuRang(em, 20160927, 7), "4");
  EXPECT_EQ(CombinaisonDuRang(em, 20110506, 13), "");
  EXPECT_EQ(CombinaisonDuRang(ReglesDe(Formule::EuroDreams), 20251204, 1), "6+1");
  EXPECT_EQ(CombinaisonDuRang(ReglesDe(Formule::EuroDreams), 20251204, 4), "4");
}

// Rents count their months; other ranks, and other games, their amount.
TEST(RangsJeux, ARentIsWorthItsMonths) {
  const Regles& ed = ReglesDe(Formule::EuroDreams);
  EXPECT_EQ(ValeurRang(ed, 1, 2000000), 720000000);  // 20 000 € a month for 30 years
  EXPECT_EQ(ValeurRang(ed, 2, 200000), 12000000);    // 2 000 € a month for 5 years
  EXPECT_EQ(ValeurRang(ed, 3, 10000), 10000);
  EXPECT_EQ(ValeurRang(ed, 1, -1), -1);  // no amount stays no amount
  EXPECT_EQ(ValeurRang(ReglesDe(Formule::EuroMillions), 1, 17000000000), 17000000000);
}

double Combinaisons(int n, int k) {
  if (k < 0 || k > n) return 0;
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// The odds of a combination of the era: `numeros` of the numbers drawn and `second` of the
// second pool (any count for kSecondQuelconque).
double Chance(const Ere& e, const Combinaison& c) {
  const int n = e.numeros.max, k = e.numeros.tires, s = e.second.max, t = e.second.tires;
  const double numeros = Combinaisons(k, c.numeros) * Combinaisons(n - k, k - c.numeros) / Combinaisons(n, k);
  if (c.second == kSecondQuelconque) return numeros;
  return numeros * Combinaisons(t, c.second) * Combinaisons(s - t, t - c.second) / Combinaisons(s, t);
}

// The operator's winner counts prove each era's table: over an era, the winners of two
// neighbouring ranks stand in the ratio of their odds within 3 % (a swap of two ranks, as 3+2
// and 4+0 in 2016, is off by 5 %: the players' own choices make the rest). Ranks with few
// winners are left to chance.
TEST(RangsJeux, TheWinnerCountsOfEachEraFollowTheOddsOfItsRanks) {
  for (const Formule f : {Formule::EuroMillions, Formule::EuroDreams}) {
    auto loto = std::make_unique<Loto>();
    loto->formule = f;
    ASSERT_TRUE(draws::ChargeHistorique(*loto).lu);
    const Regles& r = ReglesDe(f);
    for (const Ere& e : r.eres) {
      std::vector<double> gagnants(e.rangs.size());
      for (int i = 0; i < NombreTirages(loto->tirages); ++i) {
        const auto t = static_cast<std::size_t>(i);
        if (&EreDu(r, loto->tirages[t].date) != &e) continue;
        for (std::size_t g = 0; g < e.rangs.size() && g < loto->rapports[t].rangs; ++g)
          gagnants[g] += loto->rapports[t].rang[g].gagnants;
      }
      int comparees = 0;
      for (std::size_t g = 1; g < e.rangs.size(); ++g) {
        if (gagnants[g - 1] < 20000 || gagnants[g] < 20000) continue;
        const double observe = gagnants[g] / gagnants[g - 1];
        const double attendu = Chance(e, e.rangs[g]) / Chance(e, e.rangs[g - 1]);
        EXPECT_NEAR(observe / attendu, 1, 0.03) << r.nom << " from " << e.depuis << ", ranks " << g << " and " << g + 1;
        ++comparees;
      }
      EXPECT_GE(comparees, 2) << r.nom << " from " << e.depuis;
    }
  }
}

}  // namespace

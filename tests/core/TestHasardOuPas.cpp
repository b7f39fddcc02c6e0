// Whether a history is consistent with chance: the χ² law against its published tables, the
// correction for draws without replacement, the exact probability of the longest delay, Holm's
// correction, and the verdict on real and rigged histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "core/games/Flash.hpp"
#include "core/stats/HasardOuPas.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

// `tirages` draws of six numbers (and a seventh as the complementary one) drawn without
// replacement by the program's own generator.
std::unique_ptr<Tirages> Histoire(int tirages, std::uint32_t graine) {
  auto t = std::make_unique<Tirages>();
  games::Hasard h;
  h.etat = graine;
  for (int i = 0; i < tirages; ++i) {
    const games::Grille g = games::GrilleFlash(games::Sel{}, h, false, 6);
    TTirage& d = (*t)[static_cast<std::size_t>(i)];
    d.date = 20000101 + i;
    for (std::size_t p = 0; p < 6; ++p) d.n[p] = static_cast<std::uint8_t>(g[p]);
    int c = static_cast<int>(h.Tire(49)) + 1;
    while (std::find(g.begin(), g.end(), c) != g.end()) c = static_cast<int>(h.Tire(49)) + 1;
    d.n[6] = static_cast<std::uint8_t>(c);
  }
  return t;
}

}  // namespace

TEST(HasardOuPas, ChiSquareTailMatchesPublishedTables) {
  struct Cas {
    double x;
    int ddl;
    double p;
  };
  // Critical values of the χ² tables, to their three published decimals.
  const Cas cas[] = {{3.841, 1, 0.05},   {6.635, 1, 0.01},    {5.991, 2, 0.05},   {16.919, 9, 0.05},
                     {21.666, 9, 0.01},  {18.307, 10, 0.05},  {65.171, 48, 0.05}, {73.683, 48, 0.01},
                     {33.098, 48, 0.95}, {124.342, 100, 0.05}};
  for (const Cas& c : cas) EXPECT_NEAR(QueueKhiDeux(c.x, c.ddl), c.p, c.p * 2e-3) << c.x << " " << c.ddl;
  EXPECT_DOUBLE_EQ(QueueKhiDeux(0, 48), 1.0);
  EXPECT_NEAR(QueueKhiDeux(7.0, 2), std::exp(-3.5), 1e-12);  // two degrees: exactly e^(-x/2)
  EXPECT_LT(QueueKhiDeux(500, 48), 1e-60);
}

// Under chance X² over the 49 numbers averages 49 - k, not 48: the correction brings it to 48.
TEST(HasardOuPas, DrawsWithoutReplacementAreCorrected) {
  double somme = 0, corrige = 0;
  const int histoires = 200;
  for (int i = 0; i < histoires; ++i) {
    const auto t = Histoire(600, static_cast<std::uint32_t>(i + 1));
    std::array<int, kMaxNumero + 1> sorties{};
    for (int d = 0; d < 600; ++d)
      for (std::size_t p = 0; p < 6; ++p) ++sorties[(*t)[static_cast<std::size_t>(d)].n[p]];
    const TestKhiDeux k = KhiDeuxNumeros(sorties, 600, 6, 49);
    somme += k.khiDeux;
    corrige += k.statistique;
  }
  EXPECT_NEAR(somme / histoires, 43.0, 1.5);
  EXPECT_NEAR(corrige / histoires, 48.0, 1.7);
}

// The chance that some number is absent from the last d draws: exact, against whole histories
// simulated with a seed.
TEST(HasardOuPas, LongestDelayProbabilityIsExact) {
  EXPECT_DOUBLE_EQ(ProbaRetardMax(1, 6), 1.0);  // 43 numbers miss every draw
  EXPECT_DOUBLE_EQ(ProbaRetardMax(0, 6), 1.0);
  for (int d : {20, 35, 60}) {
    int fois = 0;
    const int essais = 3000;
    for (int e = 0; e < essais; ++e) {
      const auto t = Histoire(d, static_cast<std::uint32_t>(1000 * d + e));
      std::uint64_t vus = 0;
      for (int i = 0; i < d; ++i)
        for (std::size_t p = 0; p < 6; ++p) vus |= std::uint64_t{1} << (*t)[static_cast<std::size_t>(i)].n[p];
      fois += std::popcount(vus >> 1) < 49;
    }
    EXPECT_NEAR(ProbaRetardMax(d, 6), static_cast<double>(fois) / essais, 0.03) << d;
  }
  EXPECT_NEAR(ProbaRetardNumero(10, 7), std::pow(42.0 / 49, 10), 1e-15);
  EXPECT_EQ(PhraseRetard(9, 6), "Retard de 9 tirages : arrive par hasard à 1 numéro sur 3");
  EXPECT_EQ(PhraseRetard(0, 6), "Sorti au dernier tirage");
}

TEST(HasardOuPas, HolmAdjustsInOrder) {
  // p sorted 0.01, 0.02, 0.03, 0.5: × 4, × 3, × 2, × 1, then never below the one before.
  const std::vector<double> a = Holm({0.03, 0.01, 0.5, 0.02});
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[1], 0.04, 1e-12);
  EXPECT_NEAR(a[3], 0.06, 1e-12);
  EXPECT_NEAR(a[0], 0.06, 1e-12);
  EXPECT_NEAR(a[2], 0.5, 1e-12);
  // The running maximum: 0.04 alone would pass at 5 %, but it comes after 0.03 × 2 = 0.06, and
  // a test is never kept where a smaller p-value before it was not.
  const std::vector<double> b = Holm({0.04, 0.03});
  EXPECT_NEAR(b[1], 0.06, 1e-12);
  EXPECT_NEAR(b[0], 0.06, 1e-12);
  EXPECT_GT(b[0], 0.05);
  const std::vector<double> c = Holm({0.011, 0.5, 0.01});  // 0.03, then 0.022 raised to 0.03
  EXPECT_NEAR(c[2], 0.03, 1e-12);
  EXPECT_NEAR(c[0], 0.03, 1e-12);
  EXPECT_NEAR(c[1], 0.5, 1e-12);
  // One p-value of 0.001 among 49 stays significant; 0.002 does not survive 49 tries.
  std::vector<double> p(49, 0.5);
  p[7] = 0.001;
  EXPECT_LT(Holm(p)[7], 0.05);
  p[7] = 0.002;
  EXPECT_GT(Holm(p)[7], 0.05);
}

TEST(HasardOuPas, TheVerdictOnAFairAndARiggedHistory) {
  Reglages r;
  const auto juste = Histoire(2000, 77);
  const HasardOuPas h = Examine(*juste, r);
  EXPECT_EQ(h.tirages, 2000);
  EXPECT_GT(h.frequences.p, 0.05);
  EXPECT_TRUE(h.anormaux.empty());
  EXPECT_EQ(h.verdict.rfind("Rien dans ces 2\u00a0000 tirages ne s'écarte du hasard (p = ", 0), 0u) << h.verdict;

  // 17 as the complementary number of one draw in three, counted with the six: its outputs are
  // beyond chance; the complementary numbers it replaced were spread over all the others.
  auto truque = Histoire(2000, 77);
  for (int i = 0; i < 2000; i += 3) {
    TTirage& d = (*truque)[static_cast<std::size_t>(i)];
    if (std::find(d.n.begin(), d.n.begin() + 6, 17) == d.n.begin() + 6) d.n[6] = 17;
  }
  Reglages avecComplementaire;
  avecComplementaire.Complementaire = true;
  const HasardOuPas t = Examine(*truque, avecComplementaire);
  EXPECT_EQ(t.k, 7);
  EXPECT_LT(t.frequences.p, 0.001);
  EXPECT_EQ(t.anormaux, std::vector<int>{17});
  EXPECT_NE(t.verdict.find("les sorties des numéros s'écartent du hasard"), std::string::npos) << t.verdict;
  EXPECT_NE(t.verdict.find("Le numéro 17 sort du hasard, même compté parmi 49."), std::string::npos) << t.verdict;

  Tirages vide{};
  EXPECT_EQ(Examine(vide, r).verdict, "Il n'y a aucun tirage : rien à examiner.");
}

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/games/BrassageReduit.hpp"
#include "core/games/Couverture.hpp"

using namespace ryx::games;

namespace {

// v numbers spread over 1 .. 49, not in ascending order.
std::vector<int> Selection(int v) {
  std::vector<int> sel;
  for (int i = 0; i < v; ++i) sel.push_back(49 - (i * 19) % 49);
  return sel;
}

bool Sorted6(const Bloc& b, int haut) {
  for (std::size_t i = 0; i < 6; ++i) {
    if (b[i] > haut) return false;
    if (i > 0 && b[i - 1] >= b[i]) return false;
  }
  return true;
}

}  // namespace

TEST(DesignsGarantie3, EveryShippedDesignCoversEveryTriple) {
  for (int v = 6; v <= 49; ++v) {
    SCOPED_TRACE(v);
    const auto d = DesignGarantie3(v);
    ASSERT_FALSE(d.empty());
    for (const auto& b : d) ASSERT_TRUE(Sorted6(b, v - 1));
    EXPECT_EQ(TriplesNonCouverts(d, v), 0);
    // No cover goes below the Schönheim bound: a smaller one would mean a broken check.
    EXPECT_GE(static_cast<int>(d.size()), BorneSchonheim(v));
    // At most 5 % above the best known cover up to 30 points, 15 % above up to 49.
    EXPECT_LE(static_cast<double>(d.size()), MeilleureConnue(v) * (v <= 30 ? 1.05 : 1.15));
  }
  EXPECT_TRUE(DesignGarantie3(5).empty());
  EXPECT_TRUE(DesignGarantie3(50).empty());
}

TEST(DesignsGarantie3, SchonheimBoundsAndFullShuffle) {
  const struct {
    int v, borne, complet;
  } cas[] = {{6, 1, 20}, {12, 14, 220}, {20, 64, 1140}, {30, 205, 4060}, {37, 401, 7770}, {49, 948, 8000}};
  for (const auto& c : cas) {
    EXPECT_EQ(BorneSchonheim(c.v), c.borne) << c.v;
    EXPECT_EQ(GrillesBrassageComplet(c.v), c.complet) << c.v;
  }
  EXPECT_EQ(MeilleureConnue(12), 15);
  EXPECT_EQ(MeilleureConnue(49), 1042);
}

TEST(BrassageReduit, GridsOfTheSelectionHoldEveryTriple) {
  for (int v = 6; v <= 49; ++v) {
    SCOPED_TRACE(v);
    const auto sel = Selection(v);
    const auto g = BrassageReduit(sel, 7);
    EXPECT_EQ(g.size(), DesignGarantie3(v).size());
    EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
    for (const auto& grille : g) {
      ASSERT_TRUE(Sorted6(grille, 49));
      for (auto n : grille) ASSERT_NE(std::find(sel.begin(), sel.end(), n), sel.end());
    }
    EXPECT_EQ(Trous(g, sel), 0);
  }
}

TEST(BrassageReduit, SameSeedSameGameOtherSeedOtherMapping) {
  const auto sel = Selection(20);
  EXPECT_EQ(BrassageReduit(sel, 42), BrassageReduit(sel, 42));
  EXPECT_NE(BrassageReduit(sel, 42), BrassageReduit(sel, 43));
  EXPECT_EQ(BrassageReduit({1, 2, 3, 4, 5, 6}, 9), (std::vector<Bloc>{{1, 2, 3, 4, 5, 6}}));
}

TEST(BrassageReduit, RefusesShortOrFaultySelections) {
  EXPECT_TRUE(BrassageReduit({}, 1).empty());
  EXPECT_TRUE(BrassageReduit({3, 9, 17, 22, 40}, 1).empty());
  EXPECT_THROW(BrassageReduit({1, 2, 3, 4, 5, 5, 7}, 1), std::invalid_argument);
  EXPECT_THROW(BrassageReduit({0, 2, 3, 4, 5, 6, 7}, 1), std::invalid_argument);
  EXPECT_THROW(BrassageReduit({1, 2, 3, 4, 5, 6, 50}, 1), std::invalid_argument);
}

TEST(Trous, CountsTheTriplesOfTheSelectionThatNoGridHolds) {
  const std::vector<int> sept{1, 2, 3, 4, 5, 6, 7};
  const struct {
    std::vector<Bloc> jeu;
    std::vector<int> sel;
    long long trous;
  } cas[] = {
      {{}, sept, 35},
      {{{1, 2, 3, 4, 5, 6}}, sept, 15},
      // The second grid adds the triples with 7 but not 6: only {6, 7, x} are left, x = 1 .. 5.
      {{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, sept, 5},
      {{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}, sept, 15},
      // Numbers outside the selection cover nothing; the selection may come in any order.
      {{{1, 2, 8, 9, 10, 11}}, {8, 2, 1}, 0},
      {{{1, 2, 8, 9, 10, 11}}, {8, 2, 3}, 1},
      // A grid read from a file may hold repeats and numbers outside 1 .. 49.
      {{{1, 1, 2, 2, 3, 3}}, {1, 2, 3, 4}, 3},
      {{{0, 1, 2, 50, 255, 3}}, {1, 2, 3}, 0},
      {{{1, 2, 3, 4, 5, 6}}, {1, 2}, 0},
      {{{1, 2, 3, 4, 5, 6}}, {1, 2, 2, 3, 60}, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(Trous(c.jeu, c.sel), c.trous) << c.trous;
  // The first grid of a reduced shuffle missing: its 20 triples are uncovered, at least one of them
  // by no other grid.
  auto g = BrassageReduit(Selection(30), 1);
  g.erase(g.begin());
  EXPECT_GE(Trous(g, Selection(30)), 1);
  EXPECT_LE(Trous(g, Selection(30)), 20);
}

TEST(ChercheCouverture, RunTimeSearchGivesACompleteCoverWithinItsBounds) {
  ParametresRecherche p;
  p.v = 16;
  p.graine = 5;
  p.pas = 30'000;
  p.secondes = 0;  // steps alone bound it: the same seed gives the same cover
  const auto a = ChercheCouverture(p);
  EXPECT_EQ(TriplesNonCouverts(a, 16), 0);
  EXPECT_LT(a.size(), CouvertureGloutonne(16, 5).size());
  EXPECT_EQ(ChercheCouverture(p), a);

  // The progress is told, and a false answer stops the search with a complete cover.
  int appels = 0;
  p.v = 30;
  p.pas = 0;
  p.secondes = 60;
  p.avancement = [&](const Avancement& av) {
    EXPECT_GT(av.blocs, 0);
    return ++appels < 3;
  };
  const auto b = ChercheCouverture(p);
  EXPECT_EQ(appels, 3);
  EXPECT_EQ(TriplesNonCouverts(b, 30), 0);

  // A cover to start from is never made worse; a faulty one is not used.
  ParametresRecherche q;
  q.v = 12;
  q.depart = DesignGarantie3(12);
  q.pas = 1000;
  EXPECT_LE(ChercheCouverture(q).size(), q.depart.size());
  q.depart = {{0, 1, 2, 3, 4, 99}};
  EXPECT_EQ(TriplesNonCouverts(ChercheCouverture(q), 12), 0);
  p.v = 5;
  EXPECT_TRUE(ChercheCouverture(p).empty());

  // Neither bound given: the default budget of steps applies (the progress moves on), so the search
  // cannot run without end.
  ParametresRecherche sans;
  sans.v = 7;
  sans.pas = 0;
  sans.secondes = 0;
  double fraction = 0;
  sans.avancement = [&](const Avancement& av) {
    fraction = av.fraction;
    return av.fraction == 0;
  };
  const auto c = ChercheCouverture(sans);
  EXPECT_GT(fraction, 0);
  EXPECT_EQ(TriplesNonCouverts(c, 7), 0);
  EXPECT_EQ(c.size(), 4u);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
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

// Eleven numbers given in no order, and one seed: the design of 11 points laid on them in the
// order 12, 29, 7, 41, 44, 35, 20, 3, 48, 23, 16 (its first block, points 0 1 2 4 5 10, gives
// 7 12 16 29 35 44).
TEST(BrassageReduit, OneSelectionAndSeedGiveTheseGrids) {
  const std::vector<int> sel{41, 7, 23, 3, 48, 16, 35, 12, 29, 44, 20};
  const std::vector<Bloc> attendu{
      {3, 7, 12, 20, 29, 48},  {3, 7, 16, 23, 29, 41},   {3, 7, 23, 35, 44, 48},   {3, 12, 16, 20, 23, 44},
      {3, 12, 16, 35, 41, 48}, {3, 20, 29, 35, 41, 44},  {7, 12, 16, 29, 35, 44},  {7, 12, 20, 23, 35, 41},
      {7, 16, 20, 41, 44, 48}, {12, 23, 29, 41, 44, 48}, {16, 20, 23, 29, 35, 48},
  };
  EXPECT_EQ(BrassageReduit(sel, 20261212), attendu);
  // The game does not depend on the order in which the selection is given.
  std::vector<int> croissante = sel;
  std::sort(croissante.begin(), croissante.end());
  EXPECT_EQ(BrassageReduit(croissante, 20261212), attendu);
}

namespace {

// The order step by step, as written down: the selected numbers ascending, then from the last
// place down to the second, each place exchanged with a place drawn at or below it.
std::vector<int> OrdreTire(std::vector<int> sel, std::uint32_t graine) {
  std::sort(sel.begin(), sel.end());
  AleaDesign alea(graine);
  for (std::size_t place = sel.size() - 1; place >= 1; --place) {
    const std::size_t tiree = alea.Sous(place + 1);
    std::swap(sel[place], sel[tiree]);
  }
  return sel;
}

// Point p of the design becomes the p-th number of the order; grids and game sorted.
std::vector<Bloc> Pose(const std::vector<Bloc>& design, const std::vector<int>& ordre) {
  std::vector<Bloc> jeu;
  for (const Bloc& b : design) {
    Bloc g;
    for (std::size_t i = 0; i < 6; ++i) g[i] = static_cast<std::uint8_t>(ordre[b[i]]);
    std::sort(g.begin(), g.end());
    jeu.push_back(g);
  }
  std::sort(jeu.begin(), jeu.end());
  return jeu;
}

}  // namespace

// Over many seeds, the game is the design laid in the order drawn step by step, and that order
// puts every number on every point about equally often: the drawing is neither stuck nor leaning.
TEST(BrassageReduit, TheDesignIsLaidInTheOrderDrawnStepByStep) {
  for (int v : {7, 11, 12, 24, 49}) {
    SCOPED_TRACE(v);
    // Enough seeds to judge every number on every point of the small designs.
    const int graines = v <= 11 ? 700 : 100;
    const auto sel = Selection(v);
    const auto design = DesignGarantie3(v);
    std::vector<std::vector<int>> fois(50, std::vector<int>(static_cast<std::size_t>(v)));
    for (int graine = 0; graine < graines; ++graine) {
      const auto ordre = OrdreTire(sel, static_cast<std::uint32_t>(graine));
      ASSERT_EQ(BrassageReduit(sel, static_cast<std::uint32_t>(graine)), Pose(design, ordre)) << graine;
      for (std::size_t point = 0; point < ordre.size(); ++point) ++fois[static_cast<std::size_t>(ordre[point])][point];
    }
    if (v > 11) continue;
    for (int n : sel)
      for (int point = 0; point < v; ++point) {
        const int f = fois[static_cast<std::size_t>(n)][static_cast<std::size_t>(point)];
        EXPECT_GE(f * 2 * v, graines) << n << " on point " << point;
        EXPECT_LE(f * v, graines * 2) << n << " on point " << point;
      }
  }
}

// Seven numbers: the design's four grids share its points 0, 1 and 2, so a game shows which three
// numbers the order put there. Over 700 seeds every one of the 35 possible threes turns up, none
// less than half or more than twice as often as its even share of 20.
TEST(BrassageReduit, EveryThreeOfSevenNumbersCanBeInAllTheGrids) {
  const std::vector<int> sel{4, 9, 15, 22, 30, 38, 45};
  std::map<std::vector<int>, int> fois;
  for (std::uint32_t graine = 0; graine < 700; ++graine) {
    const auto jeu = BrassageReduit(sel, graine);
    ASSERT_EQ(jeu.size(), 4u);
    std::vector<int> partout;
    for (int n : sel)
      if (std::all_of(jeu.begin(), jeu.end(), [n](const Bloc& g) { return std::count(g.begin(), g.end(), n) == 1; }))
        partout.push_back(n);
    ASSERT_EQ(partout.size(), 3u) << graine;
    ++fois[partout];
  }
  EXPECT_EQ(fois.size(), 35u);
  for (const auto& [trois, f] : fois) {
    EXPECT_GE(f, 10) << trois[0] << " " << trois[1] << " " << trois[2];
    EXPECT_LE(f, 40) << trois[0] << " " << trois[1] << " " << trois[2];
  }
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

// Today's Loto: grids of five numbers, from the covers C(v, 5, 3).
namespace {

// A block of five: points ascending in places 0 .. 4, each at most `haut`, and `place5` after them.
bool Sorted5(const Bloc& b, int haut, int place5) {
  for (std::size_t i = 0; i < 5; ++i) {
    if (b[i] > haut) return false;
    if (i > 0 && b[i - 1] >= b[i]) return false;
  }
  return b[5] == place5;
}

OptionsBrassage Cinq() {
  OptionsBrassage o;
  o.numeros = 5;
  return o;
}

}  // namespace

// The sizes whose shipped cover is still more than 15 % above the Schönheim bound, each with the
// size shipped (see docs/garantie3.md): a better cover shortens the table, a worse one fails.
// v = 10 stays in it for good: no cover of 16 blocks exists (a SAT solver's proof, in the same
// document), and 17 is 21 % above the bound of 14.
const std::map<int, int> kAuDessusDuBut = {{10, 17}, {14, 43}, {29, 427}, {32, 576}, {47, 1932}};

TEST(DesignsGarantie3Cinq, EveryShippedDesignCoversEveryTripleWithin15PercentOfSchonheim) {
  for (int v = 6; v <= 49; ++v) {
    SCOPED_TRACE(v);
    const auto d = DesignGarantie3(v, 5);
    ASSERT_FALSE(d.empty());
    for (const auto& b : d) ASSERT_TRUE(Sorted5(b, v - 1, kHorsBloc));
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
    EXPECT_EQ(TriplesNonCouverts(d, v, 5), 0);
    const int taille = static_cast<int>(d.size()), borne = BorneSchonheim(v, 5);
    EXPECT_GE(taille, borne);
    const auto au = kAuDessusDuBut.find(v);
    if (au == kAuDessusDuBut.end()) {
      EXPECT_LE(taille * 100, borne * 115);
    } else {
      EXPECT_GT(taille * 100, borne * 115);  // within the goal now: out of the table
      EXPECT_LE(taille, au->second);
    }
  }
  for (const auto& [v, k] : {std::pair{5, 5}, {50, 5}, {12, 4}, {12, 7}}) EXPECT_TRUE(DesignGarantie3(v, k).empty());
}

TEST(DesignsGarantie3Cinq, SchonheimBoundsOfFivePointBlocks) {
  // ceil(v/5 ceil((v-1)/4 ceil((v-2)/3))), worked by hand.
  const struct { int v, borne; } cas[] = {{6, 4}, {7, 5}, {10, 14}, {17, 68}, {20, 116}, {30, 438}, {49, 1882}};
  for (const auto& c : cas) EXPECT_EQ(BorneSchonheim(c.v, 5), c.borne) << c.v;
  EXPECT_EQ(BorneSchonheim(5, 5), 0);
  EXPECT_EQ(BorneSchonheim(20, 4), 0);
  // The number of triples does not depend on the grids' size; the bound of six stays the default.
  EXPECT_EQ(BorneSchonheim(49, 6), BorneSchonheim(49));
}

TEST(TriplesNonCouverts, OnlyTheFirstKPlacesOfABlockCount) {
  const Bloc six{0, 1, 2, 3, 4, 5};
  const Bloc cinq{0, 1, 2, 3, 4, kHorsBloc};
  const struct {
    std::vector<Bloc> blocs;
    int v, k;
    long long trous;
  } cas[] = {
      {{six}, 6, 6, 0},
      {{six}, 6, 5, 10},  // the triples with point 5: C(5, 2)
      {{cinq}, 6, 5, 10},
      {{cinq}, 6, 6, 10},  // kHorsBloc is no point
      // With point 5 beside 1 .. 4: only {0, x, 5} are left, x = 1 .. 4.
      {{cinq, {1, 2, 3, 4, 5, kHorsBloc}}, 6, 5, 4},
  };
  for (const auto& c : cas) EXPECT_EQ(TriplesNonCouverts(c.blocs, c.v, c.k), c.trous) << c.trous << " k=" << c.k;
}

TEST(BrassageReduit, FiveNumberGridsHoldEveryTripleOfTheSelection) {
  for (int v = 5; v <= 49; ++v) {
    SCOPED_TRACE(v);
    const auto sel = Selection(v);
    const auto g = BrassageReduit(sel, 7, Cinq());
    EXPECT_EQ(g.size(), v == 5 ? 1u : DesignGarantie3(v, 5).size());
    EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
    for (const auto& grille : g) {
      ASSERT_TRUE(Sorted5(grille, 49, 0));
      for (std::size_t i = 0; i < 5; ++i) ASSERT_NE(std::find(sel.begin(), sel.end(), grille[i]), sel.end());
    }
    EXPECT_EQ(Trous(g, sel), 0);
  }
  EXPECT_EQ(BrassageReduit({30, 4, 17, 45, 9}, 3, Cinq()), (std::vector<Bloc>{{4, 9, 17, 30, 45, 0}}));
  EXPECT_TRUE(BrassageReduit({30, 4, 17, 45}, 3, Cinq()).empty());
  // Six numbers: every three of them in one of the grids, which are not a single grid of six.
  const auto six = BrassageReduit({1, 2, 3, 4, 5, 6}, 9, Cinq());
  EXPECT_EQ(six.size(), DesignGarantie3(6, 5).size());
  EXPECT_EQ(Trous(six, {1, 2, 3, 4, 5, 6}), 0);
  for (int numeros : {4, 7, 0}) {
    OptionsBrassage o;
    o.numeros = numeros;
    EXPECT_THROW(BrassageReduit(Selection(12), 1, o), std::invalid_argument) << numeros;
  }
  EXPECT_THROW(BrassageReduit({1, 2, 3, 4, 5, 5}, 1, Cinq()), std::invalid_argument);
}

// The five-point design laid on the selection in the same order drawn from the seed as for six,
// the same seed giving the same game whatever the order of the selection.
TEST(BrassageReduit, FiveNumberGamesAreTheDesignLaidInTheOrderDrawn) {
  for (int v : {7, 13, 30, 49}) {
    SCOPED_TRACE(v);
    const auto sel = Selection(v);
    const auto design = DesignGarantie3(v, 5);
    for (std::uint32_t graine : {0u, 1u, 20261212u}) {
      const auto ordre = OrdreTire(sel, graine);
      std::vector<Bloc> attendu;
      for (const Bloc& b : design) {
        Bloc g{};
        for (std::size_t i = 0; i < 5; ++i) g[i] = static_cast<std::uint8_t>(ordre[b[i]]);
        std::sort(g.begin(), g.begin() + 5);
        attendu.push_back(g);
      }
      std::sort(attendu.begin(), attendu.end());
      const auto jeu = BrassageReduit(sel, graine, Cinq());
      EXPECT_EQ(jeu, attendu) << graine;
      std::vector<int> croissante = sel;
      std::sort(croissante.begin(), croissante.end());
      EXPECT_EQ(BrassageReduit(croissante, graine, Cinq()), jeu) << graine;
    }
    EXPECT_NE(BrassageReduit(sel, 42, Cinq()), BrassageReduit(sel, 43, Cinq()));
  }
}

TEST(ChercheCouverture, FivePointBlocks) {
  ParametresRecherche p;
  p.v = 16;
  p.k = 5;
  p.graine = 5;
  p.pas = 30'000;
  p.secondes = 0;
  const auto a = ChercheCouverture(p);
  EXPECT_EQ(TriplesNonCouverts(a, 16, 5), 0);
  for (const auto& b : a) ASSERT_TRUE(Sorted5(b, 15, kHorsBloc));
  const auto glouton = CouvertureGloutonne(16, 5, 5);
  EXPECT_EQ(TriplesNonCouverts(glouton, 16, 5), 0);
  for (const auto& b : glouton) ASSERT_TRUE(Sorted5(b, 15, kHorsBloc));
  EXPECT_LT(a.size(), glouton.size());
  EXPECT_EQ(ChercheCouverture(p), a);

  // A five-point cover to start from is never made worse; the six-point design of 12, read in its
  // first five places, leaves triples uncovered and is not used: the search starts greedily.
  ParametresRecherche q;
  q.v = 12;
  q.k = 5;
  q.pas = 1000;
  q.secondes = 0;
  q.depart = DesignGarantie3(12, 5);
  const auto b = ChercheCouverture(q);
  EXPECT_LE(b.size(), q.depart.size());
  EXPECT_EQ(TriplesNonCouverts(b, 12, 5), 0);
  q.depart = DesignGarantie3(12);
  const auto c = ChercheCouverture(q);
  EXPECT_EQ(TriplesNonCouverts(c, 12, 5), 0);
  for (const auto& bloc : c) ASSERT_TRUE(Sorted5(bloc, 11, kHorsBloc));

  for (int k : {4, 7}) {
    p.k = k;
    EXPECT_TRUE(ChercheCouverture(p).empty()) << k;
    EXPECT_TRUE(CouvertureGloutonne(16, 5, k).empty()) << k;
  }
}

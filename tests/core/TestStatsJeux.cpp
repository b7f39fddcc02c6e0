// The statistics of the games whose pools are not the Lotos': EuroMillions (5 of 1-50 and two
// stars) and EuroDreams (6 of 1-40 and a dream number), on a few draws typed here and counted by
// hand, and what each game's description drives, over the four games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/games/Selection.hpp"
#include "core/stats/Chance.hpp"
#include "core/stats/Deviations.hpp"
#include "core/stats/Ecarts.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/HasardOuPas.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Periodes.hpp"
#include "core/stats/Portrait.hpp"
#include "core/stats/Presences.hpp"
#include "core/stats/Retards.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

struct Ligne {
  std::int32_t date;
  std::array<int, 7> n;  // as the draw keeps them
};

std::unique_ptr<Tirages> Table(const std::vector<Ligne>& lignes) {
  auto t = std::make_unique<Tirages>();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    (*t)[i].date = lignes[i].date;
    for (std::size_t j = 0; j < 7; ++j) (*t)[i].n[j] = static_cast<std::uint8_t>(lignes[i].n[j]);
  }
  return t;
}

Reglages Jeu(Formule f) {
  Reglages r;
  r.formule = f;
  return r;
}

// Five EuroMillions draws across the change of the stars' range on 27/09/2016: the first one
// still has stars of 1 to 11.
const std::vector<Ligne> kEuroMillions{
    {20160923, {1, 2, 3, 4, 50, 9, 11}},      //
    {20160927, {10, 20, 30, 40, 50, 1, 12}},  //
    {20160930, {5, 15, 25, 35, 45, 12, 2}},   //
    {20161004, {1, 11, 21, 31, 41, 3, 12}},   //
    {20161007, {6, 7, 8, 9, 10, 1, 4}},       //
};

// Four EuroDreams draws: six numbers, then the dream number.
const std::vector<Ligne> kEuroDreams{
    {20231106, {1, 2, 3, 4, 5, 40, 5}},       //
    {20231109, {36, 37, 38, 39, 40, 10, 1}},  //
    {20231113, {11, 12, 13, 14, 15, 16, 5}},  //
    {20231116, {21, 22, 23, 24, 25, 26, 3}},  //
};

std::vector<int> Rangee(const Ecarts& e, std::size_t r) {
  std::vector<int> v;
  for (int n : e.lignes[r])
    if (n > 0) v.push_back(n);
  return v;
}

std::vector<std::string> Libelles(const Presences& p) {
  std::vector<std::string> v;
  for (const auto& l : p.lignes) v.push_back(l.libelle);
  return v;
}

}  // namespace

// What the description of each game drives: the numbers counted, the groups and their labels,
// the expected shares and the degrees of freedom of each test.
TEST(StatsJeux, EachGameCountsOverItsOwnPool) {
  struct Cas {
    Formule formule;
    int numeros;                  // the numbers the numbers window shows
    std::string derniereDizaine;  // and whether it is short
    bool dizaineCourte;
    std::string derniereSeptaine;
    bool septaineCourte;
    std::size_t septaines;
    std::string moitie, reste;  // the third column's headers of the groups
    int theoriques;             // of 100 draws
    int attendu;                // expected outputs after slot 10
    int ddlNumeros;             // the degrees of freedom of the numbers' test, and the second pool's (-1: none)
    int ddlSecond;
  };
  const Cas cas[] = {
      {Formule::Loto649, 49, "Dizaine 4", false, "Septaine 43-49", false, 7, "N° 1-24", "et 25-49", 12, 1, 48, -1},
      {Formule::Loto549, 49, "Dizaine 4", false, "Septaine 43-49", false, 7, "N° 1-24", "et 25-49", 10, 1, 48, 9},
      {Formule::EuroMillions, 50, "Dizaine 5", true, "Septaine 50", true, 8, "N° 1-25", "et 26-50", 10, 1, 49, 11},
      {Formule::EuroDreams, 40, "Dizaine 4", true, "Septaine 36-40", true, 6, "N° 1-20", "et 21-40", 15, 2, 39, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(ReglesDe(c.formule).nom));
    const Regles& r = ReglesDe(c.formule);
    Tirages vide{};
    const Reglages reglages = Jeu(c.formule);
    EXPECT_EQ(r.numerosMax, c.numeros);
    const Presences d = Dizaine(vide, reglages), s = Septaine(vide, reglages);
    EXPECT_EQ(d.lignes.back().libelle, c.derniereDizaine);
    EXPECT_EQ(d.lignes.back().courte, c.dizaineCourte);
    EXPECT_EQ(s.lignes.size(), c.septaines);
    EXPECT_EQ(s.lignes.back().libelle, c.derniereSeptaine);
    EXPECT_EQ(s.lignes.back().courte, c.septaineCourte);
    EXPECT_EQ(Libelles(Finale(vide, reglages)).size(), 10u);
    for (std::size_t g = 0; g + 1 < s.lignes.size(); ++g) EXPECT_FALSE(s.lignes[g].courte) << g;
    const auto entetes = EntetesGroupes(r.numerosMax);
    EXPECT_EQ(entetes[0][2], c.moitie);
    EXPECT_EQ(entetes[1][2], c.reste);
    EXPECT_EQ(Theoriques(100, r.numeros, r.numerosMax), c.theoriques);
    EXPECT_EQ(Attendu(10, r.numeros, r.numerosMax), c.attendu);
    // One draw of the pool's first numbers: every test is made with the game's pool.
    auto un = std::make_unique<Tirages>();
    (*un)[0].date = r.premiereDate;
    for (std::size_t j = 0; j < static_cast<std::size_t>(r.numeros); ++j)
      (*un)[0].n[j] = static_cast<std::uint8_t>(j + 1);
    const HasardOuPas h = Examine(*un, reglages);
    EXPECT_EQ(h.numerosMax, c.numeros);
    EXPECT_EQ(h.frequences.ddl, c.ddlNumeros);
    EXPECT_EQ(h.chance ? h.chance->ddl : -1, c.ddlSecond);
    EXPECT_EQ(h.numeroRetard, r.numeros + 1);  // the first number never out
    EXPECT_EQ(h.retard, 1);
  }
  // The Lotos' groups keep the headers the window has always shown.
  const auto loto = EntetesGroupes(49);
  for (std::size_t l = 0; l < 2; ++l)
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(loto[l][c], kEntetesGroupes[l][c]);
}

TEST(StatsJeux, EuroMillionsCountsItsFiftyNumbersAndNeverItsStars) {
  const auto t = Table(kEuroMillions);
  const Reglages r = Jeu(Formule::EuroMillions);
  const ComptesNumeros c = Numero(*t, r);
  EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 25);
  EXPECT_EQ(c[50], 2);
  EXPECT_EQ(c[1], 2);
  EXPECT_EQ(c[10], 2);
  EXPECT_EQ(c[12], 0);  // a star only

  const Presences d = Dizaine(*t, r);
  ASSERT_EQ(d.lignes.size(), 6u);
  struct Presence {
    int presence, absence, depuis;
  };
  const Presence dizaines[] = {{4, 1, 0}, {4, 1, 0}, {3, 2, 1}, {3, 2, 1}, {3, 2, 1}, {2, 3, 3}};
  for (std::size_t g = 0; g < 6; ++g) {
    EXPECT_EQ(d.lignes[g].presence, dizaines[g].presence) << g;
    EXPECT_EQ(d.lignes[g].absence, dizaines[g].absence) << g;
    EXPECT_EQ(d.lignes[g].depuis, dizaines[g].depuis) << g;
  }
  const Presences s = Septaine(*t, r);
  EXPECT_EQ(s.lignes[7].libelle, "Septaine 50");
  EXPECT_EQ(s.lignes[7].presence, 2);
  EXPECT_EQ(s.lignes[7].depuis, 3);

  // Rows (5 - 0) to (0 - 5); columns even, final 0-4, 1-25, interior (45 and 41 are inside).
  const Groupes g = Groupe(*t, ReglesDe(Formule::EuroMillions));
  const std::array<std::array<int, 4>, 6> groupes{{
      {1, 3, 1, 0},
      {0, 0, 1, 2},
      {2, 0, 2, 0},
      {0, 0, 1, 0},
      {0, 1, 0, 0},
      {2, 1, 0, 3},
  }};
  for (std::size_t l = 0; l < groupes.size(); ++l) EXPECT_EQ(g.lignes[l], groupes[l]) << l;
  EXPECT_EQ(g.lignes[6], (std::array<int, 4>{}));
  EXPECT_EQ(g.total, (std::array<int, 4>{5, 5, 5, 5}));

  const Ecarts e = Ecart(*t, ReglesDe(Formule::EuroMillions));
  EXPECT_EQ(Rangee(e, 0), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(Rangee(e, 1), (std::vector<int>{1, 11, 21, 31, 41}));
  EXPECT_EQ(Rangee(e, 3), (std::vector<int>{20, 30, 40, 50}));
  EXPECT_EQ(Rangee(e, 4), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(Rangee(e, 5).empty());

  const Retards late = Retardataires(*t, r);
  EXPECT_EQ(late[kRetardNumero].element, 2);
  EXPECT_EQ(late[kRetardNumero].retard, 4);
  EXPECT_EQ(late[kRetardDizaine].element, 5);  // 50, a ten of its own
  EXPECT_EQ(late[kRetardDizaine].retard, 3);
  EXPECT_EQ(late[kRetardFinale].element, 2);
  EXPECT_EQ(late[kRetardFinale].retard, 4);

  const Portrait p = PNumero(*t, r, 50);
  EXPECT_EQ(p.sorties, 2);
  EXPECT_EQ(Theoriques(p.tirages, p.numeros, p.numerosMax), 0);  // 5 × 5 / 50 = 0,5: halves to even
  const Deviation v = VNumero(*t, r, 50);
  // 50 out in draws 0 and 1: after slot 1, 2 outputs against round(1 × 5 / 50) = 0.
  EXPECT_EQ(v.valeurs[0], 2);
  EXPECT_EQ(v.valeurs[3], 2 - Attendu(4, 5, 50));

  Reglages periode = r;
  periode.Periode = 2;
  const Periodes per = Sorties(*t, periode);
  EXPECT_EQ(per.numerosMax, 50);
  EXPECT_EQ(per.compte[41], 1);
  EXPECT_EQ(per.compte[50], 0);
  EXPECT_EQ(std::accumulate(per.compte.begin(), per.compte.end(), 0), 10);
}

TEST(StatsJeux, StarsAreCountedOverTheirCurrentEraAndEachEraIsKnown) {
  const auto t = Table(kEuroMillions);
  const Regles& r = ReglesDe(Formule::EuroMillions);
  const Seconds s = Second(*t, r);
  EXPECT_EQ(s.nom, "Étoiles");
  EXPECT_EQ(s.max, 12);
  EXPECT_EQ(s.depuis, 20160927);
  EXPECT_EQ(s.tirages, 4);
  const std::array<int, 13> sorties{0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 3};
  const std::array<int, 13> ecart{0, 0, 2, 1, 0, 4, 4, 4, 4, 4, 4, 4, 1};
  for (int v = 1; v <= 12; ++v) {
    EXPECT_EQ(s.sorties[static_cast<std::size_t>(v)], sorties[static_cast<std::size_t>(v)]) << v;
    EXPECT_EQ(s.ecart[static_cast<std::size_t>(v)], ecart[static_cast<std::size_t>(v)]) << v;
  }
  // The era of 1 to 11 holds the first draw alone; the first era (1 to 9) none of them.
  const Seconds onze = Second(*t, r, r.eres[1]);
  EXPECT_EQ(onze.max, 11);
  EXPECT_EQ(onze.tirages, 1);
  EXPECT_EQ(onze.sorties[9], 1);
  EXPECT_EQ(onze.sorties[11], 1);
  EXPECT_EQ(onze.ecart[11], 0);
  EXPECT_EQ(Second(*t, r, r.eres[0]).tirages, 0);

  // "Hasard ou pas ?" tests the stars in each era the table holds, the current one last.
  const HasardOuPas h = Examine(*t, Jeu(Formule::EuroMillions));
  ASSERT_EQ(h.eres.size(), 2u);
  EXPECT_EQ(h.eres[0].max, 11);
  EXPECT_EQ(h.eres[0].test.ddl, 10);
  EXPECT_EQ(h.eres[1].depuis, 20160927);
  EXPECT_EQ(h.eres[1].tirages, 4);
  ASSERT_TRUE(h.chance);
  EXPECT_EQ(h.chance->ddl, 11);
  EXPECT_DOUBLE_EQ(h.chance->khiDeux, h.eres[1].test.khiDeux);
  EXPECT_EQ(h.numeroRetard, 12);  // the first number never out, over the whole table
  EXPECT_EQ(h.retard, 5);
}

TEST(StatsJeux, EuroDreamsCountsItsFortyNumbersAndItsDreamNumber) {
  const auto t = Table(kEuroDreams);
  const Reglages r = Jeu(Formule::EuroDreams);
  const ComptesNumeros c = Numero(*t, r);
  EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 24);
  EXPECT_EQ(c[40], 2);

  const Presences d = Dizaine(*t, r);
  ASSERT_EQ(d.lignes.size(), 5u);
  EXPECT_EQ(d.lignes[4].presence, 2);  // 40 alone
  EXPECT_EQ(d.lignes[4].depuis, 2);
  EXPECT_EQ(d.lignes[3].presence, 1);
  const Presences s = Septaine(*t, r);
  EXPECT_EQ(Libelles(s), (std::vector<std::string>{"Septaine 1-7", "Septaine 8-14", "Septaine 15-21", "Septaine 22-28",
                                                   "Septaine 29-35", "Septaine 36-40"}));
  EXPECT_EQ(s.lignes[5].presence, 2);
  EXPECT_EQ(s.lignes[4].presence, 0);
  EXPECT_EQ(s.lignes[4].absence, 4);

  const Groupes g = Groupe(*t, ReglesDe(Formule::EuroDreams));
  const std::array<std::array<int, 4>, 7> groupes{{
      {0, 0, 1, 2},
      {0, 1, 1, 0},
      {1, 2, 0, 0},
      {3, 0, 0, 1},
      {0, 1, 0, 0},
      {0, 0, 1, 0},
      {0, 0, 1, 1},
  }};
  for (std::size_t l = 0; l < groupes.size(); ++l) EXPECT_EQ(g.lignes[l], groupes[l]) << l;

  const Seconds dream = Second(*t, ReglesDe(Formule::EuroDreams));
  EXPECT_EQ(dream.max, 5);
  EXPECT_EQ(dream.tirages, 4);
  const std::array<int, 6> sorties{0, 1, 0, 1, 0, 2}, ecart{0, 2, 4, 0, 4, 1};
  for (std::size_t v = 1; v <= 5; ++v) {
    EXPECT_EQ(dream.sorties[v], sorties[v]) << v;
    EXPECT_EQ(dream.ecart[v], ecart[v]) << v;
  }
  const Portrait p = PNumero(*t, r, 40);
  EXPECT_EQ(Theoriques(p.tirages, p.numeros, p.numerosMax), 1);  // 4 × 6 / 40 = 0,6

  const HasardOuPas h = Examine(*t, r);
  EXPECT_EQ(h.numeroRetard, 6);
  EXPECT_EQ(h.retard, 4);
  ASSERT_TRUE(h.chance);
  EXPECT_EQ(h.chance->ddl, 4);
  // A value drawn once a draw keeps its plain X²: E = 4 / 5, so Σ (O - E)² / E.
  const double e = 0.8;
  const double x2 = (2 * (1 - e) * (1 - e) + 2 * e * e + (2 - e) * (2 - e)) / e;
  EXPECT_NEAR(h.chance->khiDeux, x2, 1e-12);
  EXPECT_DOUBLE_EQ(h.chance->statistique, h.chance->khiDeux);
}

// X² × (N - 1) / (N - k) for k drawn of N without replacement, the plain X² for one value a draw.
TEST(StatsJeux, EachPoolIsCorrectedForItsDrawsWithoutReplacement) {
  struct Cas {
    int N, k, tirages;
    int haut;  // the first `haut` values come out `fois` times each, the others never
    int fois;
    double khiDeux, statistique;
    int ddl;
  };
  const Cas cas[] = {
      {12, 2, 6, 6, 2, 12.0, 12.0 * 11 / 10, 11},      // the stars of 1 to 12: E = 1
      {50, 5, 20, 25, 4, 100.0, 100.0 * 49 / 45, 49},  // EuroMillions' numbers: E = 2
      {40, 6, 20, 20, 6, 120.0, 120.0 * 39 / 34, 39},  // EuroDreams' numbers: E = 3
      {5, 1, 5, 1, 5, 20.0, 20.0, 4},                  // the dream number: E = 1
  };
  for (const Cas& c : cas) {
    std::array<int, kNumeroMaxJeux + 1> sorties{};
    for (int v = 1; v <= c.haut; ++v) sorties[static_cast<std::size_t>(v)] = c.fois;
    const TestKhiDeux t = KhiDeux(sorties.data(), c.tirages, c.k, c.N);
    EXPECT_NEAR(t.khiDeux, c.khiDeux, 1e-9) << c.N;
    EXPECT_NEAR(t.statistique, c.statistique, 1e-9) << c.N;
    EXPECT_EQ(t.ddl, c.ddl);
    EXPECT_NEAR(t.p, QueueKhiDeux(c.statistique, c.ddl), 1e-12);
  }
  // A delay of the pool's numbers: (1 - k / N) ^ retard, and the chain over N for the longest.
  EXPECT_DOUBLE_EQ(ProbaRetardNumero(10, 5, 50), std::pow(0.9, 10));
  EXPECT_DOUBLE_EQ(ProbaRetardNumero(10, 6, 40), std::pow(0.85, 10));
  EXPECT_DOUBLE_EQ(ProbaRetardMax(1, 5, 50), 1.0);  // one draw never shows all 50
  EXPECT_LT(ProbaRetardMax(60, 6, 40), ProbaRetardMax(60, 5, 50));
  EXPECT_GT(ProbaRetardMax(60, 6, 40), 40 * std::pow(0.85, 60) * 0.5);
  EXPECT_LE(ProbaRetardMax(60, 6, 40), 40 * std::pow(0.85, 60));
  EXPECT_EQ(PhraseRetard(10, 6, 40), "Retard de 10 tirages : arrive par hasard à 1 numéro sur 5");
}

// The selection ranks the game's pool: 50 may be chosen under EuroMillions, nothing above 40
// under EuroDreams, whatever the fixed numbers of the Lotos say.
TEST(StatsJeux, TheSelectionStaysInTheGamesPool) {
  const auto em = Table(kEuroMillions);
  const games::Points pm = games::CalculePoints(*em, Jeu(Formule::EuroMillions));
  EXPECT_GT(pm.points[50], 0);  // held by a draw of the window

  const auto ed = Table(kEuroDreams);
  const games::Points pd = games::CalculePoints(*ed, Jeu(Formule::EuroDreams));
  for (int n = 41; n <= kNumeroMaxJeux; ++n) EXPECT_EQ(pd.points[static_cast<std::size_t>(n)], 0) << n;
  const games::Sel sel = games::Selection(*ed, Jeu(Formule::EuroDreams));
  EXPECT_GT(sel.NbSel, 0);
  for (int i = 0; i < sel.NbSel; ++i) EXPECT_LE(sel.n[static_cast<std::size_t>(i)], 40);
}

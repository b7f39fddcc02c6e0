// The games on full tables: the selection over 8000 draws, 8000 generated grids, the shuffle of
// 49 numbers (hash set against the linear scan), 8000 flash grids, the winning grids of 8000
// grids against one draw and against the operator's whole history. The builders and the winners
// run under each formula (the last argument: 0 for 6/49, 1 for 5/49).
#include <benchmark/benchmark.h>

#include <memory>

#include "commun/LitFichier.hpp"
#include "core/Argent.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"
#include "core/draws/Importer.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/Generer.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/Selection.hpp"
#include "core/games/SurHistorique.hpp"

namespace {

using namespace ryx;
using namespace ryx::games;

// 8000 draws of seven distinct numbers from a fixed pseudo-random sequence.
const Tirages& TablePleine() {
  static const auto table = [] {
    auto t = std::make_unique<Tirages>();
    Hasard h;
    h.etat = 12345;
    for (std::size_t i = 0; i < t->size(); ++i) {
      (*t)[i].date = 19760519 + static_cast<int>(i);
      const Grille g = GrilleFlash(Sel{}, h, false);
      for (std::size_t k = 0; k < 6; ++k) (*t)[i].n[k] = static_cast<std::uint8_t>(g[k]);
      (*t)[i].n[6] = static_cast<std::uint8_t>(g[0] == 49 ? 1 : 49);
    }
    return t;
  }();
  return *table;
}

// The operator's real history, 4858 draws from 1976 to 2008.
const Loto& Historique() {
  static const auto loto = [] {
    auto l = std::make_unique<Loto>();
    const auto octets = LitFichier(std::string(RYX_TEST_DATA) + "/fdj-loto-197605.csv");
    if (octets) draws::ImporteOctets(*l, draws::TypeImport::Officiel, *octets);
    return l;
  }();
  return *loto;
}

// The shipped 5/49 history, 1954 draws from 2008 to 2026.
const Loto& Historique549() {
  static const auto loto = [] {
    auto l = std::make_unique<Loto>();
    l->formule = Formule::Loto549;
    (void)draws::ChargeHistorique(*l);
    return l;
  }();
  return *loto;
}

const Regles& ReglesBench(const benchmark::State& state, int argument) {
  return ReglesDe(state.range(argument) == 0 ? Formule::Loto649 : Formule::Loto549);
}
const Loto& HistoriqueDe(const Regles& r) {
  return r.formule == Formule::Loto649 ? Historique() : Historique549();
}

Sel Tous() {
  Sel s;
  for (int n = 1; n <= 49; ++n) s.Ajoute(n);
  return s;
}

void BM_Selection8000Tirages(benchmark::State& state) {
  Reglages r;
  r.Periode = 49;
  for (auto _ : state) benchmark::DoNotOptimize(Selection(TablePleine(), r));
}
BENCHMARK(BM_Selection8000Tirages)->Unit(benchmark::kMicrosecond);

// 0: the selection computed on the real history (25 numbers, some 290 attempts a grid, the
// hard case); 1: all 49 numbers (some 25 attempts a grid).
void BM_Generer8000Grilles(benchmark::State& state) {
  auto jeu = std::make_unique<TableJeu>();
  const Regles& regles = ReglesBench(state, 1);
  const Loto& historique = HistoriqueDe(regles);
  const Sel sel = state.range(0) == 0 ? Selection(historique.tirages, historique.reglages()) : Tous();
  Hasard h;
  for (auto _ : state) {
    h.etat = 1;
    const Generation g = Generer(*jeu, sel, h, 20081011, 8000, {0, 0, 0}, regles);
    if (g.etat != Generation::Etat::Fait) state.SkipWithError("generation stopped");
  }
  state.counters["selection"] = sel.NbSel;
}
BENCHMARK(BM_Generer8000Grilles)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The attempts one grid takes on average, for selections from a handful of numbers to all 49:
// the bound on attempts sits far above the worst of them.
void BM_EssaisParGrille(benchmark::State& state) {
  Sel sel;
  const int tailles[] = {6, 7, 8, 10, 25, 49};
  const int taille = tailles[state.range(0)];
  const Sel historique = Selection(Historique().tirages, Historique().reglages());
  for (int i = 0; i < historique.NbSel && sel.NbSel < taille; ++i)
    sel.Ajoute(historique.n[static_cast<std::size_t>(i)]);
  for (int n = 1; sel.NbSel < taille; ++n) sel.Ajoute(n);
  Hasard h;
  long long essais = 0, reussies = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20000; ++i) {
      Grille g{};
      CompleteGrille(g, sel, h);
      ++essais;
      if (PasseTests(g, sel, ReglesDe(Formule::Loto649))) ++reussies;
    }
  }
  state.counters["essais_par_grille"] = reussies ? static_cast<double>(essais) / static_cast<double>(reussies) : -1;
  state.counters["taille"] = taille;
}
BENCHMARK(BM_EssaisParGrille)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// {0, f}: the duplicate test through a hash set; {1, 0}: the linear scan of the system, going on
// drawing through all 18424 triples.
void BM_Brassage49(benchmark::State& state) {
  auto jeu = std::make_unique<TableJeu>();
  const Sel sel = Tous();
  const int numeros = ReglesBench(state, 1).numeros;
  Hasard h;
  for (auto _ : state) {
    h.etat = 1;
    benchmark::DoNotOptimize(state.range(0) == 0 ? Brassage(*jeu, sel, h, 20081011, numeros)
                                                 : BrassageLineaire(*jeu, sel, h, 20081011));
  }
}
BENCHMARK(BM_Brassage49)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

// The flash grids, and under 5/49 their chance numbers spread over the game.
void BM_Flash8000(benchmark::State& state) {
  auto jeu = std::make_unique<TableJeu>();
  const Regles& regles = ReglesBench(state, 0);
  Hasard h;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SFlash(*jeu, Sel{}, h, 20081011, 8000, false, regles.numeros));
    if (regles.chanceMax) DonneChances(*jeu, 8000, 0, h);
  }
}
BENCHMARK(BM_Flash8000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const TableJeu& JeuPlein(const Regles& r) {
  static const auto jeux = [] {
    std::array<std::unique_ptr<TableJeu>, 2> j;
    for (int f = 0; f < 2; ++f) {
      j[static_cast<std::size_t>(f)] = std::make_unique<TableJeu>();
      Hasard h;
      SFlash(*j[static_cast<std::size_t>(f)], Sel{}, h, 20081011, 8000, false, 6 - f);
      if (f == 1) DonneChances(*j[1], 8000, 0, h);
    }
    return j;
  }();
  return *jeux[r.formule == Formule::Loto649 ? 0 : 1];
}

void BM_Gagnants8000Grilles(benchmark::State& state) {
  const Regles& regles = ReglesBench(state, 0);
  const TTirage& t = HistoriqueDe(regles).tirages[100];
  for (auto _ : state) benchmark::DoNotOptimize(Gagnants(JeuPlein(regles), t, regles.formule));
}
BENCHMARK(BM_Gagnants8000Grilles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HistoriqueDuJeu(benchmark::State& state) {
  const Regles& regles = ReglesBench(state, 0);
  const Tirages& tirages = HistoriqueDe(regles).tirages;
  for (auto _ : state) benchmark::DoNotOptimize(SurHistorique(JeuPlein(regles), tirages, regles.formule, nullptr));
  state.counters["tirages"] = NombreTirages(tirages);
}
BENCHMARK(BM_HistoriqueDuJeu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plain comparison of every grid with every 6/49 draw, which the indexed one is checked against.
void BM_HistoriqueDuJeuDirect(benchmark::State& state) {
  const Regles& regles = ReglesDe(Formule::Loto649);
  for (auto _ : state) benchmark::DoNotOptimize(SurHistoriqueDirect(JeuPlein(regles), Historique().tirages));
}
BENCHMARK(BM_HistoriqueDuJeuDirect)->Unit(benchmark::kMillisecond);

}  // namespace

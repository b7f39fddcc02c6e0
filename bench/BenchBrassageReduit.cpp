// The reduced shuffle with guarantee 3. For each selection size v from 6 to 49 the counters give
// the full table of the shipped designs: our grids, the best known cover C(v,6,3), the gap in
// percent, the Schönheim bound and the grids of the full shuffle; the time is that of mapping the
// design onto the selection (well under the 2 s allowed).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/games/BrassageReduit.hpp"
#include "core/games/Couverture.hpp"

namespace {

std::vector<int> Selection(int v) {
  std::vector<int> sel;
  for (int i = 0; i < v; ++i) sel.push_back(49 - (i * 19) % 49);
  return sel;
}

void BM_BrassageReduit(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0));
  const auto sel = Selection(v);
  std::uint32_t graine = 1;
  std::size_t grilles = 0;
  for (auto _ : state) {
    const auto g = ryx::games::BrassageReduit(sel, graine++);
    grilles = g.size();
    benchmark::DoNotOptimize(g.data());
  }
  const int best = ryx::games::MeilleureConnue(v);
  state.counters["grilles"] = static_cast<double>(grilles);
  state.counters["meilleure"] = best;
  state.counters["ecart_pct"] = 100.0 * (static_cast<double>(grilles) - best) / best;
  state.counters["schonheim"] = ryx::games::BorneSchonheim(v);
  state.counters["complet"] = ryx::games::GrillesBrassageComplet(v);
}
BENCHMARK(BM_BrassageReduit)->DenseRange(6, 49)->Unit(benchmark::kMicrosecond);

// The same for the five-number grids of today's Loto: the shipped C(v,5,3), its Schönheim bound
// and its ratio to it.
void BM_BrassageReduitCinq(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0));
  const auto sel = Selection(v);
  ryx::games::OptionsBrassage options;
  options.numeros = 5;
  std::uint32_t graine = 1;
  std::size_t grilles = 0;
  for (auto _ : state) {
    const auto g = ryx::games::BrassageReduit(sel, graine++, options);
    grilles = g.size();
    benchmark::DoNotOptimize(g.data());
  }
  const int borne = ryx::games::BorneSchonheim(v, 5);
  state.counters["grilles"] = static_cast<double>(grilles);
  state.counters["schonheim"] = borne;
  state.counters["rapport"] = static_cast<double>(grilles) / borne;
  state.counters["complet"] = ryx::games::GrillesBrassageComplet(v);
}
BENCHMARK(BM_BrassageReduitCinq)->DenseRange(6, 49)->Unit(benchmark::kMicrosecond);

// Checking the guarantee of the largest game.
void BM_Trous49(benchmark::State& state) {
  const auto sel = Selection(49);
  const auto g = ryx::games::BrassageReduit(sel, 1);
  for (auto _ : state) benchmark::DoNotOptimize(ryx::games::Trous(g, sel));
}
BENCHMARK(BM_Trous49)->Unit(benchmark::kMicrosecond);

// The search at run time, for a size without shipped design: 200 000 steps from a greedy cover.
void BM_RechercheV20(benchmark::State& state) {
  std::size_t blocs = 0;
  for (auto _ : state) {
    ryx::games::ParametresRecherche p;
    p.v = 20;
    p.pas = 200'000;
    p.secondes = 0;
    blocs = ryx::games::ChercheCouverture(p).size();
  }
  state.counters["grilles"] = static_cast<double>(blocs);
}
BENCHMARK(BM_RechercheV20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Importing the whole EuroMillions history (the six operator files shipped with the program,
// 1 974 draws) into an empty table, and the EuroDreams history (218 draws).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"

namespace {

void ImporteHistorique(benchmark::State& state, ryx::Formule f) {
  auto loto = std::make_unique<ryx::Loto>();
  loto->formule = f;
  for (auto _ : state) {
    ryx::VideTirages(loto->tirages);
    const ryx::draws::ResultatImport r = ryx::draws::ChargeHistorique(*loto);
    benchmark::DoNotOptimize(r.ajoutes);
  }
}

void BM_ImporteHistoriqueEuroMillions(benchmark::State& state) {
  ImporteHistorique(state, ryx::Formule::EuroMillions);
}
BENCHMARK(BM_ImporteHistoriqueEuroMillions)->Unit(benchmark::kMillisecond);

void BM_ImporteHistoriqueEuroDreams(benchmark::State& state) {
  ImporteHistorique(state, ryx::Formule::EuroDreams);
}
BENCHMARK(BM_ImporteHistoriqueEuroDreams)->Unit(benchmark::kMillisecond);

}  // namespace

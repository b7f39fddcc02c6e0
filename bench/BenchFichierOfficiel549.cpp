// Reading the operator's 5/49 history of 2019 to 2024 (740 draws, the second draw's columns,
// nine ranks) from its csv bytes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "commun/LitFichier.hpp"
#include "core/draws/FichierOfficiel549.hpp"

namespace {

void BM_LitFichierOfficiel549(benchmark::State& state) {
  const std::string csv = ryx::LitFichier(std::filesystem::path(RYX_TEST_DATA) / "fdj-loto-201911.csv").value_or("");
  std::vector<ryx::draws::LigneOfficielle549> lignes;
  for (auto _ : state) {
    if (ryx::draws::LitFichierOfficiel549(csv, lignes) != ryx::draws::EtatOfficiel549::Ok || lignes.size() != 740)
      state.SkipWithError("the history did not read whole");
    benchmark::DoNotOptimize(lignes.data());
  }
}
BENCHMARK(BM_LitFichierOfficiel549)->Unit(benchmark::kMillisecond);

}  // namespace

// Reading the operator's 5/49 history of 2019 to 2024 (740 draws, the second draw's columns,
// nine ranks) from its csv bytes, and importing the whole 5/49 history (its four issues, 1 954
// draws with their prize tables) into an empty table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/FichierOfficiel549.hpp"
#include "core/draws/Importer.hpp"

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

void BM_ImporteHistorique549(benchmark::State& state) {
  std::vector<std::string> fichiers;
  for (const char* f : {"fdj-nouveau-loto-200810.csv", "fdj-loto-201703-extrait.csv", "fdj-loto-201911.csv",
                        "fdj-loto-201911-2026-extrait.csv"})
    fichiers.push_back(ryx::LitFichier(std::filesystem::path(RYX_TEST_DATA) / f).value_or(""));
  auto loto = std::make_unique<ryx::Loto>();
  loto->formule = ryx::Formule::Loto549;
  for (auto _ : state) {
    ryx::VideTirages(loto->tirages);
    for (const std::string& csv : fichiers) ryx::draws::ImporteOctets(*loto, ryx::draws::TypeImport::Officiel, csv);
    if (ryx::NombreTirages(loto->tirages) != 1954) state.SkipWithError("the history did not import whole");
    benchmark::DoNotOptimize(loto->tirages.data());
  }
}
BENCHMARK(BM_ImporteHistorique549)->Unit(benchmark::kMillisecond);

}  // namespace

// The journal on a full file: 50 years of months of 128 lines each (307 200 file lines, about
// 12 MB): reading a month, changing month (written back, then read), loading the file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "JournalPlein.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace {

const ryx::budget::Journal& Plein() {
  static const ryx::budget::Journal j = ryx::bench::JournalPlein("");
  return j;
}

void BM_BudgetLitMois(benchmark::State& state) {
  ryx::budget::Journal j = Plein();
  j.Annee = 2000;
  j.Mois = 6;
  for (auto _ : state) {
    j.LitMois();
    benchmark::DoNotOptimize(j.NbLignes);
  }
}
BENCHMARK(BM_BudgetLitMois)->Unit(benchmark::kMillisecond);

void BM_BudgetMoisSuivantModifie(benchmark::State& state) {
  ryx::budget::Journal j = Plein();
  j.Annee = 2000;
  j.Mois = 6;
  j.LitMois();
  for (auto _ : state) {
    j.MoisModifie = true;  // the month is written back on every change
    j.Mois == 6 ? j.MoisSuivant() : j.MoisPrecedent();
  }
}
BENCHMARK(BM_BudgetMoisSuivantModifie)->Unit(benchmark::kMillisecond);

void BM_BudgetCharge(benchmark::State& state) {
  std::string modele = (std::filesystem::temp_directory_path() / "ryxloto-bench-XXXXXX").string();
  const std::filesystem::path dir = ::mkdtemp(modele.data());
  if (!ryx::EcritFichier(dir / "RyxLoto.bgt", Plein().Texte())) state.SkipWithError("le journal n'a pas pu être écrit");
  for (auto _ : state) {
    ryx::budget::Journal j;
    benchmark::DoNotOptimize(j.Charge(dir, "RyxLoto.bgt"));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BudgetCharge)->Unit(benchmark::kMillisecond);

}  // namespace

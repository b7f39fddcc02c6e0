// Loading and saving a full draws file (8000 draws, 96000 bytes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/app/Loto.hpp"

namespace {

std::filesystem::path RepertoirePlein() {
  // Created and filled once per process in a fresh temporary folder, which both benchmarks share.
  static std::filesystem::path dir = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "ryxloto-bench-XXXXXX").string();
    std::filesystem::path d = ::mkdtemp(modele.data());
    ryx::Loto loto;
    for (std::size_t i = 0; i < ryx::kMaxTirages; ++i) {
      // Dates cycle through 28 consecutive values, and every draw holds the numbers 1 to 7.
      loto.tirages[i].date = 19760519 + static_cast<int>(i % 28);
      loto.tirages[i].n = {1, 2, 3, 4, 5, 6, 7};
    }
    // Raised before saving, as BM_ChargeEtSauve8000 also does before each of its saves.
    loto.TiragesModifies = true;
    loto.SauveTirages(d);
    return d;
  }();
  return dir;
}

void BM_Charge8000(benchmark::State& state) {
  const auto dir = RepertoirePlein();
  ryx::Loto loto;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loto.Charge(dir));
    benchmark::DoNotOptimize(loto.DernierTirage);
  }
}
BENCHMARK(BM_Charge8000)->Unit(benchmark::kMicrosecond);

void BM_ChargeEtSauve8000(benchmark::State& state) {
  const auto dir = RepertoirePlein();
  ryx::Loto loto;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loto.Charge(dir));
    // Raised again after each load so every pass saves the draws back to the same folder, timing a
    // load and a save together.
    loto.TiragesModifies = true;
    loto.SauveTirages(dir);
  }
}
BENCHMARK(BM_ChargeEtSauve8000)->Unit(benchmark::kMicrosecond);

}  // namespace

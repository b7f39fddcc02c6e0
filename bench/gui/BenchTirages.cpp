// Opening the draws editor on a full table of 8000 draws: grid filled from the table, window
// shown and painted, then the grid read back as when it closes. Must take under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "core/draws/Tirages.hpp"
#include "draws/TTirages.hpp"

namespace {

void BM_OuvreEditeurTirages8000(benchmark::State& state) {
  ryx::Tirages table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].date = 19760519 + static_cast<int>(i % 28);
    table[i].n = {1, 2, 3, 4, 5, 6, 7};
  }
  ryx::draws::TTirages fenetre;
  ryx::Tirages relue{};
  for (auto _ : state) {
    fenetre.Remplit(table);
    fenetre.show();
    benchmark::DoNotOptimize(fenetre.grab());  // painted whether or not the platform exposed it yet
    fenetre.hide();
    fenetre.Relit(relue);
  }
  if (relue != table) state.SkipWithError("the grid did not give the table back");
}
BENCHMARK(BM_OuvreEditeurTirages8000)->Unit(benchmark::kMillisecond);

}  // namespace

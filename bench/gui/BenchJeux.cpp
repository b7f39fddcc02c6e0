// Opening the game editor on a full game of 8000 grids: list filled from the game, window
// shown and painted, then the list read back as when it closes. Must take under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/games/Flash.hpp"
#include "games/TJeux.hpp"

namespace {

void BM_OuvreEditeurJeux8000(benchmark::State& state) {
  ryx::games::TableJeu jeu{};
  ryx::games::Hasard h;
  ryx::games::SFlash(jeu, ryx::games::Sel{}, h, 20081011, 8000, false);
  ryx::games::TJeux fenetre;
  ryx::games::TableJeu relu{};
  for (auto _ : state) {
    fenetre.Remplit(jeu);
    fenetre.show();
    benchmark::DoNotOptimize(fenetre.grab());
    fenetre.hide();
    fenetre.Relit(relu);
  }
  if (relu != jeu) state.SkipWithError("the list did not give the game back");
}
BENCHMARK(BM_OuvreEditeurJeux8000)->Unit(benchmark::kMillisecond);

}  // namespace

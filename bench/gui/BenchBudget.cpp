// The journal window on a full month (128 lines, every cell filled) in a file of 600 months:
// shown and painted, then a month forward and back with the month written each time. Must take
// under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include "../JournalPlein.hpp"
#include "budget/TBudget.hpp"

namespace {

void BM_JournalMoisPlein(benchmark::State& state) {
  ryx::budget::Journal j = ryx::bench::JournalPlein("3");
  ryx::budget::TBudget fenetre(j);
  j.Annee = 2000;
  j.Mois = 6;
  for (auto _ : state) {
    fenetre.show();
    benchmark::DoNotOptimize(fenetre.grab());
    j.MoisModifie = true;
    fenetre.boutonMoisSuivant()->click();
    j.MoisModifie = true;
    fenetre.boutonMoisPrecedent()->click();
    fenetre.hide();
  }
  if (j.NbLignes != ryx::budget::kLignesMois) state.SkipWithError("the month did not come back whole");
}
BENCHMARK(BM_JournalMoisPlein)->Unit(benchmark::kMillisecond);

}  // namespace

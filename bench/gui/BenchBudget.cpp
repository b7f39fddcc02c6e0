// The journal window on a full month (128 lines, every cell filled) in a file of 600 months:
// shown and painted, then a month forward and back with the month written each time. Must take
// under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include "budget/TBudget.hpp"

namespace {

void BM_JournalMoisPlein(benchmark::State& state) {
  ryx::budget::Journal j;
  const auto fixe = [](std::string_view s) { return static_cast<int>(s.size()) * 7; };
  for (int annee = 1977; annee < 2027; ++annee)
    for (int mois = 1; mois <= 12; ++mois) {
      j.Annee = annee;
      j.Mois = mois;
      j.LitMois();
      for (int r = 0; r < ryx::budget::kLignesMois; ++r)
        j.Entre({"05/03/1999", "Grille du samedi soir", "12.5", "3"}, fixe);
      j.EcritMois();
    }
  ryx::budget::TBudget fenetre(j);
  j.Annee = 2000;
  j.Mois = 6;
  for (auto _ : state) {
    fenetre.show();
    benchmark::DoNotOptimize(fenetre.grab());
    j.MoisModifie = true;
    fenetre.SpeedButton2->click();
    j.MoisModifie = true;
    fenetre.SpeedButton1->click();
    fenetre.hide();
  }
  if (j.NbLignes != ryx::budget::kLignesMois) state.SkipWithError("the month did not come back whole");
}
BENCHMARK(BM_JournalMoisPlein)->Unit(benchmark::kMillisecond);

}  // namespace

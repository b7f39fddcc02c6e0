// Each statistics command on a full table of 8000 draws, as the user runs it: computed, its
// window filled, shown, painted and closed. Each must take under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"

namespace {

using ryx::app::TLoto;

// The program's windows (created when no other benchmark left them), with 8000 draws of seven
// distinct numbers from a fixed pseudo-random sequence, the complementary number counting.
TLoto& LotoPlein() {
  if (!ryx::app::fenetres().loto) {
    ryx::app::CreeFenetres();
    ryx::Loto& l = ryx::app::fenetres().loto->loto();
    l.Complementaire = true;
    std::uint32_t etat = 4242;
    for (auto& tirage : l.tirages) {
      tirage.date = 20000101;
      bool pris[ryx::kMaxNumero + 1] = {};
      for (auto& n : tirage.n) {
        int v;
        do {
          etat = etat * 1103515245u + 12345u;
          v = static_cast<int>((etat >> 16) % 49) + 1;
        } while (pris[v]);
        pris[v] = true;
        n = static_cast<std::uint8_t>(v);
      }
    }
  }
  return *ryx::app::fenetres().loto;
}

// Runs the command; its modal window is rendered whole once it is open, then closed.
void Ouvre(benchmark::State& state, void (TLoto::*commande)()) {
  TLoto& loto = LotoPlein();
  for (auto _ : state) {
    QTimer::singleShot(0, [] {
      if (auto* fenetre = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        benchmark::DoNotOptimize(fenetre->grab());  // painted whether or not the platform exposed it yet
        fenetre->accept();
      }
    });
    (loto.*commande)();
  }
}

BENCHMARK_CAPTURE(Ouvre, Numero, &TLoto::Numero)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Dizaine, &TLoto::Dizaine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Septaine, &TLoto::Septaine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Finale, &TLoto::Finale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, PortraitN, &TLoto::PortraitN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Ecart, &TLoto::Ecart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Groupe, &TLoto::Groupe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Sorties, &TLoto::Sorties)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Retardataires, &TLoto::Retardataires)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ouvre, Deviation, &TLoto::Deviation)->Unit(benchmark::kMillisecond);

}  // namespace

// From nothing to the main window shown with a full 8000-draw file, then closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/Fenetres.hpp"
#include "app/TMainForm.hpp"
#include "core/app/Loto.hpp"
#include "ui/Services.hpp"

namespace {

void BM_DemarrageFenetrePrincipale(benchmark::State& state) {
  QTemporaryDir dossier;
  {
    ryx::Loto plein;
    for (std::size_t i = 0; i < ryx::kMaxTirages; ++i) {
      plein.tirages[i].date = 19760519 + static_cast<int>(i % 28);
      plein.tirages[i].n = {1, 2, 3, 4, 5, 6, 7};
    }
    plein.TiragesModifies = true;
    plein.SauveTirages(dossier.path().toStdString());
  }
  const QString avant = QDir::currentPath();
  QDir::setCurrent(dossier.path());
  for (auto _ : state) {
    ryx::app::CreeFenetres();
    auto* f = ryx::app::fenetres().mainForm;
    f->show();
    QApplication::processEvents();
    state.PauseTiming();
    f->close();
    ryx::app::DetruitFenetres();
    state.ResumeTiming();
  }
  QDir::setCurrent(avant);
}
BENCHMARK(BM_DemarrageFenetrePrincipale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The windows read the time through the services; no benchmark opens a message box.
  ryx::ui::Services::installeReels();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The cost of the data folder's lock on a command that changes the data: taking it (with the
// look for stale temporary files that goes with it) and leaving it, beside the read and the
// safe save of a full draws file that every such command does anyway.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/draws/TTirage.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/fichiers/Verrou.hpp"

namespace {

namespace fs = std::filesystem;

fs::path Dossier() {
  static const fs::path d = [] {
    std::string modele = (fs::temp_directory_path() / "ryxloto-bench-XXXXXX").string();
    return fs::path(::mkdtemp(modele.data()));
  }();
  return d;
}

void BM_VerrouPrendEtLibere(benchmark::State& state) {
  const fs::path d = Dossier();
  for (auto _ : state) {
    const ryx::VerrouDossier v = ryx::VerrouDossier::Prend(d, std::chrono::milliseconds(0));
    benchmark::DoNotOptimize(v.Pris());
  }
}
BENCHMARK(BM_VerrouPrendEtLibere)->Unit(benchmark::kMicrosecond);

// What the lock is measured against: reading and saving 8000 draws, as an import does.
void BM_LitEtSauveTirages(benchmark::State& state) {
  const fs::path f = Dossier() / "Tirages.trg";
  if (!ryx::EcritFichier(f, std::string(ryx::kMaxTirages * ryx::kTailleTirage, '\x01')))
    state.SkipWithError("le fichier de tirages n'a pas pu être écrit");
  for (auto _ : state) {
    const ryx::Lecture l = ryx::LitDonnees(f, ryx::kMaxTirages * ryx::kTailleTirage);
    benchmark::DoNotOptimize(ryx::EcritFichier(f, l.contenu));
  }
}
BENCHMARK(BM_LitEtSauveTirages)->Unit(benchmark::kMicrosecond);

}  // namespace

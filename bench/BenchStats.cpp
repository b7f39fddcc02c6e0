// The ten statistics on a full table of 8000 draws: each must take well under a millisecond.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/stats/Deviations.hpp"
#include "core/stats/Ecarts.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Periodes.hpp"
#include "core/stats/Portrait.hpp"
#include "core/stats/Presences.hpp"
#include "core/stats/Retards.hpp"

namespace {

// 8000 draws of seven distinct numbers from a fixed pseudo-random sequence.
const ryx::Tirages& TablePleine() {
  static const auto table = [] {
    auto t = std::make_unique<ryx::Tirages>();
    std::uint32_t etat = 12345;
    for (std::size_t i = 0; i < t->size(); ++i) {
      auto& tirage = (*t)[i];
      tirage.date = 19760519 + static_cast<int>(i);
      bool pris[50] = {};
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
    return t;
  }();
  return *table;
}

ryx::Reglages Reglages() {
  ryx::Reglages r;
  r.Complementaire = true;
  return r;
}

template <class Calcul>
void Mesure(benchmark::State& state, Calcul calcul) {
  const auto& table = TablePleine();
  for (auto _ : state) {
    auto resultat = calcul(table);
    benchmark::DoNotOptimize(resultat);
  }
}

void BM_Numero(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Numero(t, Reglages()); });
}
void BM_Dizaine(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Dizaine(t, Reglages()); });
}
void BM_Septaine(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Septaine(t, Reglages()); });
}
void BM_Finale(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Finale(t, Reglages()); });
}
void BM_Portrait(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::PNumero(t, Reglages(), 7); });
}
void BM_Ecarts(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Ecart(t); });
}
void BM_Groupes(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Groupe(t); });
}
void BM_Periodes(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Sorties(t, Reglages()); });
}
void BM_Retards(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Retardataires(t, Reglages()); });
}
void BM_Deviations(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::VNumero(t, Reglages(), 7); });
}

BENCHMARK(BM_Numero)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dizaine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Septaine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Finale)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Portrait)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ecarts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Groupes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Periodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Retards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deviations)->Unit(benchmark::kMicrosecond);

}  // namespace

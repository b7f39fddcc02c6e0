// The ten statistics on a full table of 8000 draws, of either Loto (argument 0: 6/49 with the
// complementary number counted, 1: 5/49): each must take well under a millisecond, and today's
// Loto as little as the old one.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/stats/Chance.hpp"
#include "core/stats/Deviations.hpp"
#include "core/stats/Ecarts.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Periodes.hpp"
#include "core/stats/Portrait.hpp"
#include "core/stats/Presences.hpp"
#include "core/stats/Retards.hpp"

namespace {

// 8000 draws of seven distinct numbers from a fixed pseudo-random sequence; under 5/49 the
// first five stay, N6 is emptied and the seventh becomes a N° Chance.
const ryx::Tirages& TablePleine(bool f549) {
  static const auto fabrique = [](bool cinq) {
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
      if (cinq) {
        tirage.n[5] = 0;
        tirage.n[ryx::kPlaceChance] = static_cast<std::uint8_t>(tirage.n[ryx::kPlaceChance] % 10 + 1);
      }
    }
    return t;
  };
  static const auto table649 = fabrique(false), table549 = fabrique(true);
  return f549 ? *table549 : *table649;
}

bool Cinq(const benchmark::State& s) {
  return s.range(0) == 1;
}

ryx::Reglages Reglages(const benchmark::State& s) {
  ryx::Reglages r;
  r.Complementaire = !Cinq(s);
  r.formule = Cinq(s) ? ryx::Formule::Loto549 : ryx::Formule::Loto649;
  return r;
}

template <class Calcul>
void Mesure(benchmark::State& state, Calcul calcul) {
  const auto& table = TablePleine(Cinq(state));
  for (auto _ : state) {
    auto resultat = calcul(table);
    benchmark::DoNotOptimize(resultat);
  }
}

void BM_Numero(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Numero(t, Reglages(s)); });
}
void BM_Dizaine(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Dizaine(t, Reglages(s)); });
}
void BM_Septaine(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Septaine(t, Reglages(s)); });
}
void BM_Finale(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Finale(t, Reglages(s)); });
}
void BM_Portrait(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::PNumero(t, Reglages(s), 7); });
}
void BM_Ecarts(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Ecart(t); });
}
void BM_Groupes(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Groupe(t, Cinq(s) ? 5 : 6); });
}
void BM_Periodes(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Sorties(t, Reglages(s)); });
}
void BM_Retards(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Retardataires(t, Reglages(s)); });
}
void BM_Deviations(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::VNumero(t, Reglages(s), 7); });
}

void BM_Chance(benchmark::State& s) {
  Mesure(s, [](const ryx::Tirages& t) { return ryx::stats::Chance(t); });
}

BENCHMARK(BM_Numero)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dizaine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Septaine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Finale)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Portrait)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ecarts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Groupes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Periodes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Retards)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deviations)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chance)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

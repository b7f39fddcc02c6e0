// The statistics on a full table of 8000 draws of each game (argument 0: 6/49 with the
// complementary number counted, 1: 5/49, 2: EuroMillions, 3: EuroDreams): each must take well
// under a millisecond, and today's games as little as the old Loto.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/Selection.hpp"
#include "core/stats/Chance.hpp"
#include "core/stats/Deviations.hpp"
#include "core/stats/Ecarts.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/HasardOuPas.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Periodes.hpp"
#include "core/stats/Portrait.hpp"
#include "core/stats/Presences.hpp"
#include "core/stats/Retards.hpp"

namespace {

// The benchmark argument is an index into kFormules with no bounds check, so every registered
// range must stay within its entries.
ryx::Formule Jeu(const benchmark::State& s) {
  return ryx::kFormules[static_cast<std::size_t>(s.range(0))];
}

// 8000 draws of the game from a fixed pseudo-random sequence, dated from its current era on: the
// numbers distinct in 1..numerosMax, then the second pool's values (the complementary number
// from the same drum, distinct from the numbers).
const ryx::Tirages& TablePleine(ryx::Formule f) {
  // Builds one game's table. It captures nothing, so the static lambda can be called from the
  // tables initialiser below.
  static const auto fabrique = [](ryx::Formule jeu) {
    const ryx::Regles& r = ryx::ReglesDe(jeu);
    const ryx::Ere& ere = ryx::EreCourante(r);
    auto t = std::make_unique<ryx::Tirages>();
    // Fixed seed: the tables, and so the timed work, are the same on every run.
    std::uint32_t etat = 12345;
    // Draws a value in 1..max that is not yet marked in pris, then marks it. pris needs max + 1
    // entries, and the loop only ends while some value is still free.
    const auto tire = [&etat](int max, bool* pris) {
      int v;
      do {
        etat = etat * 1103515245u + 12345u;
        // Takes the bits from 16 up before the modulo, then adds 1: with etat >> 16 equal to 100
        // and max 49, v is 100 % 49 + 1 = 3.
        v = static_cast<int>((etat >> 16) % static_cast<std::uint32_t>(max)) + 1;
      } while (pris[v]);
      pris[v] = true;
      return v;
    };
    for (std::size_t i = 0; i < t->size(); ++i) {
      auto& tirage = (*t)[i];
      // Dates start at the current era's depuis and rise by one per draw, so the table is in date
      // order from the era's start.
      tirage.date = ere.depuis + static_cast<int>(i);
      // Cleared for each draw, so numbers are distinct within a draw but may repeat across draws.
      bool pris[ryx::kNumeroMaxJeux + 1] = {};
      for (int j = 0; j < r.numeros; ++j)
        tirage.n[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(tire(ere.numeros.max, pris));
      bool second[ryx::kNumeroMaxJeux + 1] = {};
      // When the second pool shares the drum it keeps drawing against pris, so the complementary
      // number differs from the draw's numbers. Otherwise it uses its own marks and the range
      // ere.second.max.
      for (int j = 0; j < ere.second.tires; ++j)
        tirage.n[ere.second.place + static_cast<std::size_t>(j)] =
            static_cast<std::uint8_t>(ere.second.memeUrne ? tire(ere.numeros.max, pris) : tire(ere.second.max, second));
    }
    return t;
  };
  // Every game's table is built together on the first call and kept for the whole process.
  static const auto tables = [&] {
    std::array<std::unique_ptr<ryx::Tirages>, ryx::kFormules.size()> ts;
    for (std::size_t j = 0; j < ts.size(); ++j) ts[j] = fabrique(ryx::kFormules[j]);
    return ts;
  }();
  // A formula absent from kFormules falls back to the first table.
  for (std::size_t j = 0; j < tables.size(); ++j)
    if (ryx::kFormules[j] == f) return *tables[j];
  return *tables[0];
}

ryx::Reglages Reglages(const benchmark::State& s) {
  ryx::Reglages r;
  r.formule = Jeu(s);
  // Complementaire follows the game's rules, so only games whose rules count it include it.
  r.Complementaire = ryx::ReglesDe(r.formule).complementaire;
  return r;
}

template <class Calcul>
void Mesure(benchmark::State& state, Calcul calcul) {
  // Fetched before the timed loop, so building the tables on the first call is not measured.
  const auto& table = TablePleine(Jeu(state));
  for (auto _ : state) {
    auto resultat = calcul(table);
    benchmark::DoNotOptimize(resultat);
  }
}

void BM_Numero(benchmark::State& s) {
  // Reglages(s) is rebuilt inside the lambda, so its small cost is part of each timed pass.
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
  // Ecart and Groupe take the game's Regles rather than the Reglages built above.
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Ecart(t, ryx::ReglesDe(Jeu(s))); });
}
void BM_Groupes(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Groupe(t, ryx::ReglesDe(Jeu(s))); });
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
// The second pool over its current era: the N° Chance, the stars, the dream number.
void BM_Second(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Second(t, ryx::ReglesDe(Jeu(s))); });
}
void BM_Selection(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::games::Selection(t, Reglages(s)); });
}
void BM_Hasard(benchmark::State& s) {
  Mesure(s, [&s](const ryx::Tirages& t) { return ryx::stats::Examine(t, Reglages(s)); });
}

BENCHMARK(BM_Numero)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dizaine)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Septaine)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Finale)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Portrait)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ecarts)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Groupes)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Periodes)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Retards)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deviations)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
// Only argument 1 is registered for Chance, whose lambda ignores the game and works on that table
// alone.
BENCHMARK(BM_Chance)->Arg(1)->Unit(benchmark::kMicrosecond);
// Second starts at argument 1, leaving argument 0 out.
BENCHMARK(BM_Second)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Selection)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hasard)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

// "Hasard ou pas ?": whether the history of draws is consistent with pure chance. Each number's
// outputs against what chance gives (Pearson's X², corrected for draws made without
// replacement), the second pool's outputs (N° Chance, stars in each era of their range, dream
// number), and the longest current delay against the
// probability that some number would be that late by chance alone; several numbers tested at
// once are corrected by Holm's method, so that no number is called abnormal that the pool's tries
// (49, 50, 40) would make look so by chance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// The regularized upper incomplete gamma function Q(a, x) = Γ(a, x) / Γ(a), a > 0, x >= 0.
double GammaQ(double a, double x);
/// The probability that a χ² variable with `ddl` degrees of freedom is at least `x`.
double QueueKhiDeux(double x, int ddl);

/// Holm's step-down correction: the adjusted p-values of a family of tests, in the same order.
/// A test is rejected at level α when its adjusted value is below α.
std::vector<double> Holm(const std::vector<double>& p);

/// A χ² test of outputs against equal chances.
struct TestKhiDeux {
  double khiDeux = 0;      // Pearson's Σ (O - E)² / E
  double statistique = 0;  // what is compared with the χ² law (corrected for the numbers)
  int ddl = 0;
  double p = 1;  // the upper tail
};

/// The values 1..N of a pool (`sorties[v]`, v from 1 to N) over `tirages` draws of `k` distinct
/// values each (E = tirages × k / N). Under chance X² has mean N - k, not N - 1, since a draw
/// never gives a value twice: X² × (N - 1) / (N - k) is compared with the χ² law with N - 1
/// degrees of freedom (49/45 for EuroMillions' numbers, 11/10 for its stars of 12, 39/34 for
/// EuroDreams' numbers); a pool drawn once a draw (k = 1) keeps its plain X².
TestKhiDeux KhiDeux(const int* sorties, int tirages, int k, int N);
/// The numbers 1..N of a game's pool over `tirages` draws of `k` numbers each.
TestKhiDeux KhiDeuxNumeros(const std::array<int, kNumeroMaxJeux + 1>& sorties, int tirages, int k, int N);
/// The ten N° Chance values (index 1 to 10) over `tirages` draws: plain X², 9 degrees of freedom.
TestKhiDeux KhiDeuxChance(const std::array<int, 11>& sorties, int tirages);

/// The probability that one given number, k drawn among N at each draw, is absent from `retard`
/// draws in a row: (1 - k / N) ^ retard.
double ProbaRetardNumero(int retard, int k, int N);
double ProbaRetardNumero(int retard, int k);  // of 49
/// The probability that at least one of the N numbers is absent from the last `retard` draws,
/// exactly (the chain of how many numbers the draws have shown).
double ProbaRetardMax(int retard, int k, int N);
double ProbaRetardMax(int retard, int k);  // of 49
/// "Retard de 23 tirages : arrive par hasard à 1 numéro sur 3" (a number out in the latest
/// draw: "Sorti au dernier tirage"), k numbers drawn of N.
std::string PhraseRetard(int retard, int k, int N);
std::string PhraseRetard(int retard, int k);  // of 49

/// The test of a second pool's outputs over one era of its range.
struct TestEre {
  std::int32_t depuis = 0;  // the era's first date
  int max = 0;              // its values go from 1 to this
  int tirages = 0;          // the era's draws in the table
  TestKhiDeux test;
};

/// What the window shows, computed on the whole table of the formula shown.
struct HasardOuPas {
  int tirages = 0;
  int k = 0;           // the numbers counted in each draw
  int numerosMax = 0;  // the numbers of the game's pool, N
  TestKhiDeux frequences;
  /// The second pool's test over its current era: the N° Chance (5/49), the stars from
  /// 27/09/2016 (EuroMillions), the dream number (EuroDreams); none under 6/49, whose
  /// complementary number comes from the numbers' drum.
  std::optional<TestKhiDeux> chance;
  /// The second pool tested in each era of its range that the table holds draws of, oldest first
  /// (the stars of 1 to 9, 1 to 11, 1 to 12); the last one is `chance`.
  std::vector<TestEre> eres;
  int numeroRetard = 0;  // the number with the longest current delay (the smallest on a tie)
  int retard = 0;        // its delay in draws
  double pRetard = 1;    // the probability that some number would be that late
  /// The numbers whose outputs or delay stay beyond chance after Holm's correction over the pool.
  std::vector<int> anormaux;
  /// The plain-French verdict with its figures.
  std::string verdict;
};

HasardOuPas Examine(const Tirages& table, const Reglages& reglages);

/// A probability in French: "0,41", "0,003", "< 0,0001".
std::string TexteProba(double p);

}  // namespace ryx::stats

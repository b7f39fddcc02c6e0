// "Hasard ou pas ?": whether the history of draws is consistent with pure chance. Each number's
// outputs against what chance gives (Pearson's X², corrected for draws made without
// replacement), the N° Chance's outputs (5/49), and the longest current delay against the
// probability that some number would be that late by chance alone; several numbers tested at
// once are corrected by Holm's method, so that no number is called abnormal that 49 tries would
// make look so by chance.
#pragma once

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

/// The 49 numbers over `tirages` draws of `k` numbers each (E = tirages × k / 49). Under chance
/// X² has mean 49 - k, not 48, since a draw never gives a number twice: X² × 48 / (49 - k) is
/// compared with the χ² law with 48 degrees of freedom.
TestKhiDeux KhiDeuxNumeros(const std::array<int, kMaxNumero + 1>& sorties, int tirages, int k);
/// The ten N° Chance values (index 1 to 10) over `tirages` draws: plain X², 9 degrees of freedom.
TestKhiDeux KhiDeuxChance(const std::array<int, 11>& sorties, int tirages);

/// The probability that one given number, k drawn among 49 at each draw, is absent from `retard`
/// draws in a row: (1 - k / 49) ^ retard.
double ProbaRetardNumero(int retard, int k);
/// The probability that at least one of the 49 numbers is absent from the last `retard` draws,
/// exactly (the chain of how many numbers the draws have shown).
double ProbaRetardMax(int retard, int k);
/// "Retard de 23 tirages : arrive par hasard à 1 numéro sur 3" (a number out in the latest
/// draw: "Sorti au dernier tirage").
std::string PhraseRetard(int retard, int k);

/// What the window shows, computed on the whole table of the formula shown.
struct HasardOuPas {
  int tirages = 0;
  int k = 0;  // the numbers counted in each draw
  TestKhiDeux frequences;
  std::optional<TestKhiDeux> chance;  // 5/49 only
  int numeroRetard = 0;               // the number with the longest current delay (the smallest on a tie)
  int retard = 0;                     // its delay in draws
  double pRetard = 1;                 // the probability that some number would be that late
  /// The numbers whose outputs or delay stay beyond chance after Holm's correction over the 49.
  std::vector<int> anormaux;
  /// The plain-French verdict with its figures.
  std::string verdict;
};

HasardOuPas Examine(const Tirages& table, const Reglages& reglages);

/// A probability in French: "0,41", "0,003", "< 0,0001".
std::string TexteProba(double p);

}  // namespace ryx::stats

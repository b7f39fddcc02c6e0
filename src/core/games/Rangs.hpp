#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Formule.hpp"
#include "core/draws/Rapports.hpp"

namespace ryx::games {

/// Under 5/49 a grid's result against a draw is its combination: how many of the five numbers it
/// holds, and whether it holds the N° Chance. The nine that win, best first ("C": the N° Chance
/// with 0 or 1 number).
inline constexpr const char* kCombinaisons549[] = {"5+C", "5", "4+C", "4", "3+C", "3", "2+C", "2", "C"};
/// The combination's place in `kCombinaisons549`, or -1 for a grid that wins nothing.
int Combinaison549(int bons, bool chance);

/// The operator changed the ranks on this date: before it, the N° Chance refunded the stake
/// (rank 6) on top of what the numbers won; from it each combination has one rank of nine.
inline constexpr std::int32_t kRangs2017 = 20170306;
/// The ranks a combination was paid at a draw of date `date`: one, or two (then the second is the
/// chance's rank 6); 0 for no second rank.
std::array<int, 2> RangsPayes(int combinaison, std::int32_t date);
/// The price of a grid of the formula `r` at a draw of date `date`, in euro cents (5/49: 2,00 €
/// until 05/03/2017, 2,20 € from 06/03/2017); 0 when the program knows no price.
int PrixGrille(std::int32_t date, const Regles& r);
/// What the prize table `rapports` paid each winner of rank `rang` (from 1), in euro cents; -1
/// when it gives no amount (no table, a rank it lacks, or an amount it leaves out or gives as 0).
std::int64_t MontantRang(const draws::Rapports* rapports, int rang);
/// "3", or "3+6" for two ranks.
std::string TexteRangs(const std::array<int, 2>& rangs);

/// The rank (from 1) a grid holding `numeros` of the draw's numbers and `second` balls of its
/// second pool wins at a draw of date `date`, from the ranks of that date's era; 0 when it wins
/// nothing or the game keeps its ranks apart (the Lotos).
int RangDuJeu(const Regles& r, std::int32_t date, int numeros, int second);
/// The combination of rank `rang` at a draw of date `date`, as the lists write it: "3+2", "5"
/// (no star), "6+1", "4" (whatever the dream number); empty for no such rank.
std::string CombinaisonDuRang(const Regles& r, std::int32_t date, int rang);
/// What a winner of rank `rang` receives when the draw's table gives `montant` cents: the amount,
/// or for a rent the monthly amount times its months.
std::int64_t ValeurRang(const Regles& r, int rang, std::int64_t montant);

}  // namespace ryx::games

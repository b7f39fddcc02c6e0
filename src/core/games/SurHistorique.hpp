#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Rapports.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// How many (grid, draw) pairs reach each row over the whole history: under 6/49 by rank in the
/// order of `kRangs` (the first five counts), under 5/49 by combination (`kCombinaisons549`).
struct Historique {
  std::array<long long, 9> comptes{};
  int tirages = 0;
  /// 5/49: what the game would have cost (one grid a draw at the price of its date) and won
  /// (each rank a pair was paid, at that draw's amount from its prize table), in euro cents;
  /// and the ranks paid to a pair for which the table gives no amount (none, or 0).
  long long misesCentimes = 0;
  long long gainsCentimes = 0;
  long long sansMontant = 0;
};
inline constexpr const char* kRangs[] = {"6", "5+c", "5", "4", "3"};
/// The names of the rows of `Historique::comptes` under the formula.
std::span<const char* const> LignesHistorique(Formule f);
/// Under 5/49 `rapports` gives the prize table of each slot's draw (no amount known without it).
Historique SurHistorique(const TableJeu& jeu, const Tirages& table, Formule f,
                         const std::vector<draws::Rapports>* rapports);
/// What the game would have cost and won, as the window says it under 5/49: the stakes, the
/// winnings, the balance, "Pour 100 € joués : 38 € gagnés", and the ranks paid without an amount.
std::vector<std::string> LignesArgent(const Historique& h);

/// The 6/49 counts by the plain comparison of every grid with every draw: the reference that the
/// indexed one of `SurHistorique` is checked against.
Historique SurHistoriqueDirect(const TableJeu& jeu, const Tirages& table);

}  // namespace ryx::games

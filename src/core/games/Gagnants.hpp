#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Rapports.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/TGrilleJeu.hpp"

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
/// An amount of euro cents as the windows say it: "5 060,00 €", the thousands apart and the
/// euro sign after a non-breaking space.
std::string MontantEuros(long long centimes);
/// What the prize table `rapports` paid each winner of rank `rang` (from 1), in euro cents; -1
/// when it gives no amount (no table, a rank it lacks, or an amount it leaves out or gives as 0).
std::int64_t MontantRang(const draws::Rapports* rapports, int rang);
/// An amount of euro cents as "1234,50" (a minus sign when negative, no thousands apart).
std::string TexteCentimes(long long centimes);
/// "3", or "3+6" for two ranks.
std::string TexteRangs(const std::array<int, 2>& rangs);

/// One winning grid against a draw, as a row of the winners list.
struct LigneGagnante {
  int grille = 0;                   // its slot in the game
  int bons = 0;                     // right numbers: 3 to 6 under 6/49, 0 to 5 under 5/49
  bool plusComplementaire = false;  // 6/49: five right numbers and the complementary number, "5+c"
  /// Under each of the draw's sorted numbers, that number when the grid holds it, else 0.
  std::array<int, 6> numeros{};
  int complementaire = 0;      // 6/49: the complementary number, on a "5+c" row only
  int chance = 0;              // 5/49: the draw's N° Chance when the grid holds it, else 0
  int combinaison = -1;        // 5/49: its place in kCombinaisons549
  std::array<int, 2> rangs{};  // 5/49: the rank or ranks it was paid

  /// 6/49: "3", "4", "5", "6" or "5+c"; 5/49: the combination, "4+C".
  std::string Rang() const;
};

/// The head of the winners list: the draw's numbers sorted (five and a 0 under 5/49), its
/// complementary number (6/49) or its N° Chance (5/49), its date and (5/49) its prize table.
struct EnteteGagnants {
  std::array<int, 6> numeros{};
  int complementaire = 0;
  int chance = 0;
  std::int32_t date = 0;
  Formule formule = Formule::Loto649;
  draws::Rapports rapports{};
};
EnteteGagnants Entete(const TTirage& tirage, Formule f = Formule::Loto649, const draws::Rapports* rapports = nullptr);

/// 5/49: what the winning grid `l` won at the draw, in euro cents (the amounts of the rank or
/// ranks it was paid, from the draw's prize table); -1 when the table gives no amount for one.
long long GainCentimes(const EnteteGagnants& entete, const LigneGagnante& l);

/// The line under the winners list: "Tirage du 03/08/2026." under 6/49; under 5/49 what the game
/// won at that draw too, "Tirage du 03/08/2026 : le jeu a gagné 25,40 €.", with the ranks paid
/// whose amount the prize table does not give.
std::string BilanTirage(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes);

/// The winning grids of the game against `tirage`, in game order: under 6/49 those with three
/// right numbers or more; under 5/49 those of a combination that was paid at the draw's date.
std::vector<LigneGagnante> Gagnants(const TableJeu& jeu, const TTirage& tirage, Formule f = Formule::Loto649);

/// The cells of the window's two lists (row 0 is the header, row r the entry r - 1; column 0
/// the entry's number). The draws: "Date", "N1" to "N6", "Co" (5/49: "N1" to "N5", "Chance").
/// The winners under 6/49: "Bons num", the draw's sorted numbers and its complementary number,
/// then a row per winning grid; under 5/49: "Bons num", "Rang", the draw's sorted numbers, its
/// N° Chance and "Gain", then a row per winning grid with its combination, rank(s) and what it
/// won ("inconnu" when the prize table does not say).
std::string CelluleTirages(const Tirages& table, int ligne, int colonne, Formule f = Formule::Loto649);
std::string CelluleGagnants(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes, int ligne,
                            int colonne);
/// The columns of the lists: the draws' and the winners'.
int ColonnesTirages(Formule f);
inline constexpr int kColonnesGagnants = 9;
/// The winners' columns under the formula: one more under 5/49, "Gain".
int ColonnesGagnants(Formule f);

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
Historique SurHistorique(const TableJeu& jeu, const Tirages& table, Formule f = Formule::Loto649,
                         const std::vector<draws::Rapports>* rapports = nullptr);
/// What the game would have cost and won, as the window says it under 5/49: the stakes, the
/// winnings, the balance, "Pour 100 € joués : 38 € gagnés", and the ranks paid without an amount.
std::vector<std::string> LignesArgent(const Historique& h);

/// The 6/49 counts by the plain comparison of every grid with every draw: the reference that the
/// indexed one of `SurHistorique` is checked against.
Historique SurHistoriqueDirect(const TableJeu& jeu, const Tirages& table);

}  // namespace ryx::games

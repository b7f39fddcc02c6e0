#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/draws/Tirages.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// One winning grid against a draw, as a row of the winners list.
struct LigneGagnante {
  int grille = 0;                   // its slot in the game
  int bons = 0;                     // right numbers, 3 to 6
  bool plusComplementaire = false;  // five right numbers and the complementary number: "5+c"
  /// Under each of the draw's six sorted numbers, that number when the grid holds it, else 0.
  std::array<int, 6> numeros{};
  int complementaire = 0;  // the complementary number, on a "5+c" row only

  /// "3", "4", "5", "6" or "5+c".
  std::string Rang() const;
};

/// The head of the winners list: the draw's six numbers sorted, and its complementary number.
struct EnteteGagnants {
  std::array<int, 6> numeros{};
  int complementaire = 0;
};
EnteteGagnants Entete(const TTirage& tirage);

/// The grids of the game with three right numbers or more against `tirage`, in game order.
std::vector<LigneGagnante> Gagnants(const TableJeu& jeu, const TTirage& tirage);

/// The cells of the window's two lists (row 0 is the header, row r the entry r - 1; column 0
/// the entry's number). The draws: "Date", "N1" to "N6", "Co". The winners: "Bons num", the
/// draw's sorted numbers and its complementary number, then a row per winning grid.
std::string CelluleTirages(const Tirages& table, int ligne, int colonne);
std::string CelluleGagnants(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes, int ligne,
                            int colonne);

/// How many (grid, draw) pairs reach each rank over the whole history, in the order
/// "6", "5+c", "5", "4", "3".
struct Historique {
  std::array<long long, 5> rangs{};
  int tirages = 0;
};
inline constexpr const char* kRangs[] = {"6", "5+c", "5", "4", "3"};
Historique SurHistorique(const TableJeu& jeu, const Tirages& table);

}  // namespace ryx::games

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Rapports.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Rangs.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// One winning grid against a draw, as a row of the winners list.
struct LigneGagnante {
  int grille = 0;                   // its slot in the game
  int bons = 0;                     // right numbers: 3 to 6 under 6/49, 0 to 5 under 5/49
  bool plusComplementaire = false;  // 6/49: five right numbers and the complementary number, "5+c"
  /// Under each of the draw's sorted numbers, that number when the grid holds it, else 0.
  std::array<int, 6> numeros{};
  int complementaire = 0;      // 6/49: the complementary number, on a "5+c" row only
  int chance = 0;              // 5/49: the draw's N° Chance when the grid holds it, else 0
  int combinaison549 = -1;     // 5/49: its place in kCombinaisons549
  std::array<int, 2> rangs{};  // 5/49: the rank or ranks it was paid

  /// What the grid holds of the draw: 6/49 "3", "4", "5", "6" or "5+c"; 5/49 "4+C".
  std::string Combinaison() const;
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
EnteteGagnants Entete(const TTirage& tirage, Formule f, const draws::Rapports* rapports);

/// 5/49: what the winning grid `l` won at the draw, in euro cents (the amounts of the rank or
/// ranks it was paid, from the draw's prize table); -1 when the table gives no amount for one.
long long GainCentimes(const EnteteGagnants& entete, const LigneGagnante& l);

/// The line under the winners list: "Tirage du 03/08/2026." under 6/49; under 5/49 what the game
/// won at that draw too, "Tirage du 03/08/2026 : le jeu a gagné 25,40 €.", with the ranks paid
/// whose amount the prize table does not give.
std::string BilanTirage(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes);

/// The winning grids of the game against `tirage`, in game order: under 6/49 those with three
/// right numbers or more; under 5/49 those of a combination that was paid at the draw's date;
/// none under a game whose grids the program does not build yet.
std::vector<LigneGagnante> Gagnants(const TableJeu& jeu, const TTirage& tirage, Formule f);

}  // namespace ryx::games

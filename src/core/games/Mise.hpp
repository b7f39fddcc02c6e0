// What a 5/49 game costs at the draw it is played for, as a line of the budget journal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Formule.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

struct Mise {
  std::int32_t date = 0;  // the draw the game is played for: the date of its first grid
  int grilles = 0;
  int prix = 0;            // of one grid at that date, in euro cents
  long long centimes = 0;  // the whole stake
  /// "Mise Loto du 03/08/2026".
  std::string Description() const;
};

/// The price of one grid of formula `f` played for the draw of `date`, in euro cents; nothing
/// under 6/49, whose prices the program does not know.
std::optional<int> PrixGrilleDe(Formule f, std::int32_t date);

/// What `grilles` grids played for the draw of `date` cost: "2 300 grilles, 5 060,00 €", or
/// "2 300 grilles" alone when the price is not known (6/49).
std::string TexteCout(int grilles, Formule f, std::int32_t date);

/// The stake of the game under formula `f`; nothing for an empty game, or under 6/49, whose
/// prices (in francs, then euros) the program does not know.
std::optional<Mise> MiseDuJeu(const TableJeu& jeu, Formule f);

}  // namespace ryx::games

#pragma once

#include <array>
#include <string>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Hasard.hpp"

namespace ryx::games {

/// The points of each number of the game's pool (1..49, 50 or 40; index 0 unused) and the
/// selection they give.
struct Points {
  std::array<int, kNumeroMaxJeux + 1> points{};
  int score(int n) const { return 100 * points[static_cast<std::size_t>(n)] + n; }
};

/// The eight steps of the points system over the draws (window of the last `Periode` draws,
/// the complementary number counted when `Complementaire` is set), over the game's pool: the
/// expected counts are those of k numbers of N, the tens those of the pool (50 alone is a ten
/// under EuroMillions), and the fixed numbers beyond the pool are left out.
Points CalculePoints(const Tirages& table, const Reglages& reglages);

/// The computed selection: best score first, at most 25 numbers, each with at least 3 points.
/// An empty draw table gives an empty selection.
Sel Selection(const Tirages& table, const Reglages& reglages);

/// How many numbers the selection holds, beside its grid: "Aucun numéro sélectionné",
/// "1 numéro sélectionné", "12 numéros sélectionnés".
std::string ResumeSelection(int nombre);

}  // namespace ryx::games

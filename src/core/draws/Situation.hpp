#pragma once

#include <cstdint>
#include <string>

#include "core/Formule.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// The draws a table whose last draw is dated `dernier` probably lacks on `aujourdhui`
/// (yyyymmdd): the draw days of game `r` strictly after the one and strictly before the other
/// (tonight's draw may not have taken place yet). None for a game no longer drawn, for one
/// without fixed days, and for an empty table (`dernier` below 1900): there the shipped history
/// is what is missing.
int TiragesManquants(const Regles& r, std::int32_t dernier, std::int32_t aujourdhui);

/// What the main window says of where the player stands with the game shown, line by line;
/// a line left empty is not shown.
struct Situation {
  std::string titre;      // "Loto 5/49"
  std::string dernier;    // "Dernier tirage : samedi 12/12/2026", or that the table is empty
  std::string numeros;    // "3 - 12 - 25 - 31 - 44"
  std::string second;     // "N° Chance : 7", "Étoiles : 3 - 9", "Complémentaire : 17"
  std::string prochain;   // "Prochain tirage : lundi 14/12/2026", or since when the game ended
  std::string manquants;  // "3 tirages manquent probablement : Tirages > Mettre à jour les tirages"
};

/// Where the player stands with game `f` whose draws are `table`, on `aujourdhui` (yyyymmdd).
Situation SituationDuJeu(Formule f, const Tirages& table, std::int32_t aujourdhui);

/// "samedi 12/12/2026".
std::string JourEtDate(std::int32_t date);

}  // namespace ryx::draws

#pragma once

#include <string>
#include <vector>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// One group of numbers (a ten, a seven, a final digit) over the history.
struct LignePresence {
  std::string libelle;  // "Dizaine 0", "Septaine 1-7", "Finale 9"
  int presence = 0;     // draws with at least one output in the group
  int absence = 0;      // draws without any
  int depuis = 0;       // draws since the latest one that held the group; 0 when it never came out
  /// The last ten or seven of a pool that does not fill it: 50 alone under EuroMillions
  /// ("Dizaine 5", "Septaine 50"), 40 alone or 36-40 under EuroDreams ("Dizaine 4",
  /// "Septaine 36-40"). Its label says its bounds, or the ten it is.
  bool courte = false;
};

struct Presences {
  std::string coin;  // the grid's corner text: "Dizaines", "Septaines", "Finales"
  int tirages = 0;   // draws scanned
  std::vector<LignePresence> lignes;
};

inline constexpr const char* kEntetesPresences[] = {"Présence", "Absence", "Depuis"};

/// Groups 1-9, 10-19, ..., 40-49 over the game's pool: the last ten ends at its last number
/// ("Dizaine 5" is 50 alone under EuroMillions, "Dizaine 4" 40 alone under EuroDreams).
Presences Dizaine(const Tirages& table, const Reglages& reglages);
/// Groups 1-7, 8-14, ..., 43-49 over the game's pool: "Septaine a-b", the last one ending at the
/// pool's last number ("Septaine 36-40" under EuroDreams), and "Septaine 50" for a seven that
/// holds one number alone (EuroMillions).
Presences Septaine(const Tirages& table, const Reglages& reglages);
/// Groups by final digit 0..9.
Presences Finale(const Tirages& table, const Reglages& reglages);

}  // namespace ryx::stats

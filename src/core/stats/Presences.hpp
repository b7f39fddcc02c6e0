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
};

struct Presences {
  std::string coin;  // the grid's corner text: "Dizaines", "Septaines", "Finales"
  int tirages = 0;   // draws scanned
  std::vector<LignePresence> lignes;
};

inline constexpr const char* kEntetesPresences[] = {"Présence", "Absence", "Depuis"};

/// Groups 1-9, 10-19, ..., 40-49.
Presences Dizaine(const Tirages& table, const Reglages& reglages);
/// Groups 1-7, 8-14, ..., 43-49.
Presences Septaine(const Tirages& table, const Reglages& reglages);
/// Groups by final digit 0..9.
Presences Finale(const Tirages& table, const Reglages& reglages);

}  // namespace ryx::stats

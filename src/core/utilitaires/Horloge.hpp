#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "core/Resultat.hpp"

namespace ryx::utilitaires {

/// The field of the clock that the up-down button changes.
enum class Champ { Aucun, Hr, Mn, Jo, Mo, An };

/// One step of the up-down button on the time display "hh:mm:ss" and the date display
/// "dd/mm/yyyy": `sens` +1 (up) or -1 (down), the field kept within its bounds (hours 0 to 24,
/// minutes 0 to 59, day 0 to 31, month 0 to 12, year 1900 to 2099; a year below 100 counts from
/// 1900). A display that is not in its form is left alone.
void Pas(std::string& heure, std::string& date, Champ champ, int sens);

/// The instant that the displays name in the machine's own time zone (summer time included),
/// or the French message saying why there is none ("24:00:00", "31/02/1999").
struct InstantLocal {
  std::time_t instant = 0;
  std::string erreur;
};
InstantLocal LitInstant(const std::string& heure, const std::string& date);

/// The system clock. The program sets it through this, so that tests never touch the
/// machine's own clock.
class HeureSysteme {
 public:
  virtual ~HeureSysteme() = default;
  /// Sets the clock to `instant`; the French reason when the system refused, empty otherwise.
  virtual std::string Regle(std::time_t instant) = 0;
};

/// The machine's clock (setting it needs the right to).
std::unique_ptr<HeureSysteme> HeureMachine();

/// Writes the displays to the system clock: an impossible date or time is refused before the
/// system is asked. Fails with the French message to show.
Resultat RegleHeureSysteme(HeureSysteme& systeme, const std::string& heure, const std::string& date);

}  // namespace ryx::utilitaires

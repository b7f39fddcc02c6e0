#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ryx::utilitaires {

/// A day of the calendar.
struct Jour {
  int annee = 2000, mois = 1, jour = 1;
  bool operator==(const Jour&) const = default;
};

bool Bissextile(int annee);
int JoursDuMois(int annee, int mois);
/// Whether a date written yyyymmdd is a day of the calendar: a year from 1 on, a month from 1
/// to 12 and a day that month has (20080230 is none, 20080229 is one).
bool DateExiste(long long yyyymmdd);
/// 0 for Sunday to 6 for Saturday.
int JourSemaine(const Jour& j);
/// The day after `j`.
Jour JourSuivant(const Jour& j);
/// A date held as yyyymmdd, and back.
Jour JourDe(std::int32_t yyyymmdd);
std::int32_t Yyyymmdd(const Jour& j);

/// The same day `decalage` months later (earlier when negative), reduced to the last day of a
/// shorter month: 31 March less one month is 28 or 29 February.
Jour DecaleMois(const Jour& j, int decalage);

/// "janvier" to "décembre", whatever the machine's language.
const char* NomMois(int mois);
/// The short day names, the week beginning on Sunday: "dim." to "sam.".
extern const std::array<const char*, 7> kJoursCourts;
/// The whole day names, the week beginning on Sunday: "dimanche" to "samedi".
extern const std::array<const char*, 7> kJoursLongs;

/// The month title "mmmmm  yyyy": the month's name, two spaces, the year ("mars  2024").
std::string TitreMois(const Jour& j);

/// The six weeks of the month grid, Sunday first: day numbers, 0 for the cells before the
/// first day and after the last.
using Semaines = std::array<std::array<int, 7>, 6>;
Semaines GrilleMois(int annee, int mois);

}  // namespace ryx::utilitaires

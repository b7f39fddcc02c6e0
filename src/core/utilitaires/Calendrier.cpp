/*
 * Date helpers for the calendar on the Gregorian rules: leap years, month lengths, the check of a
 * date packed as yyyymmdd, the weekday, a step of one day or of some months, and French month
 * titles. Weekdays run from 0 for Sunday to 6 for Saturday, the order of kJoursCourts and
 * kJoursLongs. GrilleMois places each day of a month in its week row and weekday column, starting
 * from the weekday of the 1st.
 */
#include "core/utilitaires/Calendrier.hpp"

namespace ryx::utilitaires {

const std::array<const char*, 7> kJoursCourts = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
const std::array<const char*, 7> kJoursLongs = {"dimanche", "lundi",    "mardi", "mercredi",
                                                "jeudi",    "vendredi", "samedi"};

bool Bissextile(int annee) {
  return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

int JoursDuMois(int annee, int mois) {
  static constexpr int kJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month out of range has 0 days, so DateExiste then finds no valid day.
  if (mois < 1 || mois > 12) return 0;
  return mois == 2 && Bissextile(annee) ? 29 : kJours[mois - 1];
}

bool DateExiste(long long yyyymmdd) {
  // 10101 is 1 January of year 1. A month of 0 or 13 fails through JoursDuMois.
  if (yyyymmdd < 10101 || yyyymmdd > 99991231) return false;
  const int annee = static_cast<int>(yyyymmdd / 10000), mois = static_cast<int>(yyyymmdd / 100 % 100),
            jour = static_cast<int>(yyyymmdd % 100);
  return jour >= 1 && jour <= JoursDuMois(annee, mois);
}

int JourSemaine(const Jour& j) {
  // Zeller's congruence on the Gregorian calendar, January and February counted in the year
  // before.
  int m = j.mois, a = j.annee;
  if (m < 3) m += 12, a -= 1;
  const int k = a % 100, siecle = a / 100;
  const int h = (j.jour + 13 * (m + 1) / 5 + k + k / 4 + siecle / 4 + 5 * siecle) % 7;  // 0 = Saturday
  // For 1 January 2024, h = 170 % 7 = 2 (Monday in Zeller's order), and (2 + 6) % 7 = 1, matching
  // "lun.".
  return (h + 6) % 7;
}

Jour JourSuivant(const Jour& j) {
  Jour r = j;
  if (++r.jour > JoursDuMois(r.annee, r.mois)) {
    r.jour = 1;
    if (++r.mois > 12) {
      r.mois = 1;
      ++r.annee;
    }
  }
  return r;
}

Jour JourDe(std::int32_t yyyymmdd) {
  return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

std::int32_t Yyyymmdd(const Jour& j) {
  return j.annee * 10000 + j.mois * 100 + j.jour;
}

Jour DecaleMois(const Jour& j, int decalage) {
  // Months counted from year 0. For 31 January 2024 plus 1, the result is February 2024, with the
  // day clamped to 29.
  int rang = j.annee * 12 + (j.mois - 1) + decalage;
  Jour r;
  r.annee = rang / 12;
  r.mois = rang % 12 + 1;
  const int dernier = JoursDuMois(r.annee, r.mois);
  r.jour = j.jour > dernier ? dernier : j.jour;
  return r;
}

const char* NomMois(int mois) {
  static constexpr const char* kMois[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                            "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  return mois >= 1 && mois <= 12 ? kMois[mois - 1] : "";
}

std::string TitreMois(const Jour& j) {
  std::string annee = std::to_string(j.annee);
  // Padded to four digits, so 987 becomes "0987".
  if (annee.size() < 4) annee.insert(0, 4 - annee.size(), '0');
  return std::string(NomMois(j.mois)) + "  " + annee;
}

Semaines GrilleMois(int annee, int mois) {
  Semaines s{};
  const int premier = JourSemaine({annee, mois, 1});
  const int jours = JoursDuMois(annee, mois);
  for (int jour = 1; jour <= jours; ++jour) {
    // For a month whose 1st is a Wednesday (3), the 5th falls in cell 7, which is row 1, column 0.
    // Cells with no day keep the 0 set when s was value-initialised.
    const int cellule = premier + jour - 1;
    s[static_cast<std::size_t>(cellule / 7)][static_cast<std::size_t>(cellule % 7)] = jour;
  }
  return s;
}

}  // namespace ryx::utilitaires

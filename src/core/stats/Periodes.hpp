#pragma once

#include <string>

#include "core/app/Reglages.hpp"
#include "core/canvas.hpp"
#include "core/draws/Tirages.hpp"
#include "core/stats/Numeros.hpp"

namespace ryx::stats {

/// The highest count the distribution has a column for.
constexpr int kSortiesMax = 17;
inline constexpr const char* kPeriodeTropLongue = "Période trop longue";

/// The outputs of each number over the last period of draws.
struct Periodes {
  ComptesNumeros compte{};  // by number 1..49
  int premier = 0;          // slots of the first and latest draws of the period
  int dernier = -1;         //   (-1: an empty table, no period)
  bool tropLongue = false;  // a count above 17: the window does not open
  std::string caption;      // "Sorties par périodes [952 - 1000]"
};

/// The period is the `Periode` latest draws; with fewer draws than that, or a period of 0 or
/// less, it is every draw of the table.
Periodes Sorties(const Tirages& table, const Reglages& reglages);

/// The background, the axes and the labels of the distribution.
void Axes(Canvas& c, const Periodes& p);

/// Every number written in the column of its count, the numbers of one count stacked upward
/// in increasing order, 15 pixels apart. Nothing for an empty table.
void Gauss(Canvas& c, const Periodes& p);

}  // namespace ryx::stats

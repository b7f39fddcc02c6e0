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
  ComptesNumeros compte{};  // by number 1..numerosMax
  int numerosMax = 49;      // the game's last number: the numbers the distribution shows
  int premier = 0;          // slots of the first and latest draws of the period
  int dernier = -1;         //   (-1: an empty table, no period)
  bool tropLongue = false;  // a count above 17: the window does not open
  std::string caption;      // "Sorties par périodes [952 - 1000]"
};

/// The period is the `Periode` latest draws; with fewer draws than that, or a period of 0 or
/// less, it is every draw of the table.
Periodes Sorties(const Tirages& table, const Reglages& reglages);

/// The most numbers that share one count: the height of the tallest column.
int HauteurMax(const Periodes& p);

/// How far the graph moves down so that its tallest column stays below the window's top panel:
/// 0 while the 16 rows of the scale hold it, 15 pixels for each number above.
int Decalage(const Periodes& p);

/// The client area that shows every column, 0 to 17, and the tallest one whole.
struct TaillePeriodes {
  int largeur = 0;
  int hauteur = 0;
};
TaillePeriodes Taille(const Periodes& p);

/// The background, the axes and the labels of the distribution: a column for each count from
/// 0 to 17, and a row of the scale for each number of the tallest column (16 at least).
void Axes(Canvas& c, const Periodes& p);

/// Every number of the game's pool written in the column of its count, the numbers of one count stacked upward
/// in increasing order, 15 pixels apart. Nothing for an empty table.
void Gauss(Canvas& c, const Periodes& p);

}  // namespace ryx::stats

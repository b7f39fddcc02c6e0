#pragma once

#include "core/app/Reglages.hpp"
#include "core/canvas.hpp"
#include "core/draws/Tirages.hpp"
#include "core/stats/Graphe60.hpp"

namespace ryx::stats {

/// How far one number's cumulative outputs stand from its share of the draws, at each of the
/// last 60 draws.
struct Deviation {
  int numero = 1;
  int tirages = 0;    // T, the draws of the history
  Serie valeurs{};    // deviation at each draw of the graph; valeurs[59] is the latest
  int nbValeurs = 0;  // slots filled: 60 from 61 draws on, the rest staying 0 in a shorter history
};

/// The deviations of number x (1 to the game's last number).
Deviation VNumero(const Tirages& table, const Reglages& reglages, int x);

/// The expected count after slot i with k outputs a draw from a pool of `numerosMax` numbers:
/// i × k × (1/numerosMax) to the nearest integer.
int Attendu(int i, int k, int numerosMax);

/// M: the greatest absolute deviation of the series.
int MaxAbsolu(const Serie& valeurs);

/// The step between two labels of the vertical scale: 1 up to M = 7, one more for every 7 above,
/// so that the seven steps each side of the axis always reach the largest deviation.
int Pas(int maxAbsolu);

/// The bar heights on the labelled scale: 20 pixels a step, truncated toward zero, so that
/// each bar ends at the label of its value and the largest is at most 140 pixels long.
Serie Echelle(const Deviation& d);

/// The background, the zero axis, the title and the labels.
void Axes(Canvas& c, const Deviation& d);

/// The whole graph: Axes, Echelle, Histo.
void Dessine(Canvas& c, const Deviation& d);

}  // namespace ryx::stats

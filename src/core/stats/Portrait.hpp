#pragma once

#include <string>

#include "core/app/Reglages.hpp"
#include "core/canvas.hpp"
#include "core/draws/Tirages.hpp"
#include "core/stats/Graphe60.hpp"

namespace ryx::stats {

/// The portrait of one number over the whole history and its last 60 draws.
struct Portrait {
  int numero = 1;
  int tirages = 0;            // T, the draws of the history
  int numeros = 6;            // the numbers of a draw of the formula: 6, or 5 under 5/49
  int numerosMax = 49;        // the game's last number
  std::string date;           // dd/mm/yyyy of the latest draw; empty for an empty table
  Serie valeurs{};            // x's cumulative outputs at each draw of the graph; valeurs[59] is the latest
  int nbValeurs = 0;          // slots filled: 60 from 61 draws on, the rest staying 0 in a shorter history
  int sorties = 0;            // outputs up to the latest draw
  int plusLongueSerie = 0;    // longest run of draws with an output, among the runs that ended
  int plusLongueAbsence = 0;  // longest run of draws without, among the runs that ended
  int ecart = 0;              // latest draws without an output, at most 58

  int absences() const { return tirages - sorties; }
};

/// Everything the portrait window shows for number x (1 to the game's last number).
Portrait PNumero(const Tirages& table, const Reglages& reglages, int x);

/// "Nombre de sorties théoriques": T × k / N to the nearest integer, halves to even, for k
/// numbers a draw from a pool of N (T × 5 / 50 under EuroMillions, T × 6 / 40 under EuroDreams);
/// six of 49 (6/49) keep their T × 0.122449.
int Theoriques(int tirages, int numeros, int numerosMax);

/// The bar heights: the latest draw 290 pixels, 20 pixels fewer for each output fewer;
/// empty slots stay 0.
Serie Echelle(const Portrait& p);

/// The background, the axes, the labels and the texts below the graph.
void Axes(Canvas& c, const Portrait& p);

/// The whole graph: Axes, Echelle, Histo.
void Dessine(Canvas& c, const Portrait& p);

}  // namespace ryx::stats

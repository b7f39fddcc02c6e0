// The covers the tool keeps: a folder DIR with one file vNN.txt per v, one block a line, k points
// 0 .. v-1 (k = 6, or 5 for five-point blocks: one folder for each k); each command reads the best
// cover known and only ever writes a smaller complete one. A block of five holds kHorsBloc in
// place 5, as in the core.
#pragma once

#include <string>
#include <vector>

#include "core/games/Couverture.hpp"

namespace ryx::designs {

using games::Bloc;

using games::kHorsBloc;

// d is a complete cover of v points: every block k different points below v, every triple held.
bool Valide(const std::vector<Bloc>& d, int v, int k = 6);

// The cover of v points in DIR; empty when missing or not complete.
std::vector<Bloc> Lit(const std::string& dir, int v, int k = 6);

// The smallest complete cover known: in DIR or shipped (DIR empty: the shipped one).
std::vector<Bloc> Meilleur(const std::string& dir, int v, int k = 6);

// Writes d when it is complete and smaller than what DIR holds; true when written.
bool Garde(const std::string& dir, int v, std::vector<Bloc> d, int k = 6);

// Writes the best cover of every v from 6 to 49 as the .inc the program ships; false (and a
// message) when one size has no complete cover.
bool EcritInc(const std::string& dir, const std::string& fichier, int k = 6);

}  // namespace ryx::designs

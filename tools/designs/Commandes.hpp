// The commands of ryx_designs, one function each: they read their arguments, run the search or
// construction and report on stdout; the return value is the exit status.
#pragma once

#include "Arguments.hpp"

namespace ryx::designs {

int Calcule(const Arguments& a);
int Construit(const Arguments& a);
int Produits(const Arguments& a);
int VerifieKirkman(const Arguments& a);
int Genere(const Arguments& a);
int OrbitesCycliques(const Arguments& a);
int OrbitesAffines(const Arguments& a);
int Etends(const Arguments& a);
int Table(const Arguments& a);
int Cnf(const Arguments& a);
int OrbitesMultiplicatives(const Arguments& a);
int EcritPli(const Arguments& a);
int LitSolution(const Arguments& a);

}  // namespace ryx::designs

// Covers made of whole orbits of a group, chosen by an integer program: one 0/1 variable per orbit
// of k-sets (its cost the orbit's size), one constraint per orbit of triples (some chosen orbit
// holds its triples). The program is written in the LP format of CPLEX, which CBC (Debian's
// coinor-cbc) and GLPK read, and the solver's answer is read back into blocks. With a group of
// a few hundred elements the orbits are a few thousand and the solver finds better covers than
// the annealing on base blocks for some sizes.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "Fichiers.hpp"
#include "Groupes.hpp"

namespace ryx::designs {

class ProgrammeOrbites {
 public:
  ProgrammeOrbites(int v, const std::vector<Permutation>& groupe, int k);

  std::size_t NbOrbitesBlocs() const { return representants_.size(); }
  std::size_t NbOrbitesTriples() const { return nbTriples_; }

  void Ecrit(std::ostream& out) const;

  // The blocks of the orbits that the solution (CBC's `solu` file, or any text whose lines read
  // "<index> y<orbit> <value> ...") sets to 1.
  std::vector<Bloc> Blocs(std::istream& solution) const;

 private:
  std::vector<std::uint64_t> Orbite(std::uint64_t masque) const;

  int v_, k_;
  std::vector<Permutation> groupe_;
  std::vector<std::uint64_t> representants_;
  std::vector<std::size_t> tailles_;
  std::vector<std::vector<int>> couvertes_;  // the triple orbits of each block orbit
  std::size_t nbTriples_ = 0;
};

}  // namespace ryx::designs

// The question "do B blocks of K points on V points hold every T-subset together?" as a formula
// in conjunctive normal form (DIMACS), for a SAT solver to answer: satisfiable, such a cover
// exists; unsatisfiable, none does, which is how we know that some sizes cannot be smaller.
#pragma once

#include <ostream>

namespace ryx::designs {

struct QuestionCouverture {
  int v = 10, k = 5, t = 3;
  int blocs = 16;
  int degre = 0;  // > 0: each point in at most that many blocks (a fact proved apart)
};

// One variable per K-subset (lexicographic order), a clause per T-subset (some block holds it), at
// most B blocks and, with degre, at most that many through each point (sequential counters). The
// covers that differ by a renaming of the points are one: for each exchange of two points, the
// solution must be lexicographically at least its image, which keeps one cover of each class.
void EcritCnf(std::ostream& out, const QuestionCouverture& q);

}  // namespace ryx::designs

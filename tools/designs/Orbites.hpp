// Covers made of whole orbits of a group of permutations. A base block covers the orbits of its
// triples (twenty for six points, ten for five), so the search runs on k base blocks against the orbits of triples,
// either by simulated annealing (a move puts another point in one base block; the cost is the number of uncovered
// orbits) or by tabu search (each step brings the missing point of an uncovered triple into an image of a base block).
// With the group of one element, the base blocks are the blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Fichiers.hpp"
#include "Groupes.hpp"

namespace ryx::designs {

struct ReglagesOrbites {
  bool tabou = false;             // the tabu search instead of the annealing
  double t0 = 1.0;                // annealing: the temperature at the start,
  double tmin = 0.05;             // at the end of a fall,
  std::optional<double> reprise;  // and after a fall (t0 when not given);
  double longueur = 2e7;          // the moves of one fall
  std::size_t bruit = 100;        // tabu search: random moves, per thousand
  bool trace = false;             // progress on stderr
};

class Orbites {
 public:
  // Base blocks of k points (6, or 5 with kHorsBloc in place 5).
  Orbites(int v, std::vector<Permutation> groupe, std::uint32_t graine, const ReglagesOrbites& reglages, int k = 6);

  int NbOrbites() const { return nbOrbites_; }

  // Starts from the blocks of a cover (for the group of one element: its blocks are the base).
  void Depart(const std::vector<Bloc>& d);

  // k base blocks whose orbits cover every triple, searched for at most `secondes`: true when found.
  bool Recherche(int k, double secondes);

  // The blocks of the orbits of the base blocks.
  std::vector<Bloc> Blocs() const;

 private:
  struct Candidat {
    std::size_t b;
    int i, y;
  };

  bool Cherche(int k, double secondes);
  bool Recuit(int k, double secondes);
  void Ajuste(int k);
  int Id(int a, int b, int c) const { return (a * v_ + b) * v_ + c; }
  int Orb(int a, int b, int c) const { return orbite_[static_cast<std::size_t>(Id(a, b, c))]; }
  void Change(std::size_t b, int sens);
  void Compte(int o, int sens);
  int Sort(std::size_t b, int i, int sens);
  int Gagnes(std::size_t b, int i, int y);
  std::size_t MoinsUtile();
  void Enleve(std::size_t b);

  int v_;
  int k_;
  std::vector<Permutation> groupe_, inverse_;
  games::AleaDesign alea_;
  ReglagesOrbites reglages_;
  std::vector<Candidat> candidats_;
  std::vector<std::array<int, 3>> representant_;
  std::vector<int> orbite_;
  int nbOrbites_ = 0;
  std::vector<int> compte_;
  int libres_ = 0;
  std::vector<Bloc> base_;
};

}  // namespace ryx::designs

// Covering designs C(v, k, 3), k = 6 (the 6/49 Loto's grids) or 5 (today's Loto's grids): sets of
// k-point blocks on the points 0 .. v-1 such that every three points lie together in at least one
// block. A game whose grids are such blocks, mapped onto
// the selected numbers, guarantees three right numbers whenever three drawn numbers are selected.
//
// The search below is a local search on a fixed number of blocks: start from a greedy cover, take
// one block away, then move points between blocks (always towards an uncovered triple) until every
// triple is covered again, with a tabu list and random walk steps to leave local minima. Each
// success is a complete cover one block smaller. The same search serves the program at run time
// (bounded by steps and by time) and the project's design tool (bounded by minutes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace ryx::games {

// One block: six different points in ascending order; a block of five has its points in places
// 0 .. 4, ascending, and kHorsBloc in place 5 (so that a block sorted whole stays as it is).
using Bloc = std::array<std::uint8_t, 6>;
inline constexpr std::uint8_t kHorsBloc = 255;

// A small generator of our own (splitmix64), so that a seed gives the same cover with every
// standard library.
class AleaDesign {
 public:
  explicit AleaDesign(std::uint32_t graine) : etat_(0x9E3779B97F4A7C15ull ^ graine) { Suivant(); }
  std::uint64_t Suivant() {
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (n > 0).
  std::size_t Sous(std::size_t n) { return static_cast<std::size_t>((Suivant() >> 11) % n); }

 private:
  std::uint64_t etat_;
};

// The most points a cover can have: one per number of the Loto.
inline constexpr int kPointsMax = 49;

struct Avancement {
  int blocs = 0;        // blocks of the smallest complete cover found so far
  double fraction = 0;  // share of the step or time budget used, 0 to 1
};

// Called after each smaller cover and from time to time during the search; returning false stops
// the search, which then returns the smallest complete cover found so far.
using RappelAvancement = std::function<bool(const Avancement&)>;

struct ParametresRecherche {
  int v = 0;                    // points, 6 to kPointsMax
  int k = 6;                    // points per block, 5 or 6
  std::uint32_t graine = 1;     // the same seed and step budget give the same cover
  long long pas = 2'000'000;    // budget of local search steps over the whole search; 0: none
  double secondes = 1.5;        // bound on time, whatever the steps; 0: none (not both)
  int cible = 0;                // stop as soon as a complete cover of this size is found
  std::vector<Bloc> depart;     // a complete cover to start from (instead of the greedy one)
  RappelAvancement avancement;  // may be empty
  int bruit = 3;                // percent of random walk steps
  int tabou = 200;              // a point taken out of a block stays out 2 + blocks / tabou steps
};

// The number of triples of 0 .. v-1 that no block holds; only the places 0 .. k-1 of a block count,
// and points from v on are ignored.
long long TriplesNonCouverts(const std::vector<Bloc>& blocs, int v, int k = 6);

// A cover found greedily: each block starts from an uncovered triple and takes, point by point,
// the point that covers the most new triples.
// Blocks of k = 5 or 6 points; empty for any other k.
std::vector<Bloc> CouvertureGloutonne(int v, std::uint32_t graine, int k = 6);

// The smallest complete cover the search reaches within its bounds (never an incomplete one).
// Empty for v below 6 or above kPointsMax, or k other than 5 and 6. A cover to start from whose
// blocks are not k different points below v, or that leaves a triple uncovered, is not used.
std::vector<Bloc> ChercheCouverture(const ParametresRecherche& p);

}  // namespace ryx::games

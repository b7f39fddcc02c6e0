/*
 * Searches for covering designs: blocks of k points (5 or 6) among v such that every triple of
 * points lies in at least one block. Etat keeps the blocks with their bit masks, a per-triple
 * count of covering blocks, and a list of uncovered triples with an inverse index, so that
 * covering or uncovering a triple costs constant time. Complete adds blocks greedily around random
 * uncovered triples until the cover is complete. Recherche moves single points inside a fixed set
 * of blocks, tabu search with noise, until no triple is left uncovered. ChercheCouverture loops:
 * it drops the least useful block, repairs, and keeps the last complete cover, until the target,
 * the step budget, the time or the caller's callback stops it.
 */
#include "core/games/Couverture.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>

namespace ryx::games {

namespace {

using Alea = AleaDesign;

// The k positions of a block (k = 5 or 6) taken two by two, for each position left out: the pairs
// of the other k - 1 (ten for six points, six for five), and the triples of a block (twenty, ten).
struct Paires {
  int k;
  // sans[i] lists the pairs of positions other than i: C(5,2) = 10 for k = 6, C(4,2) = 6 for k =
  // 5; entry 5 stays empty for k = 5.
  std::array<std::vector<std::array<std::uint8_t, 2>>, 6> sans{};
  std::vector<std::array<std::uint8_t, 3>> triples;
  explicit Paires(int points) : k(points) {
    for (int i = 0; i < k; ++i)
      for (int p = 0; p < k; ++p)
        for (int q = p + 1; q < k; ++q)
          if (p != i && q != i) sans[i].push_back({static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(q)});
    for (int a = 0; a < k; ++a)
      for (int b = a + 1; b < k; ++b)
        for (int c = b + 1; c < k; ++c)
          triples.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
  }
};
// Built once, at static initialisation, and shared by every Etat of the same k.
const Paires kPaires6(6);
const Paires kPaires5(5);

const Paires& PairesDe(int k) {
  return k == 5 ? kPaires5 : kPaires6;
}

bool PointsValides(int k) {
  return k == 5 || k == 6;
}

using Horloge = std::chrono::steady_clock;

// The state of the search: the blocks, how many blocks hold each triple, and the list of the
// triples that none holds.
class Etat {
 public:
  Etat(int v, int k) : v_(v), k_(k), paires_(PairesDe(k)) {
    // A v*v*v table, so that any order of three distinct points finds the same triple number; for
    // v = 6 that is 216 entries for 20 triples, and entries with a repeated point stay -1.
    id_.assign(static_cast<std::size_t>(v) * v * v, -1);
    for (int a = 0; a < v; ++a)
      for (int b = a + 1; b < v; ++b)
        for (int c = b + 1; c < v; ++c) {
          // Triples are numbered in lexicographic order of their sorted points.
          const int t = static_cast<int>(tri_.size());
          tri_.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)});
          const int ps[3] = {a, b, c};
          for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
              for (int z = 0; z < 3; ++z)
                if (x != y && y != z && x != z) id_[Id(ps[x], ps[y], ps[z])] = t;
        }
    // At first no triple is covered: libres_ holds 0 .. n-1 and place_ is the identity.
    compte_.assign(tri_.size(), 0);
    place_.resize(tri_.size());
    libres_.resize(tri_.size());
    for (std::size_t t = 0; t < tri_.size(); ++t) {
      libres_[t] = static_cast<int>(t);
      place_[t] = static_cast<int>(t);
    }
  }

  int v() const { return v_; }
  int k() const { return k_; }
  std::size_t NbTriples() const { return tri_.size(); }
  std::size_t NbLibres() const { return libres_.size(); }
  int Libre(std::size_t i) const { return libres_[i]; }
  const std::array<std::uint8_t, 3>& Triple(int t) const { return tri_[static_cast<std::size_t>(t)]; }
  int Triple(int a, int b, int c) const { return id_[Id(a, b, c)]; }
  std::uint16_t Compte(int t) const { return compte_[static_cast<std::size_t>(t)]; }
  const std::vector<Bloc>& Blocs() const { return blocs_; }
  std::uint64_t Masque(std::size_t b) const { return masques_[b]; }

  // A block of five gets kHorsBloc in place 5.
  void Ajoute(Bloc bloc) {
    // Place 5 is never read for k = 5, because the triples and masks only use positions 0 .. k-1.
    if (k_ == 5) bloc[5] = kHorsBloc;
    blocs_.push_back(bloc);
    std::uint64_t m = 0;
    // The mask lets Recherche find a block's points shared with a triple in a single AND.
    for (int i = 0; i < k_; ++i) m |= std::uint64_t{1} << bloc[static_cast<std::size_t>(i)];
    masques_.push_back(m);
    // Each of the block's C(k,3) triples (20 or 10) gains one cover.
    for (const auto& tr : paires_.triples) Plus(Triple(bloc[tr[0]], bloc[tr[1]], bloc[tr[2]]));
  }

  // Removes block b; the last block takes its place.
  void Retire(std::size_t b) {
    const Bloc bloc = blocs_[b];
    for (const auto& tr : paires_.triples) Moins(Triple(bloc[tr[0]], bloc[tr[1]], bloc[tr[2]]));
    // The last block is swapped into slot b, so block indices beyond b change.
    blocs_[b] = blocs_.back();
    masques_[b] = masques_.back();
    blocs_.pop_back();
    masques_.pop_back();
  }

  // How many triples become uncovered when block b loses its point at position i, less how many
  // become covered when point m takes its place.
  int Delta(std::size_t b, int i, int m) const {
    // Only triples that hold position i change: x or m with each pair of the other k - 1 points.
    // For example, if three triples (x,p,q) lose their last cover and two (m,p,q) become covered,
    // the result is 3 - 2 = 1.
    const Bloc& bloc = blocs_[b];
    const int x = bloc[static_cast<std::size_t>(i)];
    int d = 0;
    for (const auto& pq : paires_.sans[static_cast<std::size_t>(i)]) {
      const int p = bloc[pq[0]], q = bloc[pq[1]];
      d += compte_[static_cast<std::size_t>(Triple(x, p, q))] == 1;
      d -= compte_[static_cast<std::size_t>(Triple(m, p, q))] == 0;
    }
    return d;
  }

  void Remplace(std::size_t b, int i, int m) {
    Bloc& bloc = blocs_[b];
    const int x = bloc[static_cast<std::size_t>(i)];
    for (const auto& pq : paires_.sans[static_cast<std::size_t>(i)]) {
      const int p = bloc[pq[0]], q = bloc[pq[1]];
      // Per pair, the old triple loses a cover and the new one gains one, which keeps compte_ and
      // libres_ in step with the blocks.
      Moins(Triple(x, p, q));
      Plus(Triple(m, p, q));
    }
    bloc[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(m);
    // Clears x's bit and sets m's, leaving the other k - 1 bits as they were.
    masques_[b] = (masques_[b] & ~(std::uint64_t{1} << x)) | (std::uint64_t{1} << m);
  }

  // The triples that block b alone covers.
  int Seuls(std::size_t b) const {
    int n = 0;
    const Bloc& bloc = blocs_[b];
    // These are the triples that would become uncovered if block b were removed.
    for (const auto& tr : paires_.triples) n += Compte(Triple(bloc[tr[0]], bloc[tr[1]], bloc[tr[2]])) == 1;
    return n;
  }

  std::vector<Bloc> Tries() const {
    // Points are sorted within each block, then the blocks are sorted, so the same cover always
    // comes out in the same order.
    std::vector<Bloc> r = blocs_;
    for (auto& b : r) std::sort(b.begin(), b.end());
    std::sort(r.begin(), r.end());
    return r;
  }

 private:
  std::size_t Id(int a, int b, int c) const {
    // a*v*v + b*v + c; for v = 6, the points (1,2,3) give 36 + 12 + 3 = 51.
    return (static_cast<std::size_t>(a) * static_cast<std::size_t>(v_) + static_cast<std::size_t>(b)) *
               static_cast<std::size_t>(v_) +
           static_cast<std::size_t>(c);
  }
  void Plus(int t) {
    // When the count goes from 0 to 1, the last uncovered triple moves into t's slot. For libres_
    // = [4,7,9] with 4 at place 0, the result is [9,7] with place_[9] = 0.
    if (compte_[static_cast<std::size_t>(t)]++ == 0) {
      const int i = place_[static_cast<std::size_t>(t)];
      const int dernier = libres_.back();
      libres_[static_cast<std::size_t>(i)] = dernier;
      place_[static_cast<std::size_t>(dernier)] = i;
      libres_.pop_back();
    }
  }
  void Moins(int t) {
    // When the count falls to 0, t is appended and its position recorded.
    if (--compte_[static_cast<std::size_t>(t)] == 0) {
      place_[static_cast<std::size_t>(t)] = static_cast<int>(libres_.size());
      libres_.push_back(t);
    }
  }

  int v_;
  int k_;
  const Paires& paires_;
  std::vector<int> id_;
  std::vector<std::array<std::uint8_t, 3>> tri_;
  std::vector<std::uint16_t> compte_;
  std::vector<int> libres_;  // the uncovered triples
  std::vector<int> place_;   // position of an uncovered triple in libres_
  std::vector<Bloc> blocs_;
  std::vector<std::uint64_t> masques_;
};

// The greedy completion: blocks are added until every triple is covered.
void Complete(Etat& e, Alea& alea) {
  // Each new block covers at least the random triple it starts from, so the loop ends.
  const int v = e.v();
  while (e.NbLibres() > 0) {
    const auto& t = e.Triple(e.Libre(alea.Sous(e.NbLibres())));
    // For k = 6, place 5 is overwritten by the loop; for k = 5 the loop stops at place 4 and
    // kHorsBloc stays.
    Bloc bloc{t[0], t[1], t[2], 0, 0, kHorsBloc};
    std::uint64_t pris = (std::uint64_t{1} << t[0]) | (std::uint64_t{1} << t[1]) | (std::uint64_t{1} << t[2]);
    for (int n = 3; n < e.k(); ++n) {
      int meilleur = -1, gain = -1, egaux = 0;
      for (int x = 0; x < v; ++x) {
        if (pris >> x & 1) continue;
        int g = 0;
        // g counts the still-uncovered triples that x would form with each pair already in the
        // block; at n = 3 that is 3 pairs.
        for (int p = 0; p < n; ++p)
          for (int q = p + 1; q < n; ++q)
            g += e.Compte(e.Triple(x, bloc[static_cast<std::size_t>(p)], bloc[static_cast<std::size_t>(q)])) == 0;
        if (g > gain) {
          gain = g, meilleur = x, egaux = 1;
        } else if (g == gain && alea.Sous(static_cast<std::size_t>(++egaux)) == 0) {
          meilleur = x;
        }
      }
      bloc[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(meilleur);
      pris |= std::uint64_t{1} << meilleur;
    }
    std::sort(bloc.begin(), bloc.end());
    e.Ajoute(bloc);
  }
}

struct Mouvement {
  std::uint32_t bloc;
  std::uint8_t position, point;
};

// The local search on a fixed number of blocks.
class Recherche {
 public:
  Recherche(Etat& e, Alea& alea, int bruit, int tabou) : e_(e), alea_(alea), bruit_(bruit), tabou_par_(tabou) {}

  // Moves points until every triple is covered (true), or until the budget of steps is spent or
  // the time is out (false).
  bool Repare(long long& pasRestants, Horloge::time_point fin, bool borneTemps, const std::function<bool()>& suite) {
    const std::size_t nb = e_.Blocs().size();
    const int v = e_.v();
    // The tabu marks are reset on each call, one per block and point (index block*v + point).
    tabou_.assign(nb * static_cast<std::size_t>(v), 0);
    // Tabu length grows with the block count: 100 blocks and tabou 10 give 2 + 10 = 12 steps;
    // std::max keeps a zero tabou from dividing by zero.
    const int duree = 2 + static_cast<int>(nb) / std::max(tabou_par_, 1);
    long long meilleur = static_cast<long long>(e_.NbLibres());
    while (e_.NbLibres() > 0) {
      // A negative budget means no step limit; zero means the budget is spent.
      if (pasRestants == 0) return false;
      if (pasRestants > 0) --pasRestants;
      ++pas_;
      // The clock and the callback are checked once every 4096 steps.
      if ((pas_ & 4095) == 0) {
        if (borneTemps && Horloge::now() >= fin) return false;
        if (suite && !suite()) return false;
      }
      const auto& t = e_.Triple(e_.Libre(alea_.Sous(e_.NbLibres())));
      const std::uint64_t mt = (std::uint64_t{1} << t[0]) | (std::uint64_t{1} << t[1]) | (std::uint64_t{1} << t[2]);
      candidats_.clear();
      int dmin = 1 << 20, egaux = 0;
      Mouvement choix{};
      for (std::size_t b = 0; b < nb; ++b) {
        const std::uint64_t m = e_.Masque(b);
        // Only a block that holds exactly two of the triple's points can cover it with one move:
        // it replaces one of its other points with the missing one.
        if (std::popcount(m & mt) != 2) continue;
        const int manque = std::countr_zero(mt & ~m);
        const Bloc& bloc = e_.Blocs()[b];
        for (int i = 0; i < e_.k(); ++i) {
          // Positions holding the triple's points must stay, or the move would undo itself.
          if (mt >> bloc[static_cast<std::size_t>(i)] & 1) continue;
          const Mouvement mv{static_cast<std::uint32_t>(b), static_cast<std::uint8_t>(i),
                             static_cast<std::uint8_t>(manque)};
          candidats_.push_back(mv);
          const int d = e_.Delta(b, i, manque);
          // Aspiration: a tabu move is still allowed if it would bring the uncovered count below
          // the best reached in this call.
          const bool interdit = tabou_[b * static_cast<std::size_t>(v) + static_cast<std::size_t>(manque)] > pas_ &&
                                static_cast<long long>(e_.NbLibres()) + d >= meilleur;
          if (interdit) continue;
          if (d < dmin) {
            dmin = d, choix = mv, egaux = 1;
          } else if (d == dmin && alea_.Sous(static_cast<std::size_t>(++egaux)) == 0) {
            choix = mv;
          }
        }
      }
      if (candidats_.empty()) {
        // No block holds two points of the triple: one block takes two of its points at random.
        const std::size_t b = alea_.Sous(nb);
        for (int k = 0; k < 2; ++k) {
          const Bloc& bloc = e_.Blocs()[b];
          int i;
          do i = static_cast<int>(alea_.Sous(static_cast<std::size_t>(e_.k())));
          while (mt >> bloc[static_cast<std::size_t>(i)] & 1);
          const std::uint64_t manque = mt & ~e_.Masque(b);
          e_.Remplace(b, i, std::countr_zero(manque));
        }
        continue;
      }
      // egaux is 0 when every candidate was tabu. Then, and with probability bruit_ percent
      // otherwise, a random candidate is taken: bruit 10 does this about one step in ten.
      if (egaux == 0 || alea_.Sous(100) < static_cast<std::size_t>(bruit_))
        choix = candidats_[alea_.Sous(candidats_.size())];
      const int x = e_.Blocs()[choix.bloc][choix.position];
      e_.Remplace(choix.bloc, choix.position, choix.point);
      // The point just taken out may not come back into that block for duree steps.
      tabou_[choix.bloc * static_cast<std::size_t>(v) + static_cast<std::size_t>(x)] = pas_ + duree;
      meilleur = std::min(meilleur, static_cast<long long>(e_.NbLibres()));
    }
    return true;
  }

 private:
  Etat& e_;
  Alea& alea_;
  int bruit_, tabou_par_;
  std::vector<long long> tabou_;  // step until which a point may not come back into a block
  std::vector<Mouvement> candidats_;
  long long pas_ = 0;
};

}  // namespace

long long TriplesNonCouverts(const std::vector<Bloc>& blocs, int v, int k) {
  // Recounts from scratch, independent of Etat. Points at or above v are ignored, as is place 5
  // for k = 5. A v out of range gives 0.
  if (v < 3 || v > kPointsMax) return 0;
  std::vector<bool> couvert(static_cast<std::size_t>(v) * v * v, false);
  auto id = [v](int a, int b, int c) { return (static_cast<std::size_t>(a) * v + b) * v + c; };
  const std::size_t places = k == 5 ? 5 : 6;
  for (const auto& bloc : blocs) {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < places; ++i)
      if (bloc[i] < v) m |= std::uint64_t{1} << bloc[i];
    for (int a = 0; a < v; ++a)
      if (m >> a & 1)
        for (int b = a + 1; b < v; ++b)
          if (m >> b & 1)
            for (int c = b + 1; c < v; ++c)
              if (m >> c & 1) couvert[id(a, b, c)] = true;
  }
  long long n = 0;
  for (int a = 0; a < v; ++a)
    for (int b = a + 1; b < v; ++b)
      for (int c = b + 1; c < v; ++c) n += !couvert[id(a, b, c)];
  return n;
}

std::vector<Bloc> CouvertureGloutonne(int v, std::uint32_t graine, int k) {
  // Greedy cover only, sorted; an empty result for an unsupported v or k.
  if (v < 6 || v > kPointsMax || !PointsValides(k)) return {};
  Etat e(v, k);
  Alea alea(graine);
  Complete(e, alea);
  return e.Tries();
}

std::vector<Bloc> ChercheCouverture(const ParametresRecherche& p) {
  const int v = p.v, k = p.k;
  if (v < 6 || v > kPointsMax || !PointsValides(k)) return {};
  const auto debut = Horloge::now();
  const bool borneTemps = p.secondes > 0;
  const auto fin = debut + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(p.secondes));
  Etat e(v, k);
  Alea alea(p.graine);
  // A cover to start from: complete, each block k different points below v.
  bool depart = !p.depart.empty() && TriplesNonCouverts(p.depart, v, k) == 0;
  for (const auto& b : p.depart) {
    if (!depart) break;
    std::uint64_t m = 0;
    for (int i = 0; i < k; ++i) {
      const auto x = b[static_cast<std::size_t>(i)];
      // A point at or above v adds no bit, so the popcount falls below k and the start is
      // rejected.
      m |= x < v ? std::uint64_t{1} << x : 0;
    }
    depart = std::popcount(m) == k;
  }
  if (depart)
    for (const auto& b : p.depart) e.Ajoute(b);
  Complete(e, alea);  // nothing to add when the cover given is complete
  std::vector<Bloc> meilleure = e.Tries();

  // Without any bound the search would never end: it then takes the default budget of steps.
  const long long budget = p.pas > 0 || borneTemps ? p.pas : ParametresRecherche{}.pas;
  long long pasRestants = budget > 0 ? budget : -1;
  auto fraction = [&] {
    double f = 0;
    if (budget > 0) f = 1.0 - static_cast<double>(pasRestants) / static_cast<double>(budget);
    // Progress is the larger of the step share and the time share: half the steps used after 0.3 s
    // of 1.5 s gives 0.5.
    if (borneTemps) f = std::max(f, std::chrono::duration<double>(Horloge::now() - debut).count() / p.secondes);
    return std::min(1.0, f);
  };
  bool arret = false;
  auto suite = [&] {
    // Once the callback returns false, arret stays set and every later call also says stop.
    if (p.avancement && !p.avancement({static_cast<int>(meilleure.size()), fraction()})) arret = true;
    return !arret;
  };
  Recherche r(e, alea, p.bruit, p.tabou);
  // The target is raised to at least 1, so the search never tries to reach zero blocks.
  while (!arret && static_cast<int>(meilleure.size()) > std::max(p.cible, 1)) {
    // The block that alone covers the fewest triples goes.
    std::size_t retire = 0;
    int seuls = 1 << 20, egaux = 0;
    for (std::size_t b = 0; b < e.Blocs().size(); ++b) {
      const int s = e.Seuls(b);
      if (s < seuls) {
        seuls = s, retire = b, egaux = 1;
      } else if (s == seuls && alea.Sous(static_cast<std::size_t>(++egaux)) == 0) {
        retire = b;
      }
    }
    e.Retire(retire);
    // A failed repair leaves e incomplete; meilleure still holds the last complete cover, one
    // block larger.
    if (!r.Repare(pasRestants, fin, borneTemps, suite)) break;
    meilleure = e.Tries();
    if (!suite()) break;
  }
  return meilleure;
}

}  // namespace ryx::games

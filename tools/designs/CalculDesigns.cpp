// ryx_designs: computes, at length, the covers C(v, 6, 3) that the program ships for the reduced
// shuffle with guarantee 3, and writes them as src/core/games/DesignsGarantie3.inc.
//
//   ryx_designs calcule DIR VMIN VMAX SECONDES [GRAINE]   local search, from the best cover known
//                                                        to DIR or shipped; keeps only improvements
//   ryx_designs construit DIR                            the two Steiner systems S(3,6,22) (from
//                                                        the Golay code) and S(3,6,26) (an orbit
//                                                        of PGL(2,25)), then every v from v + 1
//   ryx_designs produit DIR VMIN [VMAX]                  v = a + b from Kirkman triple systems on
//                                                        the two parts (a, b <= 27)
//   ryx_designs kirkman N                                the Kirkman system of N points, checked
//   ryx_designs genere DIR FICHIER                       the .inc of the best covers, each checked
//   ryx_designs orbites DIR VMIN VMAX SECONDES [GRAINE [D]]
//                                                        covers made of orbits of Z_D (Z_v-f for
//                                                        f = 0 .. 3 without D); D = 1: annealing
//                                                        on the blocks of the best cover, one less
//   ryx_designs affines DIR V Q M SECONDES [GRAINE]     covers made of orbits of x -> ax + b on
//                                                        GF(Q), a of order dividing M
//   ryx_designs etend DIR PAS VMAX [VMIN]                v from v-1 or v-2 and a pair covering
//   ryx_designs table [DIR]                              our sizes against the best known
//
// DIR holds one file vNN.txt per v: one block a line, six points 0 .. v-1. RYX_TRACE=1 traces the
// searches; RYX_BRUIT and RYX_TABOU set the noise and tabu tenure of `calcule`. The orbit search
// anneals (RYX_T0, RYX_TMIN, RYX_REPRISE: the temperatures at the start, at the end, and after
// each fall; RYX_LONGUEUR: the moves of one fall), or runs a tabu search with RYX_METHODE=tabou
// (RYX_BRUIT_ORBITES: its random moves per thousand).
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/games/BrassageReduit.hpp"
#include "core/games/Couverture.hpp"

using namespace ryx::games;

namespace {

std::string Fichier(const std::string& dir, int v) {
  char nom[16];
  std::snprintf(nom, sizeof nom, "/v%02d.txt", v);
  return dir + nom;
}

bool Valide(const std::vector<Bloc>& d, int v) {
  if (d.empty()) return false;
  for (const auto& b : d) {
    std::uint64_t m = 0;
    for (auto x : b) m |= x < v ? std::uint64_t{1} << x : 0;
    if (std::popcount(m) != 6) return false;
  }
  return TriplesNonCouverts(d, v) == 0;
}

std::vector<Bloc> Lit(const std::string& dir, int v) {
  std::ifstream f(Fichier(dir, v));
  std::vector<Bloc> d;
  std::string ligne;
  while (std::getline(f, ligne)) {
    std::istringstream in(ligne);
    Bloc b;
    int x, n = 0;
    while (n < 6 && in >> x) b[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(x);
    if (n == 6) {
      std::sort(b.begin(), b.end());
      d.push_back(b);
    }
  }
  return Valide(d, v) ? d : std::vector<Bloc>{};
}

// The smallest complete cover known: in DIR or shipped.
std::vector<Bloc> Meilleur(const std::string& dir, int v) {
  std::vector<Bloc> a = dir.empty() ? std::vector<Bloc>{} : Lit(dir, v);
  std::vector<Bloc> b = DesignGarantie3(v);
  if (!Valide(b, v)) b.clear();
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a.size() <= b.size() ? a : b;
}

// Writes d when it is complete and smaller than what DIR holds.
bool Garde(const std::string& dir, int v, std::vector<Bloc> d) {
  if (!Valide(d, v)) return false;
  const auto ancien = Lit(dir, v);
  if (!ancien.empty() && ancien.size() <= d.size()) return false;
  for (auto& b : d) std::sort(b.begin(), b.end());
  std::sort(d.begin(), d.end());
  std::ofstream f(Fichier(dir, v) + ".tmp");
  for (const auto& b : d) {
    for (int i = 0; i < 6; ++i) f << int(b[static_cast<std::size_t>(i)]) << (i < 5 ? ' ' : '\n');
  }
  f.close();
  std::rename((Fichier(dir, v) + ".tmp").c_str(), Fichier(dir, v).c_str());
  return true;
}

// S(3,6,22): the octads of the extended binary Golay code that hold the points 22 and 23, less
// those two points.
std::vector<Bloc> Steiner22() {
  const std::uint32_t g = 0b110001110101;  // x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1
  std::vector<Bloc> d;
  for (std::uint32_t m = 0; m < 4096; ++m) {
    std::uint32_t mot = 0;
    for (int i = 0; i < 12; ++i)
      if (m >> i & 1) mot ^= g << i;
    if (std::popcount(mot) % 2) mot |= 1u << 23;  // the parity bit
    if (std::popcount(mot) != 8 || !(mot >> 22 & 1) || !(mot >> 23 & 1)) continue;
    Bloc b;
    int n = 0;
    for (int i = 0; i < 22; ++i)
      if (mot >> i & 1) b[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(i);
    d.push_back(b);
  }
  return d;
}

// S(3,6,26): the projective line over GF(25) = GF(5)[i] with i² = 2 (points 0 .. 24 the field,
// a + 5b for a + bi, 25 the point at infinity); PGL(2,25) (order 15600) is 3-transitive, so the
// orbit of a six-point set whose stabilizer has order 120 (130 blocks) holds every triple exactly
// once. The base block, {inf, 0, 1} and three more points, is searched.
std::vector<Bloc> Steiner26() {
  auto add = [](int x, int y) { return (x % 5 + y % 5) % 5 + 5 * ((x / 5 + y / 5) % 5); };
  auto mul = [](int x, int y) {
    const int a = x % 5, b = x / 5, c = y % 5, d = y / 5;
    return (a * c + 2 * b * d) % 5 + 5 * ((a * d + b * c) % 5);
  };
  std::array<int, 25> inv{};
  for (int x = 1; x < 25; ++x)
    for (int y = 1; y < 25; ++y)
      if (mul(x, y) == 1) inv[static_cast<std::size_t>(x)] = y;
  auto neg = [&](int x) { return mul(x, 4); };  // -1 = 4
  const int inf = 25;
  std::set<std::array<std::uint8_t, 26>> groupe;
  for (int a = 0; a < 25; ++a)
    for (int b = 0; b < 25; ++b)
      for (int c = 0; c < 25; ++c)
        for (int d = 0; d < 25; ++d) {
          const int det = add(mul(a, d), neg(mul(b, c)));
          if (det == 0) continue;
          std::array<std::uint8_t, 26> p{};
          for (int x = 0; x <= 25; ++x) {
            int y;
            if (x == inf) {
              y = c == 0 ? inf : mul(a, inv[static_cast<std::size_t>(c)]);
            } else {
              const int num = add(mul(a, x), b), den = add(mul(c, x), d);
              y = den == 0 ? inf : mul(num, inv[static_cast<std::size_t>(den)]);
            }
            p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(y);
          }
          groupe.insert(p);
        }
  std::cerr << "PGL(2,25): " << groupe.size() << " elements\n";
  for (int x = 2; x < 25; ++x)
    for (int y = x + 1; y < 25; ++y)
      for (int z = y + 1; z < 25; ++z) {
        const int base[6] = {inf, 0, 1, x, y, z};
        std::set<std::uint32_t> orbite;
        for (const auto& p : groupe) {
          std::uint32_t m = 0;
          for (int q : base) m |= 1u << p[static_cast<std::size_t>(q)];
          orbite.insert(m);
          if (orbite.size() > 130) break;
        }
        if (orbite.size() != 130) continue;
        std::vector<Bloc> d;
        for (auto m : orbite) {
          Bloc b;
          int n = 0;
          for (int i = 0; i < 26; ++i)
            if (m >> i & 1) b[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(i);
          d.push_back(b);
        }
        if (Valide(d, 26)) return d;
      }
  return {};
}

// A cover of v points from one of v + 1: the last point is replaced, in each block that holds
// it, by a point missing from that block; repeated blocks and blocks that cover nothing alone go.
std::vector<Bloc> Retire(const std::vector<Bloc>& d, int v) {
  std::set<Bloc> r;
  for (Bloc b : d) {
    for (auto& x : b) {
      if (x != v) continue;
      for (int y = 0; y < v; ++y)
        if (std::find(b.begin(), b.end(), y) == b.end()) {
          x = static_cast<std::uint8_t>(y);
          break;
        }
    }
    std::sort(b.begin(), b.end());
    r.insert(b);
  }
  std::vector<Bloc> res(r.begin(), r.end());
  for (std::size_t i = res.size(); i-- > 0;) {
    std::vector<Bloc> sans = res;
    sans.erase(sans.begin() + static_cast<long>(i));
    if (TriplesNonCouverts(sans, v) == 0) res = sans;
  }
  return res;
}

// Covers made of whole orbits under the cyclic group Z_d acting on the points 0 .. n-1 as n / d
// cycles of length d (x -> the next point of its cycle), the points n .. v-1 staying fixed. A base block covers the
// orbits of its twenty triples, so the search runs on k base blocks against the orbits of triples: a tabu search over
// every move of one point of one base block (published method: tabu search on orbit representatives).
using Permutation = std::array<std::uint8_t, 64>;

// Z_d as n / d cycles of length d on 0 .. n-1, the other points fixed.
std::vector<Permutation> Cyclique(int v, int n, int d) {
  std::vector<Permutation> g;
  for (int s = 0; s < d; ++s) {
    Permutation p{};
    for (int x = 0; x < v; ++x)
      p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x < n ? x / d * d + (x % d + s) % d : x);
    g.push_back(p);
  }
  return g;
}

// x -> a x + b on GF(q), q a prime p or its square p² (as GF(p)[i], i² a non-square), a in the
// subgroup of order m of the multiplicative group; the points q .. v-1 fixed.
std::vector<Permutation> Affine(int v, int q, int m) {
  int p = q, r = 0;
  for (int c = 2; c * c <= q; ++c)
    if (c * c == q) p = c;
  if (p != q) {
    r = 2;
    auto carre = [p](int x) {
      for (int y = 1; y < p; ++y)
        if (y * y % p == x) return true;
      return false;
    };
    while (carre(r)) ++r;
  }
  auto add = [p](int x, int y) { return (x % p + y % p) % p + p * ((x / p + y / p) % p); };
  auto mul = [p, r](int x, int y) {
    const int a = x % p, b = x / p, c = y % p, d = y / p;
    return (a * c + r * b * d) % p + p * ((a * d + b * c) % p);
  };
  int racine = 2;
  for (;; ++racine) {  // a generator of the multiplicative group
    int x = 1, ordre = 0;
    do x = mul(x, racine), ++ordre;
    while (x != 1);
    if (ordre == q - 1) break;
  }
  int gen = 1;
  for (int i = 0; i < (q - 1) / m; ++i) gen = mul(gen, racine);
  std::vector<Permutation> g;
  for (int j = 0, a = 1; j < m; ++j, a = mul(a, gen))
    for (int b = 0; b < q; ++b) {
      Permutation perm{};
      for (int x = 0; x < v; ++x)
        perm[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x < q ? add(mul(a, x), b) : x);
      g.push_back(perm);
    }
  return g;
}

class Orbites {
 public:
  Orbites(int v, std::vector<Permutation> groupe, std::uint32_t graine)
      : v_(v), groupe_(std::move(groupe)), alea_(graine) {
    for (const auto& p : groupe_) {
      Permutation inv{};
      for (int x = 0; x < v; ++x) inv[p[static_cast<std::size_t>(x)]] = static_cast<std::uint8_t>(x);
      inverse_.push_back(inv);
    }
    orbite_.assign(static_cast<std::size_t>(v) * v * v, -1);
    for (int a = 0; a < v; ++a)
      for (int b = a + 1; b < v; ++b)
        for (int c = b + 1; c < v; ++c) {
          if (orbite_[Id(a, b, c)] >= 0) continue;
          for (const auto& p : groupe_) {
            const int x = p[static_cast<std::size_t>(a)], y = p[static_cast<std::size_t>(b)],
                      z = p[static_cast<std::size_t>(c)];
            for (int o : {Id(x, y, z), Id(x, z, y), Id(y, x, z), Id(y, z, x), Id(z, x, y), Id(z, y, x)})
              orbite_[static_cast<std::size_t>(o)] = nbOrbites_;
          }
          representant_.push_back({a, b, c});
          ++nbOrbites_;
        }
    compte_.assign(static_cast<std::size_t>(nbOrbites_), 0);
    libres_ = nbOrbites_;
  }

  int NbOrbites() const { return nbOrbites_; }

  // Brings the base to k blocks: the least useful go, random ones come.
  void Ajuste(int k) {
    while (static_cast<int>(base_.size()) > k) Enleve(MoinsUtile());
    while (static_cast<int>(base_.size()) < k) {
      Bloc b;
      std::uint64_t m = 0;
      for (auto& x : b) {
        int y;
        do y = static_cast<int>(alea_.Sous(static_cast<std::size_t>(v_)));
        while (m >> y & 1);
        m |= std::uint64_t{1} << y;
        x = static_cast<std::uint8_t>(y);
      }
      base_.push_back(b);
      Change(base_.size() - 1, +1);
    }
  }
  static double Reglage(const char* nom, double defaut) {
    const char* e = std::getenv(nom);
    return e ? std::atof(e) : defaut;
  }

  // Tabu search with k base blocks for at most `secondes`; true when every orbit is covered.
  bool Cherche(int k, double secondes) {
    Ajuste(k);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(secondes));
    std::vector<long long> tabou(base_.size() * static_cast<std::size_t>(v_), 0);
    long long pas = 0;
    int meilleur = libres_;
    const auto bruit = static_cast<std::size_t>(Reglage("RYX_BRUIT_ORBITES", 100));  // random moves, per thousand
    while (libres_ > 0) {
      if ((++pas & 63) == 0 && std::chrono::steady_clock::now() >= fin) return false;
      int dmin = 1 << 20, egaux = 0;
      std::size_t cb = 0;
      int ci = 0, cy = 0;
      // An uncovered orbit, through one of its triples t: the moves are those that bring the
      // missing point of t into an image of a base block that holds the two others.
      int o = 0;
      for (std::size_t k = alea_.Sous(static_cast<std::size_t>(libres_));; ++o)
        if (compte_[static_cast<std::size_t>(o)] == 0 && k-- == 0) break;
      const auto& t = representant_[static_cast<std::size_t>(o)];
      const std::uint64_t mt = (std::uint64_t{1} << t[0]) | (std::uint64_t{1} << t[1]) | (std::uint64_t{1} << t[2]);
      candidats_.clear();
      for (std::size_t b = 0; b < base_.size(); ++b) {
        for (std::size_t sh = 0; sh < groupe_.size(); ++sh) {
          Bloc img;
          std::uint64_t m = 0;
          for (std::size_t i = 0; i < 6; ++i) {
            img[i] = groupe_[sh][base_[b][i]];
            m |= std::uint64_t{1} << img[i];
          }
          if (std::popcount(m & mt) == 2) {
            const int y = inverse_[sh][static_cast<std::size_t>(std::countr_zero(mt & ~m))];
            std::uint64_t mb = 0;
            for (auto x : base_[b]) mb |= std::uint64_t{1} << x;
            if (!(mb >> y & 1))
              for (int i = 0; i < 6; ++i) {
                if (mt >> img[static_cast<std::size_t>(i)] & 1) continue;
                candidats_.push_back({b, i, y});
                const int perdus = Sort(b, i, -1);
                const int dd = perdus - Gagnes(b, i, y);
                Sort(b, i, +1);
                if (tabou[b * static_cast<std::size_t>(v_) + static_cast<std::size_t>(y)] > pas &&
                    libres_ + dd >= meilleur)
                  continue;
                if (dd < dmin) {
                  dmin = dd, egaux = 1, cb = b, ci = i, cy = y;
                } else if (dd == dmin && alea_.Sous(static_cast<std::size_t>(++egaux)) == 0) {
                  cb = b, ci = i, cy = y;
                }
              }
          }
        }
      }
      if (!candidats_.empty() && (egaux == 0 || alea_.Sous(1000) < bruit)) {
        const auto& c = candidats_[alea_.Sous(candidats_.size())];
        cb = c.b, ci = c.i, cy = c.y, egaux = 1;
      }
      if (egaux == 0) continue;
      const int x = base_[cb][static_cast<std::size_t>(ci)];
      Change(cb, -1);
      base_[cb][static_cast<std::size_t>(ci)] = static_cast<std::uint8_t>(cy);
      Change(cb, +1);
      tabou[cb * static_cast<std::size_t>(v_) + static_cast<std::size_t>(x)] =
          pas + 3 + static_cast<long long>(alea_.Sous(static_cast<std::size_t>(8 + base_.size())));
      meilleur = std::min(meilleur, libres_);
      if (std::getenv("RYX_TRACE") && (pas % 2000) == 0)
        std::fprintf(stderr, "pas %lld libres %d meilleur %d\n", pas, libres_, meilleur);
    }
    return true;
  }

  // Starts from the blocks of a cover (for the group of one element: its blocks are the base).
  void Depart(const std::vector<Bloc>& d) {
    for (std::size_t b = base_.size(); b-- > 0;) Enleve(b);
    for (const Bloc& b : d) {
      base_.push_back(b);
      Change(base_.size() - 1, +1);
    }
  }

  // RYX_METHODE=tabou for the tabu search, the annealing otherwise.
  bool Recherche(int k, double secondes) {
    const char* m = std::getenv("RYX_METHODE");
    return m && std::string(m) == "tabou" ? Cherche(k, secondes) : Recuit(k, secondes);
  }

  // Simulated annealing with k base blocks for at most `secondes`: a move puts a random point in
  // the place of one point of one base block; the cost is the number of uncovered orbits. The
  // temperature falls from t0 to tmin over `longueur` moves, then rises again, until the cost is 0.
  bool Recuit(int k, double secondes) {
    Ajuste(k);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(secondes));
    const double t0 = Reglage("RYX_T0", 1.0), tmin = Reglage("RYX_TMIN", 0.05);
    const double longueur = Reglage("RYX_LONGUEUR", 2e7), reprise = Reglage("RYX_REPRISE", t0);
    const double facteur = std::exp(std::log(tmin / t0) / longueur * 1000.0);
    std::uint64_t x = alea_.Suivant() | 1;
    auto hasard = [&x](std::uint32_t n) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      return static_cast<std::uint32_t>((x >> 32) * n >> 32);
    };
    // exp(-d / t) for d = 1 .. 3, as thresholds on 32 random bits, updated with t.
    double t = t0;
    std::array<std::uint64_t, 4> seuil{};
    auto seuils = [&] {
      for (int d = 1; d < 4; ++d)
        seuil[static_cast<std::size_t>(d)] = static_cast<std::uint64_t>(std::exp(-d / t) * 4294967296.0);
    };
    seuils();
    const auto nb = static_cast<std::uint32_t>(base_.size());
    long long pas = 0;
    while (libres_ > 0) {
      if ((++pas & 1023) == 0) {
        t *= facteur;
        if (t < tmin) t = reprise;
        seuils();
        if ((pas & 0xFFFFF) == 0) {
          if (std::chrono::steady_clock::now() >= fin) return false;
          if (std::getenv("RYX_TRACE")) std::fprintf(stderr, "pas %lld t %.3f libres %d\n", pas, t, libres_);
        }
      }
      const std::uint32_t b = hasard(nb);
      const auto i = static_cast<int>(hasard(6));
      Bloc& B = base_[b];
      const auto y = static_cast<std::uint8_t>(hasard(static_cast<std::uint32_t>(v_)));
      if (std::find(B.begin(), B.end(), y) != B.end()) continue;
      const int avant = libres_;
      Sort(b, i, -1);
      const std::uint8_t ancien = B[static_cast<std::size_t>(i)];
      B[static_cast<std::size_t>(i)] = y;
      Sort(b, i, +1);
      const int d = libres_ - avant;
      if (d <= 0 || (d < 4 && hasard(0xFFFFFFFFu) < seuil[static_cast<std::size_t>(d)])) continue;
      Sort(b, i, -1);
      B[static_cast<std::size_t>(i)] = ancien;
      Sort(b, i, +1);
    }
    return true;
  }

  // The blocks of the orbits of the base blocks.
  std::vector<Bloc> Blocs() const {
    std::set<Bloc> r;
    for (const Bloc& b : base_)
      for (const auto& p : groupe_) {
        Bloc c;
        for (std::size_t i = 0; i < 6; ++i) c[i] = p[b[i]];
        std::sort(c.begin(), c.end());
        r.insert(c);
      }
    return {r.begin(), r.end()};
  }

 private:
  struct Candidat {
    std::size_t b;
    int i, y;
  };
  std::vector<Candidat> candidats_;
  std::vector<std::array<int, 3>> representant_;
  int Id(int a, int b, int c) const { return (a * v_ + b) * v_ + c; }
  int Orb(int a, int b, int c) const { return orbite_[static_cast<std::size_t>(Id(a, b, c))]; }

  void Change(std::size_t b, int sens) {
    const Bloc& B = base_[b];
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j)
        for (int l = j + 1; l < 6; ++l) Compte(Orb(B[i], B[j], B[l]), sens);
  }
  void Compte(int o, int sens) {
    auto& c = compte_[static_cast<std::size_t>(o)];
    if (sens > 0 && c++ == 0) --libres_;
    if (sens < 0 && --c == 0) ++libres_;
  }
  // Takes away (sens -1) or gives back (+1) the triples of base block b that hold position i;
  // returns how many orbits that uncovers.
  int Sort(std::size_t b, int i, int sens) {
    const Bloc& B = base_[b];
    const int avant = libres_;
    for (int p = 0; p < 6; ++p)
      for (int q = p + 1; q < 6; ++q)
        if (p != i && q != i) Compte(Orb(B[i], B[p], B[q]), sens);
    return libres_ - avant;
  }
  // How many orbits point y covers in the place of position i (its own triples taken away).
  int Gagnes(std::size_t b, int i, int y) {
    const Bloc& B = base_[b];
    int g = 0;
    int os[10], n = 0;
    for (int p = 0; p < 6; ++p)
      for (int q = p + 1; q < 6; ++q)
        if (p != i && q != i) {
          const int o = Orb(y, B[p], B[q]);
          auto& c = compte_[static_cast<std::size_t>(o)];
          g += c == 0;
          ++c;
          os[n++] = o;
        }
    for (int j = 0; j < n; ++j) --compte_[static_cast<std::size_t>(os[j])];
    return g;
  }
  std::size_t MoinsUtile() {
    std::size_t r = 0;
    int meilleur = 1 << 20;
    for (std::size_t b = 0; b < base_.size(); ++b) {
      Change(b, -1);
      const int perte = libres_;
      Change(b, +1);
      if (perte < meilleur) meilleur = perte, r = b;
    }
    return r;
  }
  void Enleve(std::size_t b) {
    Change(b, -1);
    base_.erase(base_.begin() + static_cast<long>(b));
  }

  int v_;
  std::vector<Permutation> groupe_, inverse_;
  AleaDesign alea_;
  std::vector<int> orbite_;
  int nbOrbites_ = 0;
  std::vector<int> compte_;
  int libres_ = 0;
  std::vector<Bloc> base_;
};

// A covering of the pairs of u points by blocks of s points (s <= u): greedy, then blocks taken
// away one by one, each time repaired by local search (moves of one point towards an uncovered
// pair) within a budget of steps.
std::vector<std::vector<int>> CouverturePaires(int u, int s, long long pasParTaille, std::uint32_t graine) {
  AleaDesign alea(graine);
  std::vector<int> compte(static_cast<std::size_t>(u * u), 0);
  int libres = u * (u - 1) / 2;
  auto c = [&](int x, int y) -> int& { return compte[static_cast<std::size_t>(std::min(x, y) * u + std::max(x, y))]; };
  std::vector<std::vector<int>> blocs;
  auto change = [&](const std::vector<int>& b, int sens) {
    for (std::size_t i = 0; i < b.size(); ++i)
      for (std::size_t j = i + 1; j < b.size(); ++j) {
        int& n = c(b[i], b[j]);
        if (sens > 0 && n++ == 0) --libres;
        if (sens < 0 && --n == 0) ++libres;
      }
  };
  auto libre = [&] {  // a random uncovered pair
    std::size_t k = alea.Sous(static_cast<std::size_t>(libres));
    for (int x = 0; x < u; ++x)
      for (int y = x + 1; y < u; ++y)
        if (c(x, y) == 0 && k-- == 0) return std::pair{x, y};
    return std::pair{0, 1};
  };
  while (libres > 0) {
    auto [x, y] = libre();
    std::vector<int> b{x, y};
    while (static_cast<int>(b.size()) < s) {
      int meilleur = -1, gain = -1, egaux = 0;
      for (int z = 0; z < u; ++z) {
        if (std::find(b.begin(), b.end(), z) != b.end()) continue;
        int g = 0;
        for (int o : b) g += c(z, o) == 0;
        if (g > gain) {
          gain = g, meilleur = z, egaux = 1;
        } else if (g == gain && alea.Sous(static_cast<std::size_t>(++egaux)) == 0) {
          meilleur = z;
        }
      }
      b.push_back(meilleur);
    }
    change(b, +1);
    blocs.push_back(b);
  }
  auto meilleure = blocs;
  while (blocs.size() > 1) {
    std::size_t retire = 0;
    int seuls = 1 << 20;
    for (std::size_t k = 0; k < blocs.size(); ++k) {
      change(blocs[k], -1);
      if (libres < seuls) seuls = libres, retire = k;
      change(blocs[k], +1);
    }
    change(blocs[retire], -1);
    blocs.erase(blocs.begin() + static_cast<long>(retire));
    long long pas = 0;
    while (libres > 0 && pas++ < pasParTaille) {
      auto [x, y] = libre();
      if (alea.Sous(2)) std::swap(x, y);
      int dmin = 1 << 20, egaux = 0;
      std::size_t cb = 0, cz = 0;
      std::vector<std::pair<std::size_t, std::size_t>> tous;
      for (std::size_t k = 0; k < blocs.size(); ++k) {
        const auto& b = blocs[k];
        if (std::find(b.begin(), b.end(), x) == b.end() || std::find(b.begin(), b.end(), y) != b.end()) continue;
        for (std::size_t i = 0; i < b.size(); ++i) {
          if (b[i] == x) continue;
          int d = 0;
          for (std::size_t j = 0; j < b.size(); ++j)
            if (j != i) d += (c(b[i], b[j]) == 1) - (c(y, b[j]) == 0);
          tous.push_back({k, i});
          if (d < dmin) {
            dmin = d, egaux = 1, cb = k, cz = i;
          } else if (d == dmin && alea.Sous(static_cast<std::size_t>(++egaux)) == 0) {
            cb = k, cz = i;
          }
        }
      }
      if (tous.empty()) continue;
      if (alea.Sous(100) < 10) std::tie(cb, cz) = tous[alea.Sous(tous.size())];
      change(blocs[cb], -1);
      blocs[cb][cz] = y;
      change(blocs[cb], +1);
    }
    if (libres > 0) break;
    meilleure = blocs;
  }
  return meilleure;
}

// A cover of v points from a cover of v - 1 and the blocks {v-1} + five points of a covering of
// the pairs of the v - 1 (m = 1), or from a cover of v - 2 and {v-2, v-1} + four points of a
// covering of the pairs of the v - 2 (m = 2).
std::vector<Bloc> Etend(const std::vector<Bloc>& petit, int v, int m, long long pas, std::uint32_t graine) {
  const int u = v - m;
  std::vector<Bloc> r = petit;
  for (const auto& p : CouverturePaires(u, 6 - m, pas, graine)) {
    Bloc b{};
    std::size_t n = 0;
    for (int x : p) b[n++] = static_cast<std::uint8_t>(x);
    for (int w = u; w < v; ++w) b[n++] = static_cast<std::uint8_t>(w);
    std::sort(b.begin(), b.end());
    r.push_back(b);
  }
  return r;
}

// Kirkman triple systems: the triples of n points (n = 3 mod 6) in (n - 1) / 2 classes, each
// class a partition of the points, every pair in exactly one triple. AG(d, 3) for n = 9 and 27
// (the lines, a class per direction); otherwise found by annealing on swaps of two points
// between two triples of a class (the cost: the pairs held more than once).
using Classes = std::vector<std::vector<std::vector<int>>>;

Classes AffineTrois(int d) {
  int n = 1;
  for (int i = 0; i < d; ++i) n *= 3;
  auto plus = [d](int x, int y) {
    int r = 0, m = 1;
    for (int i = 0; i < d; ++i, x /= 3, y /= 3, m *= 3) r += (x % 3 + y % 3) % 3 * m;
    return r;
  };
  Classes c;
  for (int dir = 1; dir < n; ++dir) {
    int premier = dir;  // one direction per line through 0: its first non-zero digit is 1
    while (premier % 3 == 0) premier /= 3;
    if (premier % 3 != 1) continue;
    std::vector<std::vector<int>> classe;
    std::vector<bool> vu(static_cast<std::size_t>(n), false);
    for (int x = 0; x < n; ++x) {
      if (vu[static_cast<std::size_t>(x)]) continue;
      const int y = plus(x, dir), z = plus(y, dir);
      vu[static_cast<std::size_t>(x)] = vu[static_cast<std::size_t>(y)] = vu[static_cast<std::size_t>(z)] = true;
      classe.push_back({x, y, z});
    }
    c.push_back(classe);
  }
  return c;
}

// KTS(21) on GF(7) x {0, 1, 2} (point x + 7j): the seven translates of a base class (the
// vertical triple of 0, the Fano line {1, 2, 4} on each level, three triples across the levels
// on the non-squares 3, 5, 6), and three classes {(x, 0), (x + a, 1), (x + b, 2)} for the
// differences between levels that the base class leaves.
Classes Kirkman21() {
  const int base[7][3][2] = {{{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {2, 0}, {4, 0}}, {{1, 1}, {2, 1}, {4, 1}},
                             {{1, 2}, {2, 2}, {4, 2}}, {{3, 0}, {5, 1}, {6, 2}}, {{5, 0}, {6, 1}, {3, 2}},
                             {{6, 0}, {3, 1}, {5, 2}}};
  Classes c;
  for (int g = 0; g < 7; ++g) {
    std::vector<std::vector<int>> classe;
    for (const auto& t : base) {
      std::vector<int> part;
      for (const auto& p : t) part.push_back((p[0] + g) % 7 + 7 * p[1]);
      classe.push_back(part);
    }
    c.push_back(classe);
  }
  for (const auto& [da, db] : {std::pair{3, 1}, std::pair{5, 4}, std::pair{6, 2}}) {
    std::vector<std::vector<int>> classe;
    for (int x = 0; x < 7; ++x) classe.push_back({x, (x + da) % 7 + 7, (x + db) % 7 + 14});
    c.push_back(classe);
  }
  return c;
}

Classes Kirkman(int n, std::uint32_t graine);

// One system of each order, found once (the search for 15 takes a moment).
const Classes& KirkmanUnique(int n) {
  static std::vector<Classes> faits(64);
  auto& c = faits[static_cast<std::size_t>(n)];
  if (c.empty()) c = Kirkman(n, 1);
  return c;
}

Classes Kirkman(int n, std::uint32_t graine) {
  if (n == 3) return {{{0, 1, 2}}};
  if (n == 21) return Kirkman21();
  if (n == 9) return AffineTrois(2);
  if (n == 27) return AffineTrois(3);
  AleaDesign alea(graine);
  const int r = (n - 1) / 2, t = n / 3;
  Classes c(static_cast<std::size_t>(r));
  std::vector<int> compte(static_cast<std::size_t>(n * n), 0);
  auto paire = [&](int x, int y) -> int& {
    return compte[static_cast<std::size_t>(std::min(x, y) * n + std::max(x, y))];
  };
  int exces = 0;
  auto met = [&](int x, int y, int sens) {
    int& k = paire(x, y);
    if (sens > 0)
      exces += k++ >= 1;
    else
      exces -= --k >= 1;
  };
  for (auto& classe : c) {
    std::vector<int> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i;
    for (int i = n - 1; i > 0; --i)
      std::swap(p[static_cast<std::size_t>(i)], p[alea.Sous(static_cast<std::size_t>(i + 1))]);
    for (int j = 0; j < t; ++j) {
      classe.push_back({p[static_cast<std::size_t>(3 * j)], p[static_cast<std::size_t>(3 * j + 1)],
                        p[static_cast<std::size_t>(3 * j + 2)]});
      met(classe.back()[0], classe.back()[1], 1), met(classe.back()[0], classe.back()[2], 1),
          met(classe.back()[1], classe.back()[2], 1);
    }
  }
  double temp = 1.0;
  for (long long pas = 0;; ++pas) {
    if (exces == 0) break;  // every pair held once
    if (pas % 10000 == 0) {
      temp = std::max(Orbites::Reglage("RYX_TK", 0.3), temp * 0.995);
      if (std::getenv("RYX_TRACE") && pas % 1000000 == 0)
        std::fprintf(stderr, "KTS(%d) pas %lld exces %d t %.3f\n", n, pas, exces, temp);
    }
    auto& classe = c[alea.Sous(static_cast<std::size_t>(r))];
    const std::size_t a = alea.Sous(static_cast<std::size_t>(t)), b = alea.Sous(static_cast<std::size_t>(t));
    if (a == b) continue;
    const std::size_t i = alea.Sous(3), j = alea.Sous(3);
    auto& A = classe[a];
    auto& B = classe[b];
    const int avant = exces;
    auto sort = [&](std::vector<int>& T, std::size_t k, int sens) {
      for (std::size_t m = 0; m < 3; ++m)
        if (m != k) met(T[k], T[m], sens);
    };
    sort(A, i, -1), sort(B, j, -1);
    std::swap(A[i], B[j]);
    sort(A, i, 1), sort(B, j, 1);
    const int delta = exces - avant;
    if (delta <= 0 || static_cast<double>(alea.Sous(1u << 30)) < std::exp(-delta / temp) * (1u << 30)) continue;
    sort(A, i, -1), sort(B, j, -1);
    std::swap(A[i], B[j]);
    sort(A, i, 1), sort(B, j, 1);
  }
  return c;
}

// The classes of a Kirkman system on its first m points: the points from m on are taken away
// (a class keeps its parts, smaller, in the same order). The points taken away are made the
// whole parts of the first class, as far as they go, so that class keeps the fewest parts.
Classes Restreint(Classes c, int n, int m) {
  std::vector<int> nom(static_cast<std::size_t>(n), -1);
  int suivant = n - 1;
  for (const auto& part : c[0])
    for (int x : part)
      if (suivant >= m) nom[static_cast<std::size_t>(x)] = suivant--;
  int libre = 0;
  for (int x = 0; x < n; ++x)
    if (nom[static_cast<std::size_t>(x)] < 0) nom[static_cast<std::size_t>(x)] = libre++;
  for (auto& classe : c) {
    std::vector<std::vector<int>> r;
    for (auto& part : classe) {
      std::vector<int> q;
      for (int x : part)
        if (nom[static_cast<std::size_t>(x)] < m) q.push_back(nom[static_cast<std::size_t>(x)]);
      if (!q.empty()) r.push_back(q);
    }
    classe = r;
  }
  return c;
}

// Blocks that cover nothing alone go, the given order first to last.
std::vector<Bloc> SansRedondance(std::vector<Bloc> d, int v) {
  std::vector<int> compte(static_cast<std::size_t>(v * v * v), 0);
  auto id = [v](int a, int b, int c) { return static_cast<std::size_t>((a * v + b) * v + c); };
  auto triples = [&](const Bloc& b, auto f) {
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j)
        for (int k = j + 1; k < 6; ++k)
          f(id(b[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)], b[static_cast<std::size_t>(k)]));
  };
  for (auto& b : d) {
    std::sort(b.begin(), b.end());
    triples(b, [&](std::size_t t) { ++compte[t]; });
  }
  std::vector<Bloc> r;
  for (const auto& b : d) {
    bool utile = false;
    triples(b, [&](std::size_t t) { utile |= compte[t] == 1; });
    if (utile)
      r.push_back(b);
    else
      triples(b, [&](std::size_t t) { --compte[t]; });
  }
  return r;
}

// C(a + b, 6, 3) from Kirkman systems on the two parts A (points 0 .. a-1) and B: class i of A
// with class i of B (the one with fewer classes taken again from its first), every part of the
// one with every part of the other, covers each triple with points on both sides; the triples
// inside a side are covered by the best cover of a (of b) points, less the blocks made useless.
std::vector<Bloc> Produit(const std::string& dir, int a, int b) {
  auto ordre = [](int m) {
    int n = 3;
    while (n < m) n += 6;
    return n;
  };
  const int na = ordre(a), nb = ordre(b);
  const Classes A = Restreint(KirkmanUnique(na), na, a), B = Restreint(KirkmanUnique(nb), nb, b);
  const int v = a + b;
  std::vector<Bloc> d;
  for (const Bloc& x : Meilleur(dir, a)) d.push_back(x);
  for (Bloc x : Meilleur(dir, b)) {
    for (auto& y : x) y = static_cast<std::uint8_t>(y + a);
    d.push_back(x);
  }
  const std::size_t r = std::max(A.size(), B.size());
  for (std::size_t i = 0; i < r; ++i)
    for (const auto& s : A[i % A.size()])
      for (const auto& t : B[i % B.size()]) {
        std::vector<int> pts = s;
        for (int x : t) pts.push_back(x + a);
        for (int x = 0; static_cast<int>(pts.size()) < 6; ++x)
          if (std::find(pts.begin(), pts.end(), x) == pts.end()) pts.push_back(x);
        Bloc bl;
        for (std::size_t k = 0; k < 6; ++k) bl[k] = static_cast<std::uint8_t>(pts[k]);
        d.push_back(bl);
      }
  if (a < 6 || b < 6) return {};
  return SansRedondance(d, v);
}

void Table(const std::string& dir) {
  std::printf(
      "| v | ours | best known | gap %% | Schönheim bound | full shuffle (at most 8000) "
      "|\n|---|---|---|---|---|---|\n");
  for (int v = 6; v <= 49; ++v) {
    const auto d = Meilleur(dir, v);
    const int best = MeilleureConnue(v);
    std::printf("| %d | %zu | %d | %.1f | %d | %d |%s\n", v, d.size(), best, 100.0 * (double(d.size()) - best) / best,
                BorneSchonheim(v), GrillesBrassageComplet(v), Valide(d, v) ? "" : " INCOMPLETE");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() >= 5 && a[0] == "calcule") {
    const std::string dir = a[1];
    const int vmin = std::stoi(a[2]), vmax = std::stoi(a[3]);
    const double secondes = std::stod(a[4]);
    const std::uint32_t graine = a.size() > 5 ? static_cast<std::uint32_t>(std::stoul(a[5])) : 1;
    for (int v = vmin; v <= vmax; ++v) {
      const auto avant = Meilleur(dir, v);
      ParametresRecherche p;
      p.v = v;
      p.graine = graine + static_cast<std::uint32_t>(v) * 7919u;
      p.pas = 0;
      p.secondes = secondes;
      p.cible = MeilleureConnue(v);
      p.depart = avant;
      if (const char* b = std::getenv("RYX_BRUIT")) p.bruit = std::atoi(b);
      if (const char* t = std::getenv("RYX_TABOU")) p.tabou = std::atoi(t);
      const auto t0 = std::chrono::steady_clock::now();
      auto d = ChercheCouverture(p);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const bool garde = Garde(dir, v, d);
      std::printf("v=%d: %zu -> %zu (best known %d) in %.1f s%s\n", v, avant.size(), d.size(), MeilleureConnue(v), s,
                  garde ? " kept" : "");
      std::fflush(stdout);
    }
    return 0;
  }
  if (a.size() >= 5 && a[0] == "orbites") {
    const std::string dir = a[1];
    const int vmin = std::stoi(a[2]), vmax = std::stoi(a[3]);
    const double secondes = std::stod(a[4]);
    const std::uint32_t graine = a.size() > 5 ? static_cast<std::uint32_t>(std::stoul(a[5])) : 1;
    const int dseul = a.size() > 6 ? std::stoi(a[6]) : 0;
    for (int v = vmin; v <= vmax; ++v)
      for (int f = 0; f <= 3; ++f)
        for (int d = v - f; d >= 1; --d) {
          const int n = v - f;
          if (n % d != 0 || (dseul > 0 && d != dseul) || (dseul == 0 && d != n)) continue;
          Orbites o(v, Cyclique(v, n, d), graine + static_cast<std::uint32_t>(v * 31 + f * 7 + d));
          const std::size_t actuel = Meilleur(dir, v).size();
          if (d == 1) o.Depart(Meilleur(dir, v));
          int k = static_cast<int>(actuel - 1) / d;
          while (k >= 1 && o.Recherche(k, secondes)) {
            const auto blocs = o.Blocs();
            const bool garde = Garde(dir, v, blocs);
            std::printf("v=%d Z_%d on %d + %d: %d base blocks, %zu blocks (best known %d)%s\n", v, d, n, f, k,
                        blocs.size(), MeilleureConnue(v), garde ? " kept" : "");
            std::fflush(stdout);
            k = std::min(k, static_cast<int>(Meilleur(dir, v).size() - 1) / d + 1) - 1;
          }
        }
    return 0;
  }
  if (a.size() == 2 && a[0] == "kirkman") {
    const int n = std::stoi(a[1]);
    const auto c = Kirkman(n, 1);
    std::vector<int> vues(static_cast<std::size_t>(n * n), 0);
    for (const auto& classe : c) {
      std::vector<int> pts;
      for (const auto& t : classe)
        for (int x : t) pts.push_back(x);
      std::sort(pts.begin(), pts.end());
      if (pts.size() != static_cast<std::size_t>(n) || std::adjacent_find(pts.begin(), pts.end()) != pts.end())
        std::printf("not a partition\n");
      for (const auto& t : classe)
        for (std::size_t i = 0; i < 3; ++i)
          for (std::size_t j = i + 1; j < 3; ++j)
            ++vues[static_cast<std::size_t>(std::min(t[i], t[j]) * n + std::max(t[i], t[j]))];
    }
    for (int x = 0; x < n; ++x)
      for (int y = x + 1; y < n; ++y)
        if (vues[static_cast<std::size_t>(x * n + y)] != 1)
          std::printf("pair %d %d held %d times\n", x, y, vues[static_cast<std::size_t>(x * n + y)]);
    for (const auto& classe : c) {
      for (const auto& t : classe) std::printf("%d %d %d | ", t[0], t[1], t[2]);
      std::printf("\n");
    }
    return 0;
  }
  if (a.size() >= 3 && a[0] == "produit") {
    // Every split of v = a + b, a >= b >= 6, for v from VMIN to VMAX.
    const std::string dir = a[1];
    const int vmin = std::stoi(a[2]), vmax = a.size() > 3 ? std::stoi(a[3]) : vmin;
    for (int v = vmin; v <= vmax; ++v)
      for (int b = std::max(6, v - 27); 2 * b <= v; ++b) {  // Kirkman systems up to 27 points
        const auto d = Produit(dir, v - b, b);
        if (d.empty()) continue;
        const bool garde = Garde(dir, v, d);
        std::printf("v=%d = %d + %d: %zu blocks (best known %d)%s\n", v, v - b, b, d.size(), MeilleureConnue(v),
                    garde ? " kept" : "");
        std::fflush(stdout);
      }
    return 0;
  }
  if (a.size() >= 6 && a[0] == "affines") {
    const std::string dir = a[1];
    const int v = std::stoi(a[2]), q = std::stoi(a[3]), m = std::stoi(a[4]);
    const double secondes = std::stod(a[5]);
    const std::uint32_t graine = a.size() > 6 ? static_cast<std::uint32_t>(std::stoul(a[6])) : 1;
    const int ordre = q * m;
    Orbites o(v, Affine(v, q, m), graine);
    int k = static_cast<int>(Meilleur(dir, v).size() - 1) / ordre;
    while (k >= 1 && o.Recherche(k, secondes)) {
      const auto blocs = o.Blocs();
      const bool garde = Garde(dir, v, blocs);
      std::printf("v=%d AGL q=%d m=%d: %d base blocks, %zu blocks (best known %d)%s\n", v, q, m, k, blocs.size(),
                  MeilleureConnue(v), garde ? " kept" : "");
      std::fflush(stdout);
      k = std::min(k, static_cast<int>(Meilleur(dir, v).size() - 1) / ordre + 1) - 1;
    }
    return 0;
  }
  if (a.size() >= 4 && a[0] == "etend") {
    const std::string dir = a[1];
    const long long pas = std::stoll(a[2]);
    const int vmax = std::stoi(a[3]), vmin = a.size() > 4 ? std::stoi(a[4]) : 8;
    for (int v = vmin; v <= vmax; ++v)
      for (int m = 1; m <= 2; ++m) {
        const auto petit = Meilleur(dir, v - m);
        if (petit.empty()) continue;
        const auto d = Etend(petit, v, m, pas, static_cast<std::uint32_t>(v * 3 + m));
        const bool garde = Garde(dir, v, d);
        std::printf("v=%d from v-%d: %zu + %zu = %zu (best known %d)%s\n", v, m, petit.size(), d.size() - petit.size(),
                    d.size(), MeilleureConnue(v), garde ? " kept" : "");
        std::fflush(stdout);
      }
    return 0;
  }
  if (a.size() == 2 && a[0] == "construit") {
    const std::string dir = a[1];
    std::printf("S(3,6,22): %s\n", Garde(dir, 22, Steiner22()) ? "kept" : "not better");
    std::printf("S(3,6,26): %s\n", Garde(dir, 26, Steiner26()) ? "kept" : "not better");
    for (int v = 48; v >= 6; --v) {
      const auto grand = Meilleur(dir, v + 1);
      if (grand.empty()) continue;
      if (Garde(dir, v, Retire(grand, v))) std::printf("v=%d from v=%d\n", v, v + 1);
    }
    return 0;
  }
  if (a.size() == 3 && a[0] == "genere") {
    std::ofstream f(a[2]);
    f << "// Generated by ryx_designs (tools/designs): do not edit by hand.\n"
         "// {v, blocks, \"six characters a block, '#' + point\"}\n";
    for (int v = 6; v <= 49; ++v) {
      const auto d = Meilleur(a[1], v);
      if (!Valide(d, v)) {
        std::fprintf(stderr, "v=%d: no complete cover\n", v);
        return 1;
      }
      f << "{" << v << ", " << d.size() << ", \"";
      for (const auto& b : d)
        for (auto x : b) f << char('#' + x);
      f << "\"},\n";
    }
    return 0;
  }
  if (a.size() <= 2 && !a.empty() && a[0] == "table") {
    Table(a.size() == 2 ? a[1] : "");
    return 0;
  }
  std::fprintf(stderr,
               "usage: ryx_designs calcule DIR VMIN VMAX SECONDES [GRAINE] | construit DIR | genere DIR FICHIER | "
               "table [DIR]\n");
  return 2;
}

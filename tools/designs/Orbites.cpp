#include "Orbites.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <span>
#include <utility>

namespace ryx::designs {

Orbites::Orbites(int v, std::vector<Permutation> groupe, std::uint32_t graine, const ReglagesOrbites& reglages, int k)
    : v_(v), k_(k), groupe_(std::move(groupe)), alea_(graine), reglages_(reglages) {
  for (const auto& p : groupe_) {
    Permutation inv{};
    for (int x = 0; x < v; ++x) inv[p[static_cast<std::size_t>(x)]] = static_cast<std::uint8_t>(x);
    inverse_.push_back(inv);
  }
  auto triples = NumeroteTriples(v, groupe_);
  orbite_ = std::move(triples.numero);
  representant_ = std::move(triples.representants);
  nbOrbites_ = static_cast<int>(representant_.size());
  compte_.assign(static_cast<std::size_t>(nbOrbites_), 0);
  libres_ = nbOrbites_;
}

// Brings the base to k blocks: the least useful go, random ones come.
void Orbites::Ajuste(int k) {
  while (static_cast<int>(base_.size()) > k) Enleve(MoinsUtile());
  while (static_cast<int>(base_.size()) < k) {
    Bloc b{0, 0, 0, 0, 0, kHorsBloc};
    std::uint64_t m = 0;
    for (auto& x : std::span(b).first(static_cast<std::size_t>(k_))) {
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

// Tabu search with k base blocks for at most `secondes`; true when every orbit is covered.
bool Orbites::Cherche(int k, double secondes) {
  Ajuste(k);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(secondes));
  std::vector<long long> tabou(base_.size() * static_cast<std::size_t>(v_), 0);
  long long pas = 0;
  int meilleur = libres_;
  const auto bruit = reglages_.bruit;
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
        for (std::size_t i = 0; i < static_cast<std::size_t>(k_); ++i) {
          img[i] = groupe_[sh][base_[b][i]];
          m |= std::uint64_t{1} << img[i];
        }
        if (std::popcount(m & mt) == 2) {
          const int y = inverse_[sh][static_cast<std::size_t>(std::countr_zero(mt & ~m))];
          std::uint64_t mb = 0;
          for (int i = 0; i < k_; ++i) mb |= std::uint64_t{1} << base_[b][static_cast<std::size_t>(i)];
          if (!(mb >> y & 1))
            for (int i = 0; i < k_; ++i) {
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
    if (reglages_.trace && (pas % 2000) == 0)
      std::fprintf(stderr, "pas %lld libres %d meilleur %d\n", pas, libres_, meilleur);
  }
  return true;
}

// Starts from the blocks of a cover (for the group of one element: its blocks are the base).
void Orbites::Depart(const std::vector<Bloc>& d) {
  for (std::size_t b = base_.size(); b-- > 0;) Enleve(b);
  for (const Bloc& b : d) {
    base_.push_back(b);
    Change(base_.size() - 1, +1);
  }
}

bool Orbites::Recherche(int k, double secondes) {
  return reglages_.tabou ? Cherche(k, secondes) : Recuit(k, secondes);
}

// Simulated annealing with k base blocks for at most `secondes`: a move puts a random point in
// the place of one point of one base block; the cost is the number of uncovered orbits. The
// temperature falls from t0 to tmin over `longueur` moves, then rises again, until the cost is 0.
bool Orbites::Recuit(int k, double secondes) {
  Ajuste(k);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(secondes));
  const double t0 = reglages_.t0, tmin = reglages_.tmin;
  const double longueur = reglages_.longueur, reprise = reglages_.reprise.value_or(t0);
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
        if (reglages_.trace) std::fprintf(stderr, "pas %lld t %.3f libres %d\n", pas, t, libres_);
      }
    }
    const std::uint32_t b = hasard(nb);
    const auto i = static_cast<int>(hasard(static_cast<std::uint32_t>(k_)));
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
std::vector<Bloc> Orbites::Blocs() const {
  std::set<Bloc> r;
  for (const Bloc& b : base_)
    for (const auto& p : groupe_) {
      Bloc c{0, 0, 0, 0, 0, kHorsBloc};
      for (std::size_t i = 0; i < static_cast<std::size_t>(k_); ++i) c[i] = p[b[i]];
      std::sort(c.begin(), c.end());
      r.insert(c);
    }
  return {r.begin(), r.end()};
}

void Orbites::Change(std::size_t b, int sens) {
  const Bloc& B = base_[b];
  for (int i = 0; i < k_; ++i)
    for (int j = i + 1; j < k_; ++j)
      for (int l = j + 1; l < k_; ++l) Compte(Orb(B[i], B[j], B[l]), sens);
}

void Orbites::Compte(int o, int sens) {
  auto& c = compte_[static_cast<std::size_t>(o)];
  if (sens > 0 && c++ == 0) --libres_;
  if (sens < 0 && --c == 0) ++libres_;
}

// Takes away (sens -1) or gives back (+1) the triples of base block b that hold position i;
// returns how many orbits that uncovers.
int Orbites::Sort(std::size_t b, int i, int sens) {
  const Bloc& B = base_[b];
  const int avant = libres_;
  for (int p = 0; p < k_; ++p)
    for (int q = p + 1; q < k_; ++q)
      if (p != i && q != i) Compte(Orb(B[i], B[p], B[q]), sens);
  return libres_ - avant;
}

// How many orbits point y covers in the place of position i (its own triples taken away).
int Orbites::Gagnes(std::size_t b, int i, int y) {
  const Bloc& B = base_[b];
  int g = 0;
  int os[10], n = 0;
  for (int p = 0; p < k_; ++p)
    for (int q = p + 1; q < k_; ++q)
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

std::size_t Orbites::MoinsUtile() {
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

void Orbites::Enleve(std::size_t b) {
  Change(b, -1);
  base_.erase(base_.begin() + static_cast<long>(b));
}

}  // namespace ryx::designs

/*
 * Turns a covering question into DIMACS text: variables 1 .. C(v, k) stand for the k-subsets in
 * Parties order, and Formule numbers its counter and comparison variables after them. Ecrit must
 * come last, as its header counts the variables and clauses made so far.
 */
#include "Cnf.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace ryx::designs {

namespace {

using Clause = std::vector<int>;

// The subsets of size n of 0 .. v-1, ascending, in lexicographic order.
std::vector<std::vector<int>> Parties(int v, int n) {
  // Example v = 4, n = 2: 01, 02, 03, 12, 13, 23. Needs 0 <= n <= v, which Cnf checks.
  std::vector<std::vector<int>> res;
  std::vector<int> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i;
  while (true) {
    res.push_back(p);
    int i = n - 1;
    while (i >= 0 && p[static_cast<std::size_t>(i)] == v - n + i) --i;
    if (i < 0) return res;
    ++p[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < n; ++j) p[static_cast<std::size_t>(j)] = p[static_cast<std::size_t>(j - 1)] + 1;
  }
}

class Formule {
 public:
  explicit Formule(int variables) : n_(variables) {}
  int Nouvelle() { return ++n_; }
  void Ajoute(Clause c) { clauses_.push_back(std::move(c)); }

  // At most m of xs (Sinz's sequential counter: s[i][j] says that j + 1 of the first i + 1 hold).
  void AuPlus(const std::vector<int>& xs, int m) {
    // No clause when m reaches the count; m = 0 forbids every x.
    if (m >= static_cast<int>(xs.size())) return;
    if (m == 0) {
      for (int x : xs) Ajoute({-x});
      return;
    }
    std::vector<int> avant;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      std::vector<int> s(static_cast<std::size_t>(m));
      for (auto& x : s) x = Nouvelle();
      Ajoute({-xs[i], s[0]});
      if (i > 0) {
        for (int j = 0; j < m; ++j) Ajoute({-avant[static_cast<std::size_t>(j)], s[static_cast<std::size_t>(j)]});
        for (int j = 1; j < m; ++j)
          Ajoute({-xs[i], -avant[static_cast<std::size_t>(j - 1)], s[static_cast<std::size_t>(j)]});
        // Forbids x_i once m are counted before it. With m = 1 and xs = a, b: a implies s, and ¬b
        // ∨ ¬s forbids both.
        Ajoute({-xs[i], -avant[static_cast<std::size_t>(m - 1)]});
      }
      avant = std::move(s);
    }
  }

  // x >= y lexicographically, over the pairs (x_i, y_i) in order.
  void AuMoinsLex(const std::vector<std::pair<int, int>>& paires) {
    // 0 is never a DIMACS literal, so it marks the unconditioned first pair.
    int egal = 0;  // 0: no condition yet
    for (const auto& [x, y] : paires) {
      if (egal == 0) {
        Ajoute({x, -y});
      } else {
        Ajoute({-egal, x, -y});
      }
      const int suite = Nouvelle();
      // suite means equal so far: x and y agree, under the earlier equality.
      Clause a = {-x, -y, suite}, b = {x, y, suite};
      if (egal != 0) {
        a.insert(a.begin(), -egal);
        b.insert(b.begin(), -egal);
      }
      Ajoute(a);
      Ajoute(b);
      egal = suite;
    }
  }

  void Ecrit(std::ostream& out) const {
    out << "p cnf " << n_ << ' ' << clauses_.size() << '\n';
    for (const auto& c : clauses_) {
      for (int x : c) out << x << ' ';
      out << "0\n";
    }
  }

 private:
  int n_;
  std::vector<Clause> clauses_;
};

}  // namespace

void EcritCnf(std::ostream& out, const QuestionCouverture& q) {
  const auto blocs = Parties(q.v, q.k);
  std::map<std::vector<int>, int> variable;
  // From 1, since 0 ends a DIMACS clause.
  for (std::size_t i = 0; i < blocs.size(); ++i) variable[blocs[i]] = static_cast<int>(i) + 1;
  Formule f(static_cast<int>(blocs.size()));
  auto contient = [](const std::vector<int>& b, const std::vector<int>& s) {
    return std::includes(b.begin(), b.end(), s.begin(), s.end());
  };
  for (const auto& s : Parties(q.v, q.t)) {
    Clause c;
    for (const auto& b : blocs)
      if (contient(b, s)) c.push_back(variable[b]);
    f.Ajoute(c);
  }
  std::vector<int> tous;
  for (const auto& b : blocs) tous.push_back(variable[b]);
  // B = 0 is unsatisfiable, each covering clause being non-empty as t <= k.
  f.AuPlus(tous, q.blocs);
  if (q.degre > 0)
    for (int p = 0; p < q.v; ++p) {
      std::vector<int> xs;
      for (const auto& b : blocs)
        if (std::find(b.begin(), b.end(), p) != b.end()) xs.push_back(variable[b]);
      f.AuPlus(xs, q.degre);
    }
  for (int i = 0; i < q.v; ++i)
    for (int j = i + 1; j < q.v; ++j) {
      std::vector<std::pair<int, int>> paires;
      for (const auto& b : blocs) {
        std::vector<int> image = b;
        // Swaps i and j. Example v = 3, k = 2, swap 0 and 1: {0,1} stays and is skipped, {0,2} and
        // {1,2} exchange, giving pairs (2, 3) and (3, 2).
        for (auto& x : image) x = x == i ? j : x == j ? i : x;
        std::sort(image.begin(), image.end());
        if (image != b) paires.emplace_back(variable[b], variable[image]);
      }
      f.AuMoinsLex(paires);
    }
  f.Ecrit(out);
}

}  // namespace ryx::designs

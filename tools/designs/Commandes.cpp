/*
 * Carries out the tool's commands: each reads its words and options from Arguments, runs a search
 * or construction from the other modules, and offers each cover it gets to Garde, whose answer
 * tells whether it was kept in DIR. The directory is the only state shared between steps: searches
 * start from Meilleur, and the loops reread it after each Garde so the next attempt aims below the
 * latest size. Each result is one printed line, flushed at once. Bad input either returns 2 or
 * throws from the conversions and Points to the caller.
 */
#include "Commandes.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cnf.hpp"
#include "Extension.hpp"
#include "Fichiers.hpp"
#include "Kirkman.hpp"
#include "Orbites.hpp"
#include "Pli.hpp"
#include "Produit.hpp"
#include "Steiner.hpp"
#include "core/games/BrassageReduit.hpp"

namespace ryx::designs {

using games::MeilleureConnue;

namespace {

ReglagesKirkman LitReglagesKirkman(const Arguments& a) {
  ReglagesKirkman r;
  r.tk = a.ReelOption("--tk", r.tk);
  r.trace = a.Present("--trace");
  return r;
}

ReglagesOrbites LitReglagesOrbites(const Arguments& a) {
  ReglagesOrbites r;
  // Annealing unless --methode tabou: an absent option gives nullopt, which compares unequal, and
  // Lit has already refused other values.
  r.tabou = a.Valeur("--methode") == "tabou";
  r.t0 = a.ReelOption("--t0", r.t0);
  r.tmin = a.ReelOption("--tmin", r.tmin);
  // Set only when given; otherwise r.reprise keeps the struct's default.
  if (a.Present("--reprise")) r.reprise = a.ReelOption("--reprise", r.t0);
  r.longueur = a.ReelOption("--longueur", r.longueur);
  // Parsed as a real and truncated, so "2.7" gives 2.
  r.bruit = static_cast<std::size_t>(a.ReelOption("--bruit", static_cast<double>(r.bruit)));
  r.trace = a.Present("--trace");
  return r;
}

// Points per block: 6, or 5 with --k 5.
int Points(const Arguments& a) {
  const int k = a.EntierOption("--k", 6);
  // A bad --k throws std::invalid_argument rather than returning a status.
  if (k != 5 && k != 6) throw std::invalid_argument("--k");
  return k;
}

// The size to reach: the best known for blocks of six, the Schönheim bound for blocks of five.
int Cible(int v, int k) {
  return k == 6 ? MeilleureConnue(v) : games::BorneSchonheim(v, k);
}

// "(best known N)" for blocks of six, "(Schönheim N, ratio R)" for blocks of five.
std::string Repere(int v, int k, std::size_t taille) {
  char t[64];
  if (k == 6) {
    std::snprintf(t, sizeof t, "(best known %d)", MeilleureConnue(v));
  } else {
    const int borne = games::BorneSchonheim(v, k);
    // Example: 30 blocks against a bound of 25 prints ratio 1.200.
    std::snprintf(t, sizeof t, "(Schönheim %d, ratio %.3f)", borne, double(taille) / borne);
  }
  return t;
}

}  // namespace

int Calcule(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int vmin = a.Entier(1), vmax = a.Entier(2);
  const double secondes = a.Reel(3);
  const std::uint32_t graine = a.Graine(4);
  const int k = Points(a);
  for (int v = vmin; v <= vmax; ++v) {
    // Each v is independent and starts from the cover DIR holds for it, possibly empty.
    const auto avant = Meilleur(dir, v, k);
    games::ParametresRecherche p;
    p.v = v;
    p.k = k;
    // A seed per v: GRAINE 1 and v = 10 give 79191.
    p.graine = graine + static_cast<std::uint32_t>(v) * 7919u;
    p.pas = 0;
    p.secondes = secondes;
    p.cible = Cible(v, k);
    p.depart = avant;
    // --bruit and --tabou default to ParametresRecherche's own values, which the help also shows.
    p.bruit = a.EntierOption("--bruit", p.bruit);
    p.tabou = a.EntierOption("--tabou", p.tabou);
    const auto t0 = std::chrono::steady_clock::now();
    auto d = games::ChercheCouverture(p);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const bool garde = Garde(dir, v, d, k);
    std::printf("v=%d: %zu -> %zu %s in %.1f s%s\n", v, avant.size(), d.size(), Repere(v, k, d.size()).c_str(), s,
                garde ? " kept" : "");
    // Flushed per v so progress shows when stdout is a pipe or file.
    std::fflush(stdout);
  }
  return 0;
}

int Construit(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int k = Points(a);
  if (k == 6) {
    std::printf("S(3,6,22): %s\n", Garde(dir, 22, Steiner22()) ? "kept" : "not better");
    std::printf("S(3,6,26): %s\n", Garde(dir, 26, Steiner26()) ? "kept" : "not better");
  } else {
    std::printf("S(3,5,26): %s\n", Garde(dir, 26, Steiner26Cinq(), 5) ? "kept" : "not better");
  }
  // Descending so that a cover just kept for v can yield v - 1 in the same pass; v = 48 reads the
  // cover of 49 points.
  for (int v = 48; v >= 6; --v) {
    const auto grand = Meilleur(dir, v + 1, k);
    if (grand.empty()) continue;
    if (Garde(dir, v, Retire(grand, v, k), k)) std::printf("v=%d from v=%d\n", v, v + 1);
  }
  return 0;
}

// Every split of v = a + b, a >= b >= 6, for v from VMIN to VMAX.
int Produits(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int vmin = a.Entier(1), vmax = a.Entier(2, vmin);
  const ReglagesKirkman reglages = LitReglagesKirkman(a);
  for (int v = vmin; v <= vmax; ++v)
    for (int b = std::max(6, v - 27); 2 * b <= v; ++b) {  // Kirkman systems up to 27 points
      const auto d = Produit(dir, v - b, b, reglages);
      if (d.empty()) continue;
      const bool garde = Garde(dir, v, d);
      std::printf("v=%d = %d + %d: %zu blocks (best known %d)%s\n", v, v - b, b, d.size(), MeilleureConnue(v),
                  garde ? " kept" : "");
      std::fflush(stdout);
    }
  return 0;
}

// Prints the classes of the system of N points, after what is wrong with it (nothing, we hope).
int VerifieKirkman(const Arguments& a) {
  const int n = a.Entier(0);
  const auto c = Kirkman(n, 1, LitReglagesKirkman(a));
  // Pair counts in an n-by-n table, only the upper triangle min * n + max used; every pair must be
  // seen exactly once across all classes.
  std::vector<int> vues(static_cast<std::size_t>(n * n), 0);
  for (const auto& classe : c) {
    std::vector<int> pts;
    for (const auto& t : classe)
      for (int x : t) pts.push_back(x);
    std::sort(pts.begin(), pts.end());
    // Each class must use each of the n points once: sorted, it has n entries and no two equal
    // neighbours.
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
  // Status 0 even after faults were printed; only the text tells.
  return 0;
}

int Genere(const Arguments& a) {
  // Status 1 when EcritInc reports failure.
  return EcritInc(a.Texte(0), a.Texte(1), Points(a)) ? 0 : 1;
}

// For each v, Z_d on v - f points and f fixed points, f = 0 .. 3: d = v - f, or only the D given.
int OrbitesCycliques(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int vmin = a.Entier(1), vmax = a.Entier(2);
  const double secondes = a.Reel(3);
  const std::uint32_t graine = a.Graine(4);
  const int dseul = a.Entier(5, 0);
  const ReglagesOrbites reglages = LitReglagesOrbites(a);
  const int k = Points(a);
  for (int v = vmin; v <= vmax; ++v)
    for (int f = 0; f <= 3; ++f)
      for (int d = v - f; d >= 1; --d) {
        const int n = v - f;
        // Without D only d = n runs, once per f; with D only that divisor. Example v = 20, D = 4:
        // only f = 0 qualifies, as 19, 18 and 17 are not multiples of 4; D = 1 divides every n, so
        // all four f run, each seeded from the best cover.
        if (n % d != 0 || (dseul > 0 && d != dseul) || (dseul == 0 && d != n)) continue;
        Orbites o(v, Cyclique(v, n, d), graine + static_cast<std::uint32_t>(v * 31 + f * 7 + d), reglages, k);
        const std::size_t actuel = Meilleur(dir, v, k).size();
        if (d == 1) o.Depart(Meilleur(dir, v, k));
        // Without a cover yet, from as many base blocks as a cover twice the bound would have, or
        // --ratio times the bound when that is fewer.
        const double ratio = a.ReelOption("--ratio", 2.0);
        const auto depuis = static_cast<std::size_t>(ratio * games::BorneSchonheim(v, k));
        // actuel - 1 is taken only when a cover exists, so the unsigned subtraction cannot wrap.
        // Example: bound 30 and ratio 2 give 60; with 50 blocks held, min(49, 60) = 49, and d = 10
        // gives 4 base blocks.
        int base = static_cast<int>(actuel > 0 ? std::min(actuel - 1, depuis) : depuis) / d;
        // Stops at the first failed search or when base reaches 0.
        while (base >= 1 && o.Recherche(base, secondes)) {
          const auto blocs = o.Blocs();
          const bool garde = Garde(dir, v, blocs, k);
          std::printf("v=%d Z_%d on %d + %d: %d base blocks, %zu blocks %s%s\n", v, d, n, f, base, blocs.size(),
                      Repere(v, k, blocs.size()).c_str(), garde ? " kept" : "");
          std::fflush(stdout);
          // The next try is below both the current base and the count that could beat the best now
          // held: best 38 and d = 10 give 37 / 10 + 1 = 4, so base 4 becomes 3. Taking one off the
          // minimum makes base fall each round, so the loop ends even when Garde keeps nothing.
          base = std::min(base, static_cast<int>(Meilleur(dir, v, k).size() - 1) / d + 1) - 1;
        }
      }
  return 0;
}

namespace {

// Annealing on base blocks of the group: from as many as a cover smaller than the best one known
// may have, one fewer after each cover found.
void Descend(const Arguments& a, const std::string& dir, int v, const std::vector<Permutation>& groupe,
             const std::string& nom, double secondes, std::uint32_t graine) {
  const int k = Points(a);
  const int ordre = static_cast<int>(groupe.size());
  Orbites o(v, groupe, graine, LitReglagesOrbites(a), k);
  // Example: 40 blocks held and a group of order 12 give 39 / 12 = 3 base blocks to start.
  int base = static_cast<int>(Meilleur(dir, v, k).size() - 1) / ordre;
  while (base >= 1 && o.Recherche(base, secondes)) {
    const auto blocs = o.Blocs();
    const bool garde = Garde(dir, v, blocs, k);
    std::printf("v=%d %s: %d base blocks, %zu blocks %s%s\n", v, nom.c_str(), base, blocs.size(),
                Repere(v, k, blocs.size()).c_str(), garde ? " kept" : "");
    std::fflush(stdout);
    // Falls by at least one per round, as in OrbitesCycliques.
    base = std::min(base, static_cast<int>(Meilleur(dir, v, k).size() - 1) / ordre + 1) - 1;
  }
}

// V N M from argument i on, and --cycles C: Z_N with the multiplier M (a unit mod N), on C
// copies of Z_N among the V points; the group, or an empty one with a message.
std::vector<Permutation> LitMultiplicatif(const Arguments& a, std::size_t i, const char* commande, int& v) {
  v = a.Entier(i);
  const int n = a.Entier(i + 1), m = a.Entier(i + 2), cycles = a.EntierOption("--cycles", 1);
  bool unite = n >= 2 && m >= 1 && cycles >= 1 && v <= 49 && cycles * n <= v;
  // M is a unit mod N when no d from 2 to N divides both: N = 12 accepts M = 5 and refuses M = 4
  // (d = 2); M may exceed N.
  for (int d = 2; unite && d <= n; ++d)
    if (n % d == 0 && m % d == 0) unite = false;
  if (!unite) {
    std::fprintf(stderr, "ryx_designs %s: wants 2 <= N, C N <= V <= 49 and M prime to N\n", commande);
    // An empty group tells the caller to return 2; the message is already printed.
    return {};
  }
  return Multiplicatif(v, n, m, cycles);
}

// "Z_N xM" and " on C cycles" when more than one.
std::string NomMultiplicatif(const Arguments& a, std::size_t i) {
  const int cycles = a.EntierOption("--cycles", 1);
  // Uses the words as typed, e.g. "Z_13 x3 on 2 cycles".
  return "Z_" + a.Texte(i + 1) + " x" + a.Texte(i + 2) +
         (cycles > 1 ? " on " + std::to_string(cycles) + " cycles" : std::string());
}

}  // namespace

int OrbitesAffines(const Arguments& a) {
  const int v = a.Entier(1), q = a.Entier(2), m = a.Entier(3);
  // Words: 0 DIR, 1 V, 2 Q, 3 M, 4 SECONDES, 5 GRAINE (1 when absent).
  Descend(a, a.Texte(0), v, Affine(v, q, m), "AGL q=" + std::to_string(q) + " m=" + std::to_string(m), a.Reel(4),
          a.Graine(5));
  return 0;
}

int OrbitesMultiplicatives(const Arguments& a) {
  int v = 0;
  // Index 1, since word 0 is DIR.
  const auto groupe = LitMultiplicatif(a, 1, "multiplicatives", v);
  if (groupe.empty()) return 2;
  Descend(a, a.Texte(0), v, groupe, NomMultiplicatif(a, 1), a.Reel(4), a.Graine(5));
  return 0;
}

int EcritPli(const Arguments& a) {
  int v = 0;
  const auto groupe = LitMultiplicatif(a, 0, "pli", v);
  if (groupe.empty()) return 2;
  const ProgrammeOrbites p(v, groupe, Points(a));
  // Counts go to stderr so that stdout holds only the LP text for the solver.
  std::fprintf(stderr, "%zu orbits of blocks, %zu of triples\n", p.NbOrbitesBlocs(), p.NbOrbitesTriples());
  p.Ecrit(std::cout);
  return 0;
}

int LitSolution(const Arguments& a) {
  int v = 0;
  const auto groupe = LitMultiplicatif(a, 1, "solution", v);
  if (groupe.empty()) return 2;
  const int k = Points(a);
  std::ifstream in(a.Texte(4));
  if (!in) {
    std::fprintf(stderr, "ryx_designs solution: cannot read %s\n", a.Texte(4).c_str());
    return 1;
  }
  const auto blocs = ProgrammeOrbites(v, groupe, k).Blocs(in);
  // Only a complete cover is offered to Garde; the && skips it otherwise, and status 1 reports it.
  const bool complet = Valide(blocs, v, k);
  const bool garde = complet && Garde(a.Texte(0), v, blocs, k);
  std::printf("v=%d %s: %zu blocks %s%s\n", v, NomMultiplicatif(a, 1).c_str(), blocs.size(),
              Repere(v, k, blocs.size()).c_str(),
              !complet ? " not complete"
              : garde  ? " kept"
                       : "");
  return complet ? 0 : 1;
}

int Etends(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const long long pas = a.Grand(1);
  // VMIN defaults to 8; each v is tried from v - 1 and from v - 2, each with its own seed.
  const int vmax = a.Entier(2), vmin = a.Entier(3, 8);
  const int k = Points(a);
  for (int v = vmin; v <= vmax; ++v)
    for (int m = 1; m <= 2; ++m) {
      const auto petit = Meilleur(dir, v - m, k);
      if (petit.empty()) continue;
      const auto d = Etend(petit, v, m, pas, static_cast<std::uint32_t>(v * 3 + m), k);
      const bool garde = Garde(dir, v, d, k);
      std::printf("v=%d from v-%d: %zu + %zu = %zu %s%s\n", v, m, petit.size(), d.size() - petit.size(), d.size(),
                  Repere(v, k, d.size()).c_str(), garde ? " kept" : "");
      std::fflush(stdout);
    }
  return 0;
}

// The table of docs/garantie3.md: our sizes against the best known, the bound and the full shuffle.
int Table(const Arguments& a) {
  const std::string dir = a.Nombre() > 0 ? a.Texte(0) : "";
  const int k = Points(a);
  // Blocks of five have no best-known column: sizes are compared with the Schönheim bound only.
  if (k == 5) {
    std::printf("| v | blocks | Schönheim bound | ratio |\n|---|---|---|---|\n");
    for (int v = 6; v <= 49; ++v) {
      const auto d = Meilleur(dir, v, k);
      const int borne = games::BorneSchonheim(v, k);
      std::printf("| %d | %zu | %d | %.3f |%s\n", v, d.size(), borne, double(d.size()) / borne,
                  Valide(d, v, k) ? "" : " INCOMPLETE");
    }
    return 0;
  }
  std::printf(
      "| v | ours | best known | gap %% | Schönheim bound | full shuffle (at most 8000) "
      "|\n|---|---|---|---|---|---|\n");
  for (int v = 6; v <= 49; ++v) {
    const auto d = Meilleur(dir, v);
    const int best = MeilleureConnue(v);
    // Gap example: 60 blocks against 55 best known prints 9.1; "%%" in the header prints a percent
    // sign.
    std::printf("| %d | %zu | %d | %.1f | %d | %d |%s\n", v, d.size(), best, 100.0 * (double(d.size()) - best) / best,
                games::BorneSchonheim(v), games::GrillesBrassageComplet(v), Valide(d, v) ? "" : " INCOMPLETE");
  }
  return 0;
}

// Writes the question "B blocks of K points on V points, every T-subset held" for a SAT solver.
int Cnf(const Arguments& a) {
  QuestionCouverture q;
  q.v = a.Entier(0);
  q.blocs = a.Entier(1);
  q.k = a.EntierOption("--k", 6);
  q.t = a.EntierOption("--t", 3);
  q.degre = a.EntierOption("--degre", 0);
  // v <= 16 keeps the block variables to at most C(16, 8) = 12870.
  if (q.v < 1 || q.v > 16 || q.k < 1 || q.k > q.v || q.t < 1 || q.t > q.k || q.blocs < 0) {
    std::fprintf(stderr, "ryx_designs cnf: wants 1 <= t <= k <= v <= 16\n");
    return 2;
  }
  EcritCnf(std::cout, q);
  return 0;
}

}  // namespace ryx::designs

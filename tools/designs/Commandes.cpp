#include "Commandes.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Extension.hpp"
#include "Fichiers.hpp"
#include "Kirkman.hpp"
#include "Orbites.hpp"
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
  r.tabou = a.Valeur("--methode") == "tabou";
  r.t0 = a.ReelOption("--t0", r.t0);
  r.tmin = a.ReelOption("--tmin", r.tmin);
  if (a.Present("--reprise")) r.reprise = a.ReelOption("--reprise", r.t0);
  r.longueur = a.ReelOption("--longueur", r.longueur);
  r.bruit = static_cast<std::size_t>(a.ReelOption("--bruit", static_cast<double>(r.bruit)));
  r.trace = a.Present("--trace");
  return r;
}

}  // namespace

int Calcule(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int vmin = a.Entier(1), vmax = a.Entier(2);
  const double secondes = a.Reel(3);
  const std::uint32_t graine = a.Graine(4);
  for (int v = vmin; v <= vmax; ++v) {
    const auto avant = Meilleur(dir, v);
    games::ParametresRecherche p;
    p.v = v;
    p.graine = graine + static_cast<std::uint32_t>(v) * 7919u;
    p.pas = 0;
    p.secondes = secondes;
    p.cible = MeilleureConnue(v);
    p.depart = avant;
    p.bruit = a.EntierOption("--bruit", p.bruit);
    p.tabou = a.EntierOption("--tabou", p.tabou);
    const auto t0 = std::chrono::steady_clock::now();
    auto d = games::ChercheCouverture(p);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const bool garde = Garde(dir, v, d);
    std::printf("v=%d: %zu -> %zu (best known %d) in %.1f s%s\n", v, avant.size(), d.size(), MeilleureConnue(v), s,
                garde ? " kept" : "");
    std::fflush(stdout);
  }
  return 0;
}

int Construit(const Arguments& a) {
  const std::string dir = a.Texte(0);
  std::printf("S(3,6,22): %s\n", Garde(dir, 22, Steiner22()) ? "kept" : "not better");
  std::printf("S(3,6,26): %s\n", Garde(dir, 26, Steiner26()) ? "kept" : "not better");
  for (int v = 48; v >= 6; --v) {
    const auto grand = Meilleur(dir, v + 1);
    if (grand.empty()) continue;
    if (Garde(dir, v, Retire(grand, v))) std::printf("v=%d from v=%d\n", v, v + 1);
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

int Genere(const Arguments& a) {
  return EcritInc(a.Texte(0), a.Texte(1)) ? 0 : 1;
}

// For each v, Z_d on v - f points and f fixed points, f = 0 .. 3: d = v - f, or only the D given.
int OrbitesCycliques(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int vmin = a.Entier(1), vmax = a.Entier(2);
  const double secondes = a.Reel(3);
  const std::uint32_t graine = a.Graine(4);
  const int dseul = a.Entier(5, 0);
  const ReglagesOrbites reglages = LitReglagesOrbites(a);
  for (int v = vmin; v <= vmax; ++v)
    for (int f = 0; f <= 3; ++f)
      for (int d = v - f; d >= 1; --d) {
        const int n = v - f;
        if (n % d != 0 || (dseul > 0 && d != dseul) || (dseul == 0 && d != n)) continue;
        Orbites o(v, Cyclique(v, n, d), graine + static_cast<std::uint32_t>(v * 31 + f * 7 + d), reglages);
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

int OrbitesAffines(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const int v = a.Entier(1), q = a.Entier(2), m = a.Entier(3);
  const double secondes = a.Reel(4);
  const std::uint32_t graine = a.Graine(5);
  const int ordre = q * m;
  Orbites o(v, Affine(v, q, m), graine, LitReglagesOrbites(a));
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

int Etends(const Arguments& a) {
  const std::string dir = a.Texte(0);
  const long long pas = a.Grand(1);
  const int vmax = a.Entier(2), vmin = a.Entier(3, 8);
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

// The table of docs/garantie3.md: our sizes against the best known, the bound and the full shuffle.
int Table(const Arguments& a) {
  const std::string dir = a.Nombre() > 0 ? a.Texte(0) : "";
  std::printf(
      "| v | ours | best known | gap %% | Schönheim bound | full shuffle (at most 8000) "
      "|\n|---|---|---|---|---|---|\n");
  for (int v = 6; v <= 49; ++v) {
    const auto d = Meilleur(dir, v);
    const int best = MeilleureConnue(v);
    std::printf("| %d | %zu | %d | %.1f | %d | %d |%s\n", v, d.size(), best, 100.0 * (double(d.size()) - best) / best,
                games::BorneSchonheim(v), games::GrillesBrassageComplet(v), Valide(d, v) ? "" : " INCOMPLETE");
  }
  return 0;
}

}  // namespace ryx::designs

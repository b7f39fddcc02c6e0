#include "core/games/Hasard.hpp"

#include <algorithm>
#include <bit>

namespace ryx::games {

void Hasard::Amorce(int heure, int minute, int seconde, int milliseconde) {
  etat = static_cast<std::uint32_t>(((heure * 60 + minute) * 60 + seconde) * 1000 + milliseconde);
}

std::uint32_t Hasard::Tire(std::uint32_t r) {
  etat = etat * 134775813u + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(etat) * r) >> 32);
}

bool Sel::Contient(int x) const {
  return std::find(n.begin(), n.begin() + NbSel, x) != n.begin() + NbSel;
}

void Sel::ModifSel(int x) {
  if (x < 1 || x > 49) return;
  auto fin = n.begin() + NbSel;
  auto place = std::find(n.begin(), fin, x);
  if (place != fin) {
    std::move(place + 1, fin, place);
    --NbSel;
    n[static_cast<std::size_t>(NbSel)] = 0;
    return;
  }
  place = std::find_if(n.begin(), fin, [x](int v) { return v > x; });
  std::move_backward(place, fin, fin + 1);
  *place = x;
  ++NbSel;
}

bool Sel::Ajoute(int x) {
  if (x < 1 || x > 49 || Contient(x)) return false;
  n[static_cast<std::size_t>(NbSel++)] = x;
  return true;
}

bool Sel::operator==(const Sel& o) const {
  return NbSel == o.NbSel && std::equal(n.begin(), n.begin() + NbSel, o.n.begin());
}

bool CompleteGrille(Grille& g, const Sel& sel, Hasard& hasard) {
  int rempli = 0;
  for (int i = 0; i < 3; ++i)
    if (g[static_cast<std::size_t>(i)] != 0) ++rempli;
  int libres = 0;
  for (int i = 0; i < sel.NbSel; ++i)
    if (std::find(g.begin(), g.begin() + rempli, sel.n[static_cast<std::size_t>(i)]) == g.begin() + rempli) ++libres;
  if (rempli + libres < 6) return false;
  CompleteSansControle(g, rempli, sel, hasard);
  return true;
}

void CompleteSansControle(Grille& g, int rempli, const Sel& sel, Hasard& hasard) {
  // The numbers placed, as bits: a number drawn again sets no new bit, so the grid is complete
  // once six bits are set, and its numbers in ascending order are the bits, lowest first.
  std::uint64_t pris = 0;
  for (int i = 0; i < rempli; ++i) pris |= std::uint64_t{1} << g[static_cast<std::size_t>(i)];
  const auto taille = static_cast<std::uint32_t>(sel.NbSel);
  while (rempli < 6) {
    const std::uint64_t bit = std::uint64_t{1} << sel.n[hasard.Tire(taille)];
    rempli += (pris & bit) == 0;
    pris |= bit;
  }
  for (std::size_t i = 0; i < 6; ++i) {
    g[i] = std::countr_zero(pris);
    pris &= pris - 1;
  }
}

int NombresDisponibles(const Sel& sel, const std::array<int, 3>& favoris) {
  std::uint64_t m = 0;
  for (int f : favoris)
    if (f >= 1 && f <= 49) m |= std::uint64_t{1} << f;
  for (int i = 0; i < sel.NbSel; ++i) m |= std::uint64_t{1} << sel.n[static_cast<std::size_t>(i)];
  return __builtin_popcountll(m);
}

}  // namespace ryx::games

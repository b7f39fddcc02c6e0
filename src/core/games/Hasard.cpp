#include "core/games/Hasard.hpp"

#include <algorithm>
#include <bit>
#include <vector>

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
  if (x < 1 || x > kMaxNumero) return;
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
  if (x < 1 || x > kMaxNumero || Contient(x)) return false;
  n[static_cast<std::size_t>(NbSel++)] = x;
  return true;
}

bool Sel::operator==(const Sel& o) const {
  return NbSel == o.NbSel && std::equal(n.begin(), n.begin() + NbSel, o.n.begin());
}

bool CompleteGrille(Grille& g, const Sel& sel, Hasard& hasard, int numeros) {
  int rempli = 0;
  for (int i = 0; i < 3; ++i)
    if (g[static_cast<std::size_t>(i)] != 0) ++rempli;
  int libres = 0;
  for (int i = 0; i < sel.NbSel; ++i)
    if (std::find(g.begin(), g.begin() + rempli, sel.n[static_cast<std::size_t>(i)]) == g.begin() + rempli) ++libres;
  if (rempli + libres < numeros) return false;
  CompleteSansControle(g, rempli, sel, hasard, numeros);
  return true;
}

namespace {

constexpr std::uint32_t kMultiplicateur = 134775813u;

/// The state k steps ahead is A[k] × state + C[k] (modulo 2^32): the draws that are sure to
/// happen can be computed side by side instead of one after the other; enough steps for a whole
/// block of draws made ahead (see SuiteTirages).
struct Sauts {
  std::array<std::uint32_t, SuiteTirages::kBloc + 1> a{}, c{};
  constexpr Sauts() {
    a[0] = 1;
    for (std::size_t k = 1; k < a.size(); ++k) {
      a[k] = a[k - 1] * kMultiplicateur;
      c[k] = c[k - 1] * kMultiplicateur + 1u;
    }
  }
};
constexpr Sauts kSauts;

}  // namespace

std::uint64_t TireMasque(std::uint64_t pris, int rempli, const Sel& sel, Hasard& hasard, int numeros) {
  // A number drawn again sets no new bit, so the grid is complete once `numeros` bits are set.
  const auto taille = static_cast<std::uint64_t>(sel.NbSel);
  const std::uint32_t depart = hasard.etat;
  const auto bit = [&](std::size_t k) {
    const std::uint32_t etat = kSauts.a[k] * depart + kSauts.c[k];
    return std::uint64_t{1} << sel.n[(etat * taille) >> 32];
  };
  // At least numeros - rempli numbers are drawn, whatever they are.
  auto pas = static_cast<std::size_t>(numeros - rempli);
  for (std::size_t k = 1; k <= pas; ++k) {
    const std::uint64_t b = bit(k);
    rempli += (pris & b) == 0;
    pris |= b;
  }
  // Then one at a time while a number came twice.
  hasard.etat = kSauts.a[pas] * depart + kSauts.c[pas];
  while (rempli < numeros) {
    const std::uint64_t b = std::uint64_t{1} << sel.n[hasard.Tire(static_cast<std::uint32_t>(taille))];
    rempli += (pris & b) == 0;
    pris |= b;
  }
  return pris;
}

void CompleteSansControle(Grille& g, int rempli, const Sel& sel, Hasard& hasard, int numeros) {
  std::uint64_t pris = 0;
  for (int i = 0; i < rempli; ++i) pris |= std::uint64_t{1} << g[static_cast<std::size_t>(i)];
  g = GrilleDuMasque(TireMasque(pris, rempli, sel, hasard, numeros));
}

SuiteTirages::SuiteTirages(const Sel& sel, std::uint32_t etat) : taille_(static_cast<std::uint64_t>(sel.NbSel)) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(sel.NbSel); ++i) bits_[i] = std::uint64_t{1} << sel.n[i];
  depart_ = etat;
  Remplit();
}

// Compiled a second time for processors with 256-bit vector instructions (eight draws at once).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
void SuiteTirages::Remplit() {
  depart_ = Etat();
  pos_ = 0;
  // The places in the selection side by side (vector instructions), then their numbers.
  std::array<std::uint32_t, kBloc + 1> places;
  const auto taille = static_cast<std::uint32_t>(taille_);
  for (std::size_t t = 1; t <= kBloc; ++t) {
    const std::uint32_t etat = kSauts.a[t] * depart_ + kSauts.c[t];
    places[t] = static_cast<std::uint32_t>((static_cast<std::uint64_t>(etat) * taille) >> 32);
  }
  for (std::size_t t = 1; t <= kBloc; ++t) tires_[t] = bits_[places[t]];
}

std::uint32_t SuiteTirages::Etat() const {
  return kSauts.a[pos_] * depart_ + kSauts.c[pos_];
}

int NombresDisponibles(const Sel& sel, const std::array<int, 3>& favoris) {
  std::uint64_t m = 0;
  for (int f : favoris)
    if (f >= 1 && f <= 49) m |= std::uint64_t{1} << f;
  for (int i = 0; i < sel.NbSel; ++i) m |= std::uint64_t{1} << sel.n[static_cast<std::size_t>(i)];
  return __builtin_popcountll(m);
}

void DonneChances(TableJeu& jeu, int grilles, int fixe, Hasard& hasard) {
  grilles = std::clamp(grilles, 0, static_cast<int>(jeu.size()));
  const auto n = static_cast<std::size_t>(grilles);
  if (fixe != 0) {
    for (std::size_t i = 0; i < n; ++i) jeu[i].chance = static_cast<std::uint8_t>(fixe);
    return;
  }
  // Each number once in every ten grids, the ten in an order drawn first (so that the numbers
  // left over by a count that is not a multiple of ten are drawn too), then the whole list shuffled.
  std::array<std::uint8_t, 10> ordre{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (std::size_t i = ordre.size(); i > 1; --i)
    std::swap(ordre[i - 1], ordre[hasard.Tire(static_cast<std::uint32_t>(i))]);
  std::vector<std::uint8_t> chances(n);
  for (std::size_t i = 0; i < n; ++i) chances[i] = ordre[i % ordre.size()];
  for (std::size_t i = n; i > 1; --i) std::swap(chances[i - 1], chances[hasard.Tire(static_cast<std::uint32_t>(i))]);
  for (std::size_t i = 0; i < n; ++i) jeu[i].chance = chances[i];
}

}  // namespace ryx::games

#include "core/games/SurHistorique.hpp"

#include <algorithm>
#include <bit>

#include "core/Argent.hpp"
#include "core/games/Popcnt.hpp"
#include "core/games/Rangs.hpp"

namespace ryx::games {

namespace {

// The combination of (right numbers, N° Chance held), -1 for none: index bons × 2 + chance.
constexpr std::array<int, 12> kCombinaison{-1, 8, -1, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// Under 5/49 a grid or a draw as one mask: its numbers as bits 1..49 and its N° Chance c as bit
// 50 + c, so that the "and" of a grid and a draw holds both what they share.
constexpr int kBitChance = 50;
constexpr std::uint64_t kBitsNumeros = (std::uint64_t{1} << kBitChance) - 2;
std::uint64_t Masque549(const std::uint8_t* n, int chance) {
  std::uint64_t m = 0;
  for (std::size_t i = 0; i < 5; ++i) m |= std::uint64_t{n[i] != 0} << (n[i] & 63);
  if (chance >= 1 && chance <= 10) m |= std::uint64_t{1} << (kBitChance + chance);
  return m;
}

}  // namespace

std::vector<std::string> LignesArgent(const Historique& h) {
  std::vector<std::string> l{"Mises : " + MontantEuros(h.misesCentimes), "Gains : " + MontantEuros(h.gainsCentimes),
                             "Bilan : " + MontantEuros(h.gainsCentimes - h.misesCentimes)};
  if (h.misesCentimes > 0) {
    // To the nearest euro, a half up: an exact half needs an even stake, whose half is exact.
    const long long euros = (h.gainsCentimes * 100 + h.misesCentimes / 2) / h.misesCentimes;
    l.push_back("Pour 100\u00a0€ joués : " +
                Milliers(static_cast<int>(std::clamp(euros, -2000000000LL, 2000000000LL)), kEspaceInsecable) +
                "\u00a0€ gagnés");
  }
  if (h.sansMontant > 0)
    l.push_back(std::to_string(h.sansMontant) + (h.sansMontant > 1
                                                     ? " rangs payés sans montant connu (non comptés dans les gains)"
                                                     : " rang payé sans montant connu (non compté dans les gains)"));
  return l;
}

std::span<const char* const> LignesHistorique(Formule f) {
  switch (f) {
    case Formule::Loto649:
      return kRangs;
    case Formule::Loto549:
      return kCombinaisons549;
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      break;
  }
  return {};
}

namespace {

RYX_CLONES Historique SurHistorique549(const TableJeu& jeu, const Tirages& table,
                                       const std::vector<draws::Rapports>* rapports, const Regles& regles) {
  Historique h;
  const int grilles = NombreGrilles(jeu);
  std::vector<std::uint64_t> masques(static_cast<std::size_t>(grilles));
  for (int j = 0; j < grilles; ++j) {
    const TGrilleJeu& g = jeu[static_cast<std::size_t>(j)];
    masques[static_cast<std::size_t>(j)] = Masque549(g.n.data(), g.chance);
  }
  h.tirages = NombreTirages(table);
  const std::size_t n = masques.size();
  for (int i = 0; i < h.tirages; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    const std::uint64_t tirage = Masque549(t.n.data(), t.n[kPlaceChance]);
    const auto indice = [tirage](std::uint64_t g) {
      const std::uint64_t commun = g & tirage;
      return static_cast<std::size_t>(std::popcount(commun & kBitsNumeros) * 2 + ((commun >> kBitChance) != 0));
    };
    // The draw's pairs counted by (right numbers × 2 + chance held), without a branch, in four
    // sets of counters so that consecutive grids never wait on the same counter.
    std::array<std::array<int, 12>, 4> paires{};
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4)
      for (std::size_t k = 0; k < 4; ++k) ++paires[k][indice(masques[j + k])];
    for (; j < n; ++j) ++paires[0][indice(masques[j])];

    h.misesCentimes += static_cast<long long>(n) * PrixGrille(t.date, regles);
    const draws::Rapports* table549 = rapports ? &(*rapports)[static_cast<std::size_t>(i)] : nullptr;
    for (std::size_t x = 0; x < 12; ++x) {
      const long long fois = paires[0][x] + paires[1][x] + paires[2][x] + paires[3][x];
      const int c = kCombinaison[x];
      if (fois == 0 || c < 0) continue;
      h.comptes[static_cast<std::size_t>(c)] += fois;
      for (int rang : RangsPayes(c, t.date)) {
        if (rang == 0) continue;
        const std::int64_t montant = MontantRang(table549, rang);
        if (montant > 0)
          h.gainsCentimes += fois * montant;
        else
          h.sansMontant += fois;
      }
    }
  }
  return h;
}

// A 6/49 draw as masks, and the rank it gives a grid.
struct Tirage649 {
  std::uint64_t numeros = 0, complementaire = 0;
  explicit Tirage649(const TTirage& t) {
    // The draw's numbers counted once each, as the window's comparison does for a valid draw.
    for (std::size_t p = 0; p < 6; ++p) numeros |= std::uint64_t{1} << (t.n[p] & 63);
    complementaire = std::uint64_t{1} << (t.n[6] & 63);
  }
  /// Counts the grid `g` in its rank, when it has one.
  void Compte(std::uint64_t g, Historique& h) const {
    const int bons = std::popcount(g & numeros);
    if (bons < 3) return;
    if (bons == 6)
      ++h.comptes[0];
    else if (bons == 5)
      ++h.comptes[(g & complementaire) ? 1 : 2];
    else
      ++h.comptes[bons == 4 ? 3 : 4];
  }
};

RYX_CLONES Historique SurHistoriqueDirect649(const TableJeu& jeu, const Tirages& table) {
  Historique h;
  const int grilles = NombreGrilles(jeu);
  std::vector<std::uint64_t> masques(static_cast<std::size_t>(grilles));
  for (int j = 0; j < grilles; ++j) masques[static_cast<std::size_t>(j)] = Masque(jeu[static_cast<std::size_t>(j)]);
  h.tirages = NombreTirages(table);
  for (int i = 0; i < h.tirages; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    const Tirage649 tirage(t);
    for (std::uint64_t g : masques) {
      tirage.Compte(g, h);
    }
  }
  return h;
}

// The rank of a triple x < y < z of 1 .. 49 among all triples: C(z - 1, 3) + C(y - 1, 2) + x - 1.
constexpr int kTriples = 18424;
constexpr int RangTriple(int x, int y, int z) {
  return (z - 1) * (z - 2) * (z - 3) / 6 + (y - 1) * (y - 2) / 2 + (x - 1);
}

// The numbers 1 .. 49 of a mask, in ascending order; how many.
int NumerosDuMasque(std::uint64_t m, std::array<int, 49>& n) {
  int k = 0;
  for (m &= kBitsNumeros; m; m &= m - 1) n[static_cast<std::size_t>(k++)] = std::countr_zero(m);
  return k;
}

template <class Fait>
void ChaqueTriple(std::uint64_t masque, Fait fait) {
  std::array<int, 49> n{};
  const int k = NumerosDuMasque(masque, n);
  for (int a = 0; a < k; ++a)
    for (int b = a + 1; b < k; ++b)
      for (int c = b + 1; c < k; ++c)
        fait(
            RangTriple(n[static_cast<std::size_t>(a)], n[static_cast<std::size_t>(b)], n[static_cast<std::size_t>(c)]));
}

// A 6/49 grid wins only with three right numbers: the grids are indexed by the triples they hold,
// and each draw visits only the grids of its own twenty triples (once each), not all of them.
RYX_CLONES Historique SurHistorique649(const TableJeu& jeu, const Tirages& table) {
  Historique h;
  const int grilles = NombreGrilles(jeu);
  std::vector<std::uint64_t> masques(static_cast<std::size_t>(grilles));
  for (int j = 0; j < grilles; ++j) masques[static_cast<std::size_t>(j)] = Masque(jeu[static_cast<std::size_t>(j)]);
  // The grids of each triple, one after the other: where each triple's list starts, then the lists.
  std::vector<int> debut(kTriples + 1, 0);
  for (std::uint64_t m : masques) ChaqueTriple(m, [&](int t) { ++debut[static_cast<std::size_t>(t) + 1]; });
  for (int t = 0; t < kTriples; ++t) debut[static_cast<std::size_t>(t) + 1] += debut[static_cast<std::size_t>(t)];
  std::vector<int> liste(static_cast<std::size_t>(debut[kTriples])), place(debut.begin(), debut.end() - 1);
  for (int j = 0; j < grilles; ++j)
    ChaqueTriple(masques[static_cast<std::size_t>(j)],
                 [&](int t) { liste[static_cast<std::size_t>(place[static_cast<std::size_t>(t)]++)] = j; });

  std::vector<int> vue(static_cast<std::size_t>(grilles), -1);  // the last draw that visited each grid
  h.tirages = NombreTirages(table);
  for (int i = 0; i < h.tirages; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    const Tirage649 tirage(t);
    ChaqueTriple(tirage.numeros, [&](int triple) {
      for (int e = debut[static_cast<std::size_t>(triple)]; e < debut[static_cast<std::size_t>(triple) + 1]; ++e) {
        const int j = liste[static_cast<std::size_t>(e)];
        if (vue[static_cast<std::size_t>(j)] == i) continue;
        vue[static_cast<std::size_t>(j)] = i;
        tirage.Compte(masques[static_cast<std::size_t>(j)], h);
      }
    });
  }
  return h;
}

}  // namespace

Historique SurHistorique(const TableJeu& jeu, const Tirages& table, Formule f,
                         const std::vector<draws::Rapports>* rapports) {
  switch (f) {
    case Formule::Loto649:
      return SurHistorique649(jeu, table);
    case Formule::Loto549:
      return SurHistorique549(jeu, table, rapports, ReglesDe(f));
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      break;  // no grids of these games yet
  }
  Historique h;
  h.tirages = NombreTirages(table);
  return h;
}

Historique SurHistoriqueDirect(const TableJeu& jeu, const Tirages& table) {
  return SurHistoriqueDirect649(jeu, table);
}

}  // namespace ryx::games

#include "core/games/Gagnants.hpp"

#include <algorithm>
#include <bit>

#include "core/games/Popcnt.hpp"

namespace ryx::games {

namespace {

// The rank of each combination of kCombinaisons549, before and from 06/03/2017; before it the
// N° Chance also paid rank 6 on top of the numbers' rank ("4+C": 3 and 6).
constexpr std::array<std::array<int, 2>, 9> kRangsAvant2017{
    {{1, 0}, {2, 0}, {3, 6}, {3, 0}, {4, 6}, {4, 0}, {5, 6}, {5, 0}, {6, 0}}};
constexpr std::array<std::array<int, 2>, 9> kRangsDepuis2017{
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}};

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

int Combinaison549(int bons, bool chance) {
  if (bons < 0 || bons > 5) return -1;
  return kCombinaison[static_cast<std::size_t>(bons * 2 + (chance ? 1 : 0))];
}

std::array<int, 2> RangsPayes(int combinaison, std::int32_t date) {
  if (combinaison < 0 || combinaison > 8) return {};
  return (date < kRangs2017 ? kRangsAvant2017 : kRangsDepuis2017)[static_cast<std::size_t>(combinaison)];
}

int PrixGrille(std::int32_t date, const Regles& r) {
  return date < r.prixDepuis ? r.prixAvant : r.prix;
}

std::string TexteCentimes(long long centimes) {
  const unsigned long long a =
      centimes < 0 ? 0ull - static_cast<unsigned long long>(centimes) : static_cast<unsigned long long>(centimes);
  const unsigned long long c = a % 100;
  return (centimes < 0 ? "-" : "") + std::to_string(a / 100) + (c < 10 ? ",0" : ",") + std::to_string(c);
}

std::string MontantEuros(long long centimes) {
  const unsigned long long a =
      centimes < 0 ? 0ull - static_cast<unsigned long long>(centimes) : static_cast<unsigned long long>(centimes);
  const auto euros = static_cast<int>(std::min<unsigned long long>(a / 100, 2000000000ull));
  const std::string t = TexteCentimes(centimes);
  return (centimes < 0 ? "-" : "") + Milliers(euros, kEspaceInsecable) + t.substr(t.find(',')) + "\u00a0€";
}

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

std::int64_t MontantRang(const draws::Rapports* rapports, int rang) {
  if (!rapports || rang < 1 || rang > rapports->rangs || rang > draws::Rapports::kRangsMax) return -1;
  const std::int64_t montant = rapports->rang[static_cast<std::size_t>(rang - 1)].centimes;
  return montant > 0 ? montant : -1;
}

std::string TexteRangs(const std::array<int, 2>& rangs) {
  if (rangs[0] == 0) return {};
  return std::to_string(rangs[0]) + (rangs[1] ? "+" + std::to_string(rangs[1]) : std::string());
}

std::string LigneGagnante::Rang() const {
  if (combinaison >= 0) return kCombinaisons549[combinaison];
  return plusComplementaire ? "5+c" : std::to_string(bons);
}

EnteteGagnants Entete(const TTirage& tirage, Formule f, const draws::Rapports* rapports) {
  EnteteGagnants e;
  e.formule = f;
  e.date = tirage.date;
  if (rapports && ReglesDe(f).tableDesGains) e.rapports = *rapports;
  const auto numeros = static_cast<std::size_t>(ReglesDe(f).numeros);
  for (std::size_t i = 0; i < numeros; ++i) e.numeros[i] = tirage.n[i];
  std::sort(e.numeros.begin(), e.numeros.begin() + static_cast<std::ptrdiff_t>(numeros));
  (f == Formule::Loto549 ? e.chance : e.complementaire) = tirage.n[6];
  return e;
}

std::vector<LigneGagnante> Gagnants(const TableJeu& jeu, const TTirage& tirage, Formule f) {
  const EnteteGagnants e = Entete(tirage, f);
  const auto numeros = static_cast<std::size_t>(ReglesDe(f).numeros);
  std::vector<LigneGagnante> lignes;
  const int n = NombreGrilles(jeu);
  for (int j = 0; j < n; ++j) {
    const TGrilleJeu& g = jeu[static_cast<std::size_t>(j)];
    LigneGagnante l;
    l.grille = j;
    for (std::size_t p = 0; p < numeros; ++p)
      for (std::size_t i = 0; i < numeros; ++i)
        if (e.numeros[p] == g.n[i]) {
          ++l.bons;
          l.numeros[p] = e.numeros[p];
        }
    if (f == Formule::Loto549) {
      if (g.chance == e.chance) l.chance = e.chance;
      l.combinaison = Combinaison549(l.bons, l.chance != 0);
      l.rangs = RangsPayes(l.combinaison, e.date);
      if (l.combinaison >= 0) lignes.push_back(l);
      continue;
    }
    if (l.bons == 5 && std::find(g.n.begin(), g.n.end(), e.complementaire) != g.n.end()) {
      l.plusComplementaire = true;
      l.complementaire = e.complementaire;
    }
    if (l.bons >= 3) lignes.push_back(l);
  }
  return lignes;
}

long long GainCentimes(const EnteteGagnants& entete, const LigneGagnante& l) {
  long long total = 0;
  for (int rang : l.rangs) {
    if (rang == 0) continue;
    const std::int64_t montant = MontantRang(&entete.rapports, rang);
    if (montant < 0) return -1;
    total += montant;
  }
  return total;
}

std::string BilanTirage(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes) {
  const std::string tirage = "Tirage du " + DateTexte(entete.date);
  if (!ReglesDe(entete.formule).tableDesGains) return tirage + ".";
  long long total = 0, inconnus = 0;
  for (const LigneGagnante& l : lignes)
    for (int rang : l.rangs) {
      if (rang == 0) continue;
      const std::int64_t montant = MontantRang(&entete.rapports, rang);
      if (montant < 0)
        ++inconnus;
      else
        total += montant;
    }
  std::string t = tirage + " : le jeu a gagné " + MontantEuros(total);
  if (inconnus > 0)
    t += ", et " + std::to_string(inconnus) +
         (inconnus > 1 ? " rangs payés sans montant connu" : " rang payé sans montant connu");
  return t + ".";
}

int ColonnesGagnants(Formule f) {
  return ReglesDe(f).tableDesGains ? kColonnesGagnants + 1 : kColonnesGagnants;
}

int ColonnesTirages(Formule f) {
  return f == Formule::Loto549 ? 8 : 9;
}

std::string CelluleTirages(const Tirages& table, int ligne, int colonne, Formule f) {
  static const char* const entetes[] = {"", "Date", "N1", "N2", "N3", "N4", "N5", "N6", "Co"};
  static const char* const entetes549[] = {"", "Date", "N1", "N2", "N3", "N4", "N5", "Chance"};
  if (colonne < 0 || colonne >= ColonnesTirages(f)) return {};
  if (ligne == 0) return (f == Formule::Loto549 ? entetes549 : entetes)[colonne];
  if (ligne < 1 || ligne > static_cast<int>(table.size())) return {};
  const TTirage& t = table[static_cast<std::size_t>(ligne - 1)];
  if (t.vide()) return {};
  if (colonne == 0) return std::to_string(ligne);
  if (colonne == 1) return DateTexte(t.date);
  if (f == Formule::Loto549 && colonne == 7) return std::to_string(t.n[kPlaceChance]);
  return std::to_string(t.n[static_cast<std::size_t>(colonne - 2)]);
}

std::string CelluleGagnants(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes, int ligne,
                            int colonne) {
  if (colonne < 0 || colonne >= ColonnesGagnants(entete.formule)) return {};
  // Under 5/49 the rank paid takes column 2 and the numbers follow it; column 8 holds the
  // complementary number (6/49) or the N° Chance (5/49), and column 9 (5/49) what the grid won.
  const bool f549 = entete.formule == Formule::Loto549;
  if (colonne == kColonnesGagnants) {
    if (ligne == 0) return "Gain";
    if (ligne < 1 || ligne > static_cast<int>(lignes.size())) return {};
    const long long gain = GainCentimes(entete, lignes[static_cast<std::size_t>(ligne - 1)]);
    return gain < 0 ? "inconnu" : MontantEuros(gain);
  }
  const int premier = f549 ? 3 : 2;
  const auto nombre = [](int n) { return n ? std::to_string(n) : std::string(); };
  if (ligne == 0) {
    if (colonne == 0) return {};
    if (colonne == 1) return "Bons num";
    if (f549 && colonne == 2) return "Rang";
    if (colonne == 8) return std::to_string(f549 ? entete.chance : entete.complementaire);
    return std::to_string(entete.numeros[static_cast<std::size_t>(colonne - premier)]);
  }
  if (ligne < 1 || ligne > static_cast<int>(lignes.size())) return {};
  const LigneGagnante& l = lignes[static_cast<std::size_t>(ligne - 1)];
  if (colonne == 0) return std::to_string(l.grille + 1);
  if (colonne == 1) return l.Rang();
  if (f549 && colonne == 2) return TexteRangs(l.rangs);
  if (colonne == 8) return nombre(f549 ? l.chance : l.plusComplementaire ? l.complementaire : 0);
  return nombre(l.numeros[static_cast<std::size_t>(colonne - premier)]);
}

std::span<const char* const> LignesHistorique(Formule f) {
  if (f == Formule::Loto549) return kCombinaisons549;
  return kRangs;
}

namespace {

RYX_CLONES Historique SurHistorique549(const TableJeu& jeu, const Tirages& table,
                                       const std::vector<draws::Rapports>* rapports) {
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

    h.misesCentimes += static_cast<long long>(n) * PrixGrille(t.date, ReglesDe(Formule::Loto549));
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
  return f == Formule::Loto549 ? SurHistorique549(jeu, table, rapports) : SurHistorique649(jeu, table);
}

Historique SurHistoriqueDirect(const TableJeu& jeu, const Tirages& table) {
  return SurHistoriqueDirect649(jeu, table);
}

}  // namespace ryx::games

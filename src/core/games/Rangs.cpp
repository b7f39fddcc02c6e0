/*
 * Maps 5/49 results to combinations and ranks, chooses a grid's price by date, and looks up prize
 * amounts. A result goes from Combinaison549 (right numbers and Chance) to RangsPayes (the ranks
 * for that combination at a date) to MontantRang (the amount in a draw's prize table).
 */
#include "core/games/Rangs.hpp"

namespace ryx::games {

namespace {

// The rank of each combination of kCombinaisons549, before and from 06/03/2017; before it the
// N° Chance also paid rank 6 on top of the numbers' rank ("4+C": 3 and 6).
constexpr std::array<std::array<int, 2>, 9> kRangsAvant2017{
    {{1, 0}, {2, 0}, {3, 6}, {3, 0}, {4, 6}, {4, 0}, {5, 6}, {5, 0}, {6, 0}}};
// From 2017 each combination pays its own rank 1 to 9, with no second rank.
constexpr std::array<std::array<int, 2>, 9> kRangsDepuis2017{
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}};

// The combination of (right numbers, N° Chance held), -1 for none: index bons × 2 + chance.
constexpr std::array<int, 12> kCombinaison{-1, 8, -1, 8, 7, 6, 5, 4, 3, 2, 1, 0};

}  // namespace

int Combinaison549(int bons, bool chance) {
  // A count outside 0..5 has no combination.
  if (bons < 0 || bons > 5) return -1;
  // For example, 4 right with the Chance gives index 9, which is combination 2; before 2017 that
  // pays {3, 6}. 0 or 1 right pays only with the Chance, as combination 8.
  return kCombinaison[static_cast<std::size_t>(bons * 2 + (chance ? 1 : 0))];
}

std::array<int, 2> RangsPayes(int combinaison, std::int32_t date) {
  // An unknown combination gives {0, 0}, which TexteRangs shows as "".
  if (combinaison < 0 || combinaison > 8) return {};
  return (date < kRangs2017 ? kRangsAvant2017 : kRangsDepuis2017)[static_cast<std::size_t>(combinaison)];
}

int PrixGrille(std::int32_t date, const Regles& r) {
  return date < r.prixDepuis ? r.prixAvant : r.prix;
}

std::int64_t MontantRang(const draws::Rapports* rapports, int rang) {
  // -1 means unknown: no table, or a rank outside both the table's count and kRangsMax.
  if (!rapports || rang < 1 || rang > rapports->rangs || rang > draws::Rapports::kRangsMax) return -1;
  const std::int64_t montant = rapports->rang[static_cast<std::size_t>(rang - 1)].centimes;
  // An amount of zero or less is also treated as unknown.
  return montant > 0 ? montant : -1;
}

std::string TexteRangs(const std::array<int, 2>& rangs) {
  if (rangs[0] == 0) return {};
  // "3+6" when a second rank is paid, else "4".
  return std::to_string(rangs[0]) + (rangs[1] ? "+" + std::to_string(rangs[1]) : std::string());
}

int RangDuJeu(const Regles& r, std::int32_t date, int numeros, int second) {
  const std::span<const Combinaison> rangs = EreDu(r, date).rangs;
  // The first of the era's combinations that matches gives the 1-based rank; kSecondQuelconque
  // accepts any second result, and 0 means no rank.
  for (std::size_t i = 0; i < rangs.size(); ++i)
    if (rangs[i].numeros == numeros && (rangs[i].second == kSecondQuelconque || rangs[i].second == second))
      return static_cast<int>(i) + 1;
  return 0;
}

std::string CombinaisonDuRang(const Regles& r, std::int32_t date, int rang) {
  const std::span<const Combinaison> rangs = EreDu(r, date).rangs;
  if (rang < 1 || rang > static_cast<int>(rangs.size())) return {};
  const Combinaison& c = rangs[static_cast<std::size_t>(rang - 1)];
  return std::to_string(c.numeros) + (c.second > 0 ? "+" + std::to_string(c.second) : std::string());
}

std::int64_t ValeurRang(const Regles& r, int rang, std::int64_t montant) {
  // A rank outside the annuity list, or a negative amount, is returned unchanged; otherwise the
  // amount is multiplied by that rank's months.
  if (rang < 1 || rang > static_cast<int>(r.moisDeRente.size()) || montant < 0) return montant;
  return montant * r.moisDeRente[static_cast<std::size_t>(rang - 1)];
}

}  // namespace ryx::games

/*
 * Compares a game with a draw. Entete takes the draw's sorted numbers with its complementary
 * number or N° Chance; Gagnants counts each grid's right numbers against it and keeps winners, by
 * count under 6/49 and by Combinaison549 and the ranks paid at the draw's date under 5/49.
 * GainCentimes and BilanTirage add up the prize table's amounts for those ranks.
 */
#include "core/games/Gagnants.hpp"

#include <algorithm>

#include "core/Argent.hpp"

namespace ryx::games {

std::string LigneGagnante::Combinaison() const {
  // combinaison549 is set only under 5/49, so 6/49 rows fall through to the count or "5+c".
  if (combinaison549 >= 0) return kCombinaisons549[combinaison549];
  return plusComplementaire ? "5+c" : std::to_string(bons);
}

EnteteGagnants Entete(const TTirage& tirage, Formule f, const draws::Rapports* rapports) {
  EnteteGagnants e;
  e.formule = f;
  e.date = tirage.date;
  // The prize table is copied only for formulas that have one and when a table is given; Gagnants
  // passes none.
  if (rapports && ReglesDe(f).tableDesGains) e.rapports = *rapports;
  const auto numeros = static_cast<std::size_t>(ReglesDe(f).numeros);
  for (std::size_t i = 0; i < numeros; ++i) e.numeros[i] = tirage.n[i];
  // Sorting only the first numeros places leaves place 5 at 0 under 5/49.
  std::sort(e.numeros.begin(), e.numeros.begin() + static_cast<std::ptrdiff_t>(numeros));
  switch (f) {
    case Formule::Loto649:
      e.complementaire = tirage.n[6];
      break;
    case Formule::Loto549:
      e.chance = tirage.n[kPlaceChance];
      break;
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      break;  // their second pool counts once their grids are built
  }
  return e;
}

std::vector<LigneGagnante> Gagnants(const TableJeu& jeu, const TTirage& tirage, Formule f) {
  switch (f) {
    case Formule::Loto649:
    case Formule::Loto549:
      break;
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return {};
  }
  const bool chance = ReglesDe(f).chanceMax > 0;
  const EnteteGagnants e = Entete(tirage, f, nullptr);
  const auto numeros = static_cast<std::size_t>(ReglesDe(f).numeros);
  std::vector<LigneGagnante> lignes;
  const int n = NombreGrilles(jeu);
  for (int j = 0; j < n; ++j) {
    const TGrilleJeu& g = jeu[static_cast<std::size_t>(j)];
    LigneGagnante l;
    l.grille = j;
    // Example: draw 3 8 15 22 30 41 against a grid holding 8 and 41 gives bons 2 and numeros 0 8 0
    // 0 0 41.
    for (std::size_t p = 0; p < numeros; ++p)
      for (std::size_t i = 0; i < numeros; ++i)
        if (e.numeros[p] == g.n[i]) {
          ++l.bons;
          l.numeros[p] = e.numeros[p];
        }
    if (chance) {
      if (g.chance == e.chance) l.chance = e.chance;
      l.combinaison549 = Combinaison549(l.bons, l.chance != 0);
      l.rangs = RangsPayes(l.combinaison549, e.date);
      if (l.combinaison549 >= 0) lignes.push_back(l);
      continue;
    }
    // The complementary number is looked for in all six places of the grid.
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
    // A rank of 0 marks an unused place.
    if (rang == 0) continue;
    const std::int64_t montant = MontantRang(&entete.rapports, rang);
    // One unknown amount makes the whole gain -1 rather than a partial sum.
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
      // Unlike GainCentimes, the summary counts ranks without an amount and still adds up the
      // known ones.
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

}  // namespace ryx::games

/*
 * Prices a game from the grid price at its first grid's date. A price of 0 is treated as unknown,
 * so no cost text or stake is produced.
 */
#include "core/games/Mise.hpp"

#include "core/Argent.hpp"
#include "core/draws/TTirage.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/SurHistorique.hpp"

namespace ryx::games {

std::string Mise::Description() const {
  return "Mise Loto du " + DateTexte(date);
}

std::optional<int> PrixGrilleDe(Formule f, std::int32_t date) {
  const int prix = PrixGrille(date, ReglesDe(f));
  // 0 is the rules' mark for an unknown price.
  if (prix == 0) return std::nullopt;
  return prix;
}

std::string TexteCout(int grilles, Formule f, std::int32_t date) {
  // 0 and 1 take the singular; thousands are separated by a non-breaking space.
  std::string t = Milliers(grilles, kEspaceInsecable) + (grilles > 1 ? " grilles" : " grille");
  if (const std::optional<int> prix = PrixGrilleDe(f, date))
    t += ", " + MontantEuros(static_cast<long long>(grilles) * *prix);
  return t;
}

std::optional<Mise> MiseDuJeu(const TableJeu& jeu, Formule f) {
  const int grilles = NombreGrilles(jeu);
  if (grilles == 0) return std::nullopt;
  const std::optional<int> prix = PrixGrilleDe(f, jeu[0].date);
  if (!prix) return std::nullopt;
  Mise m;
  m.date = jeu[0].date;
  m.grilles = grilles;
  m.prix = *prix;
  // Computed in long long so that many grids times a price in cents stays exact.
  m.centimes = static_cast<long long>(grilles) * m.prix;
  return m;
}

}  // namespace ryx::games

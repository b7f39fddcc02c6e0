/*
 * Holds the game editor's list rules without any window. Remplit loads a game table through Init,
 * slot i going to row i + 1 so that row 0 stays the header; the player then picks rows
 * (Selectionne), starts an addition (Ajouter) and writes rows with Valider; Relit copies the rows
 * back through Result, stopping at the first row without a grid. The adding mode set by Ajouter is
 * cleared by Init, Result and Relit. The formula's rules come from ReglesDe(formule_), so
 * ChoisitFormule must come before filling and validating.
 */
#include "core/games/EditeurJeux.hpp"

#include <algorithm>

#include "core/draws/TTirage.hpp"

namespace ryx::games {

EditeurJeux::EditeurJeux() = default;

void EditeurJeux::Raz() {
  Vide();
}

std::int32_t EditeurJeux::Init(int index, const TGrilleJeu& g) {
  // An empty slot (N1 of 0) or an index whose row would lie past the last row shows nothing and
  // returns 0, a date that Remplit skips.
  if (g.n[0] == 0 || index < 0 || index + 1 >= kLignes) return 0;
  Ligne& l = lignes_[static_cast<std::size_t>(index + 1)];
  l.numero = true;
  l.n = g.n;
  l.chance = g.chance;
  l.reserve = g.reserve;
  modeAjout_ = false;
  return g.date;
}

void EditeurJeux::Result(int index, TGrilleJeu& slot, std::int32_t date) {
  modeAjout_ = false;
  slot.date = date;
  slot.n[0] = 0;
  const Ligne& l = lignes_[static_cast<std::size_t>(index + 1)];
  if (!l.grille()) return;
  slot.n = l.n;
  slot.chance = l.chance;
  slot.reserve = l.reserve;
}

std::int32_t EditeurJeux::Remplit(const TableJeu& jeu) {
  Raz();
  std::int32_t date = 0;
  // The loop ends at the first empty slot, and the date kept is that of the last grid with a
  // non-zero date.
  for (std::size_t i = 0; i < jeu.size() && !jeu[i].vide(); ++i)
    if (const std::int32_t d = Init(static_cast<int>(i), jeu[i]); d != 0) date = d;
  return date;
}

void EditeurJeux::Relit(TableJeu& jeu, std::int32_t date) {
  for (int j = 0; j < static_cast<int>(jeu.size()); ++j) {
    TGrilleJeu& slot = jeu[static_cast<std::size_t>(j)];
    // The first row without a grid ends the game: its slot is cleared (N1 of 0 marks it free), and
    // the slots after it are left as they were.
    if (!ligne(j + 1).grille()) {
      slot.date = 0;
      slot.n = {};
      slot.chance = 0;
      break;
    }
    Result(j, slot, date);
  }
  modeAjout_ = false;
}

std::string EditeurJeux::Cellule(int r, int colonne) const {
  static const char* const entetes[] = {"", "N1", "N2", "N3", "N4", "N5", "N6"};
  const bool chance = ReglesDe(formule_).chanceMax > 0;
  // Under 5/49 (chanceMax > 0) the header of column 6 reads "Chance" instead of "N6".
  if (r == 0) return chance && colonne == 6 ? "Chance" : entetes[colonne];
  const Ligne& l = ligne(r);
  if (colonne == 0) return l.numero ? std::to_string(r) : std::string();
  if (!l.grille()) return {};
  if (chance && colonne == 6) return std::to_string(l.chance);
  return std::to_string(l.n[static_cast<std::size_t>(colonne - 1)]);
}

bool EditeurJeux::Selectionne(int r, Grille& champs) {
  const Ligne* l = Choisit(r);
  if (!l) return false;
  for (std::size_t i = 0; i < 6; ++i) champs[i] = l->n[i];
  // Under 5/49 the sixth field gets the N° Chance in place of n[5], which is 0 for a five-number
  // grid.
  if (ReglesDe(formule_).chanceMax > 0) champs[5] = l->chance;
  return true;
}

void EditeurJeux::Ajouter(Grille& champs) {
  modeAjout_ = true;
  champs.fill(1);
}

EditeurJeux::Validation EditeurJeux::Valider(const Grille& champs) {
  const Regles& regles = ReglesDe(formule_);
  const auto numeros = static_cast<std::ptrdiff_t>(regles.numeros);
  // Only the first regles.numeros fields are checked here; under 5/49 field 5 holds the N° Chance,
  // which is checked further down.
  if (std::any_of(champs.begin(), champs.begin() + numeros, [&regles](int n) { return !NumeroValide(n, regles); }))
    return Validation::NumeroHorsBornes;
  // Example: fields 12 3 40 3 7 20 sort to 3 3 7 12 20 40, and adjacent_find stops on the two 3s,
  // giving Identiques. Under 5/49 only places 0 to 4 are sorted, so the N° Chance stays in place
  // 5.
  Grille a = champs;
  // Two sorts of fixed length: the compiler sees that neither goes past the grid.
  if (numeros == 6)
    std::sort(a.begin(), a.end());
  else
    std::sort(a.begin(), a.begin() + 5);
  if (std::adjacent_find(a.begin(), a.begin() + numeros) != a.begin() + numeros) return Validation::Identiques;
  const int chance = ReglesDe(formule_).chanceMax > 0 ? champs[5] : 0;
  if (ReglesDe(formule_).chanceMax > 0 && (chance < 1 || chance > regles.chanceMax))
    return Validation::ChanceHorsBornes;
  // A null target row means there is no row left to write.
  Ligne* l = Cible();
  if (!l) return Validation::Pleine;
  // A row that held no grid gets its reserved bytes cleared, while a grid being rewritten keeps
  // those read from its file.
  if (!l->grille()) l->reserve = {};  // a new grid
  // Clearing first leaves place 5 at 0 for a five-number grid.
  l->n = {};
  for (std::size_t i = 0; i < static_cast<std::size_t>(numeros); ++i) l->n[i] = static_cast<std::uint8_t>(a[i]);
  l->chance = static_cast<std::uint8_t>(chance);
  return Validation::Ecrite;
}

}  // namespace ryx::games

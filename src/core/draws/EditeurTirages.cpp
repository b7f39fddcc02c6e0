/*
 * Keeps the draws editor's grid rows in step with the draw table and the entry fields. `Remplit`
 * loads the table into rows 1 and up, and `Relit` writes them back. `Selectionne` and `Ajouter`
 * fill the fields and choose between changing the selected row and adding. `Valider` checks the
 * fields by the chosen formula and writes the draw into the row that `Cible` gives. The formula
 * set by `ChoisitFormule` must be in place before cells are shown or fields validated, since every
 * rule and title is taken from it.
 */
#include "core/draws/EditeurTirages.hpp"

#include <algorithm>
#include <vector>

#include "core/draws/Champ.hpp"
#include "core/draws/TiragesJeu.hpp"

namespace ryx::draws {

EditeurTirages::EditeurTirages() = default;

void EditeurTirages::Remplit(const Tirages& table) {
  Vide();
  // Loading stops at the first empty slot, so a table's later slots are never shown.
  for (std::size_t i = 0; i < table.size() && !table[i].vide(); ++i) Init(static_cast<int>(i), table[i]);
  modeAjout_ = false;
}

void EditeurTirages::Relit(Tirages& table) const {
  for (int j = 0; j < static_cast<int>(table.size()); ++j) {
    // The slot of the first row without a draw is written too (date 0) before the loop ends, which
    // closes the table there.
    Result(j, table[static_cast<std::size_t>(j)]);
    if (table[static_cast<std::size_t>(j)].vide()) break;
  }
}

void EditeurTirages::Init(int slot, const TTirage& t) {
  // Slot i lives in row i + 1 because row 0 is the header.
  Ligne& l = lignes_[static_cast<std::size_t>(slot + 1)];
  l.tirage = true;
  l.numero = true;
  l.date = t.date;
  l.n = t.n;
  modeAjout_ = false;
}

void EditeurTirages::Result(int slot, TTirage& t) const {
  const Ligne& l = lignes_[static_cast<std::size_t>(slot + 1)];
  // Only the date is cleared; the numbers of `t` are left as they were.
  if (!l.tirage) {
    t.date = 0;
    return;
  }
  t.date = l.date;
  t.n = l.n;
}

std::string EditeurTirages::Cellule(int r, int colonne) const {
  // Column 2 + p shows place p of the draw. Its title is looked up by the position of p in
  // PlacesBoules, not by p itself.
  const std::vector<std::size_t> places = PlacesBoules(formule_);
  const auto place = std::ranges::find(places, static_cast<std::size_t>(colonne - 2));
  // A column of a place the game does not use (N6 under 5/49) stays empty.
  const bool utilisee = colonne < 2 || place != places.end();
  if (r == 0) {
    if (colonne == 0) return {};
    if (colonne == 1) return "Date";
    return utilisee ? TitresBoules(formule_)[static_cast<std::size_t>(place - places.begin())] : std::string();
  }
  const Ligne& l = ligne(r);
  if (colonne == 0) return l.numero ? std::to_string(r) : std::string();
  if (!l.tirage || !utilisee) return {};
  if (colonne == 1) return DateTexte(l.date);
  return std::to_string(l.n[static_cast<std::size_t>(colonne - 2)]);
}

bool EditeurTirages::Selectionne(int r, Champs& champs) {
  const Ligne* l = Choisit(r);
  if (!l) return false;
  champs.date = l->date;
  // Every ball is first brought into the numbers' range; a 0 left at an unused place (N6 under
  // 5/49) thus shows as 1. The pools with other ranges are then clamped again from the stored
  // value, not from the first clamp.
  for (std::size_t i = 0; i < 7; ++i) champs.n[i] = std::clamp<int>(l->n[i], 1, ReglesDe(formule_).numerosMax);
  switch (formule_) {
    case Formule::Loto649:
      break;
    case Formule::Loto549:
      champs.n[kPlaceChance] = std::clamp<int>(l->n[kPlaceChance], 1, ReglesDe(formule_).chanceMax);
      break;
    case Formule::EuroMillions:
    case Formule::EuroDreams: {
      // Each ball within its pool's range that date.
      const Ere& ere = EreDu(ReglesDe(formule_), l->date);
      for (const Boules* pool : {&ere.numeros, &ere.second})
        for (std::size_t i = pool->place; i < pool->place + static_cast<std::size_t>(pool->tires); ++i)
          champs.n[i] = std::clamp<int>(l->n[i], 1, pool->max);
      break;
    }
  }
  return true;
}

bool EditeurTirages::Ajouter(std::int32_t aujourdhui, Champs& champs) {
  // Refused while no free row is left; the adding mode then stays as it was.
  if (PremiereLigneVide() >= kLignes) return false;
  modeAjout_ = true;
  champs.date = aujourdhui;
  champs.n.fill(1);
  return true;
}

// Checks in this order, returning the first fault: date, range of N1 to N5, repeats, N° Chance,
// free row.
EditeurTirages::Validation EditeurTirages::Valider549(const Champs& champs) {
  const Regles& r = ReglesDe(formule_);
  if (champs.date < r.premiereDate) return Validation::AvantFormule;
  std::array<int, 5> a{};
  std::copy(champs.n.begin(), champs.n.begin() + 5, a.begin());
  if (std::any_of(a.begin(), a.end(), [&r](int n) { return !NumeroValide(n, r); })) return Validation::NumeroHorsBornes;
  // Repeats are found on a sorted copy, so the row keeps the order typed; e.g. 3, 7, 3, 20, 41
  // sorts to 3, 3, 7, 20, 41 and gives Identiques.
  std::sort(a.begin(), a.end());
  if (std::adjacent_find(a.begin(), a.end()) != a.end()) return Validation::Identiques;
  const int chance = champs.n[kPlaceChance];
  if (chance < 1 || chance > r.chanceMax) return Validation::ChanceHorsBornes;
  Ligne* l = Cible();
  if (!l) return Validation::GrillePleine;
  l->tirage = true;
  l->date = champs.date;
  // The numbers stay in the order typed, as drawn.
  for (std::size_t i = 0; i < 5; ++i) l->n[i] = static_cast<std::uint8_t>(champs.n[i]);
  // Place 5 is stored as 0, whatever field N6 holds.
  l->n[5] = 0;
  l->n[kPlaceChance] = static_cast<std::uint8_t>(chance);
  return Validation::Ecrite;
}

EditeurTirages::Validation EditeurTirages::ValiderJeu(const Champs& champs) {
  const Regles& r = ReglesDe(formule_);
  if (champs.date < r.premiereDate) return Validation::AvantFormule;
  // Uses the pools of the date's era, so the same balls can pass for one date and fail for
  // another.
  switch (ControleBoules(r, champs.date, champs.n)) {
    case FauteBoules::NumeroHorsBornes:
      return Validation::NumeroHorsBornes;
    case FauteBoules::SecondHorsBornes:
      return Validation::SecondHorsBornes;
    case FauteBoules::Identiques:
      return Validation::Identiques;
    case FauteBoules::Aucune:
      break;
  }
  Ligne* l = Cible();
  if (!l) return Validation::GrillePleine;
  l->tirage = true;
  l->date = champs.date;
  // The balls stay in the order typed, as drawn.
  for (std::size_t i = 0; i < l->n.size(); ++i) l->n[i] = static_cast<std::uint8_t>(champs.n[i]);
  return Validation::Ecrite;
}

std::string EditeurTirages::Refus(Validation v, const Champs& champs) const {
  const Regles& r = ReglesDe(formule_);
  switch (v) {
    case Validation::Ecrite:
      return {};
    case Validation::Identiques:
      return kNombresIdentiques;
    case Validation::GrillePleine:
      return "La table est pleine : elle ne peut pas recevoir plus de 8 000 tirages.";
    case Validation::AvantFormule: {
      return LeJeuEnTete(formule_) + " commence le " + DateTexte(r.premiereDate) + " : le " + DateTexte(champs.date) +
             " n'a pas de tirage " + DuJeu(formule_) + ".";
    }
    case Validation::NumeroHorsBornes:
      return NumeroHorsBornes(r);
    case Validation::ChanceHorsBornes:
      return ChanceHorsBornes(r);
    case Validation::SecondHorsBornes:
      // Rebuilds the message from the fields with `RefusBoules`, so it names the second pool and
      // its range for the date typed.
      return RefusBoules(r, champs.date, champs.n).value_or(std::string());
  }
  return {};  // not reached: every outcome is named above
}

EditeurTirages::Validation EditeurTirages::Valider(const Champs& champs) {
  switch (formule_) {
    // Under 6/49 no date is checked; the checks below apply.
    case Formule::Loto649:
      break;
    case Formule::Loto549:
      return Valider549(champs);
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return ValiderJeu(champs);
  }
  const Regles& r = ReglesDe(formule_);
  if (std::any_of(champs.n.begin(), champs.n.end(), [&r](int n) { return !NumeroValide(n, r); }))
    return Validation::NumeroHorsBornes;
  std::array<int, 7> a = champs.n;
  // Example: fields 12, 5, 30, 1, 44, 9, 5 give 1, 5, 9, 12, 30, 44, 5. The full sort of all seven
  // has 5 twice, so the complementary number repeating one of the six is refused as Identiques.
  std::sort(a.begin(), a.begin() + 6);  // the complementary number keeps its place
  std::array<int, 7> tous = a;
  std::sort(tous.begin(), tous.end());
  if (std::adjacent_find(tous.begin(), tous.end()) != tous.end()) return Validation::Identiques;

  Ligne* l = Cible();
  if (!l) return Validation::GrillePleine;
  l->tirage = true;
  l->date = champs.date;
  // The row gets the six sorted numbers, not the order typed.
  for (std::size_t i = 0; i < 7; ++i) l->n[i] = static_cast<std::uint8_t>(a[i]);
  return Validation::Ecrite;
}

}  // namespace ryx::draws

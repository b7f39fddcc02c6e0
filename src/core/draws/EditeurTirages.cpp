#include "core/draws/EditeurTirages.hpp"

#include <algorithm>

namespace ryx::draws {

EditeurTirages::EditeurTirages() = default;

void EditeurTirages::Remplit(const Tirages& table) {
  Vide();
  for (std::size_t i = 0; i < table.size() && !table[i].vide(); ++i) Init(static_cast<int>(i), table[i]);
  modeAjout_ = false;
}

void EditeurTirages::Relit(Tirages& table) const {
  for (int j = 0; j < static_cast<int>(table.size()); ++j) {
    Result(j, table[static_cast<std::size_t>(j)]);
    if (table[static_cast<std::size_t>(j)].vide()) break;
  }
}

void EditeurTirages::Init(int slot, const TTirage& t) {
  Ligne& l = lignes_[static_cast<std::size_t>(slot + 1)];
  l.tirage = true;
  l.numero = true;
  l.date = t.date;
  l.n = t.n;
  modeAjout_ = false;
}

void EditeurTirages::Result(int slot, TTirage& t) const {
  const Ligne& l = lignes_[static_cast<std::size_t>(slot + 1)];
  if (!l.tirage) {
    t.date = 0;
    return;
  }
  t.date = l.date;
  t.n = l.n;
}

std::string EditeurTirages::Cellule(int r, int colonne) const {
  static const char* const entetes[] = {"", "Date", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
  static const char* const entetes549[] = {"", "Date", "N1", "N2", "N3", "N4", "N5", "", "Chance"};
  const bool f549 = formule_ == Formule::Loto549;
  if (r == 0) return (f549 ? entetes549 : entetes)[colonne];
  const Ligne& l = ligne(r);
  if (colonne == 0) return l.numero ? std::to_string(r) : std::string();
  if (!l.tirage || (f549 && colonne == 7)) return {};
  if (colonne == 1) return DateTexte(l.date);
  return std::to_string(l.n[static_cast<std::size_t>(colonne - 2)]);
}

bool EditeurTirages::Selectionne(int r, Champs& champs) {
  const Ligne* l = Choisit(r);
  if (!l) return false;
  champs.date = l->date;
  for (std::size_t i = 0; i < 7; ++i) champs.n[i] = std::clamp<int>(l->n[i], 1, kMaxNumero);
  if (formule_ == Formule::Loto549)
    champs.n[kPlaceChance] = std::clamp<int>(l->n[kPlaceChance], 1, ReglesDe(formule_).chanceMax);
  return true;
}

bool EditeurTirages::Ajouter(std::int32_t aujourdhui, Champs& champs) {
  if (PremiereLigneVide() >= kLignes) return false;
  modeAjout_ = true;
  champs.date = aujourdhui;
  champs.n.fill(1);
  return true;
}

EditeurTirages::Validation EditeurTirages::Valider549(const Champs& champs) {
  const Regles& r = ReglesDe(formule_);
  if (champs.date < r.premiereDate) return Validation::AvantFormule;
  std::array<int, 5> a{};
  std::copy(champs.n.begin(), champs.n.begin() + 5, a.begin());
  if (std::any_of(a.begin(), a.end(), [](int n) { return !NumeroValide(n); })) return Validation::NumeroHorsBornes;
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
  l->n[5] = 0;
  l->n[kPlaceChance] = static_cast<std::uint8_t>(chance);
  return Validation::Ecrite;
}

EditeurTirages::Validation EditeurTirages::Valider(const Champs& champs) {
  if (formule_ == Formule::Loto549) return Valider549(champs);
  if (std::any_of(champs.n.begin(), champs.n.end(), [](int n) { return !NumeroValide(n); }))
    return Validation::NumeroHorsBornes;
  std::array<int, 7> a = champs.n;
  std::sort(a.begin(), a.begin() + 6);  // the complementary number keeps its place
  std::array<int, 7> tous = a;
  std::sort(tous.begin(), tous.end());
  if (std::adjacent_find(tous.begin(), tous.end()) != tous.end()) return Validation::Identiques;

  Ligne* l = Cible();
  if (!l) return Validation::GrillePleine;
  l->tirage = true;
  l->date = champs.date;
  for (std::size_t i = 0; i < 7; ++i) l->n[i] = static_cast<std::uint8_t>(a[i]);
  return Validation::Ecrite;
}

}  // namespace ryx::draws

#include "core/draws/EditeurTirages.hpp"

#include <algorithm>

namespace ryx::draws {

EditeurTirages::EditeurTirages() : lignes_(static_cast<std::size_t>(kLignes)) {}

void EditeurTirages::Remplit(const Tirages& table) {
  std::fill(lignes_.begin(), lignes_.end(), Ligne{});
  for (std::size_t i = 0; i < table.size() && !table[i].vide(); ++i) Init(static_cast<int>(i), table[i]);
  selection_ = 1;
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
  if (r == 0) return entetes[colonne];
  const Ligne& l = ligne(r);
  if (colonne == 0) return l.numero ? std::to_string(r) : std::string();
  if (!l.tirage) return {};
  if (colonne == 1) return DateTexte(l.date);
  return std::to_string(l.n[static_cast<std::size_t>(colonne - 2)]);
}

int EditeurTirages::PremiereLigneVide(int depuis) const {
  int r = std::max(1, depuis);
  while (r < kLignes && lignes_[static_cast<std::size_t>(r)].tirage) ++r;
  return r;  // kLignes when every row holds a draw
}

int EditeurTirages::NombreLignes() const {
  return PremiereLigneVide() - 1;
}

bool EditeurTirages::Selectionne(int r, Champs& champs) {
  selection_ = std::clamp(r, 1, kLignes - 1);
  const Ligne& l = ligne(selection_);
  if (!l.tirage) return false;
  champs.date = l.date;
  for (std::size_t i = 0; i < 7; ++i) champs.n[i] = std::clamp<int>(l.n[i], 1, kMaxNumero);
  modeAjout_ = false;
  return true;
}

bool EditeurTirages::Ajouter(std::int32_t aujourdhui, Champs& champs) {
  if (PremiereLigneVide() >= kLignes) return false;
  modeAjout_ = true;
  champs.date = aujourdhui;
  champs.n.fill(1);
  return true;
}

EditeurTirages::Validation EditeurTirages::Valider(const Champs& champs) {
  std::array<int, 7> a = champs.n;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 6; ++j)
      if (a[static_cast<std::size_t>(j)] < a[static_cast<std::size_t>(i)])
        std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
  for (int i = 0; i < 7; ++i)
    for (int j = i + 1; j < 7; ++j)
      if (a[static_cast<std::size_t>(i)] == a[static_cast<std::size_t>(j)]) return Validation::Identiques;

  // A draw validated on an empty row below the list goes to the end of the list, where it is
  // kept, rather than beyond it, where closing the window would drop it.
  const int premiereVide = PremiereLigneVide();
  const int cible = modeAjout_ ? premiereVide : std::min(selection_, premiereVide);
  if (cible >= kLignes) return Validation::GrillePleine;
  Ligne& l = lignes_[static_cast<std::size_t>(cible)];
  l.tirage = true;
  l.numero = true;
  l.date = champs.date;
  for (std::size_t i = 0; i < 7; ++i) l.n[i] = static_cast<std::uint8_t>(std::clamp(a[i], 1, kMaxNumero));
  modeAjout_ = false;
  return Validation::Ecrite;
}

void EditeurTirages::Supprimer() {
  if (!ligne(selection_).tirage) return;
  const int derniere = PremiereLigneVide(selection_) - 1;
  for (int r = selection_; r < derniere; ++r)
    lignes_[static_cast<std::size_t>(r)] = lignes_[static_cast<std::size_t>(r + 1)];
  lignes_[static_cast<std::size_t>(derniere)] = Ligne{};
  lignes_[static_cast<std::size_t>(derniere)].numero = true;
}

int EditeurTirages::Suivant() const {
  if (selection_ + 1 >= kLignes) return selection_;
  return ligne(selection_ + 1).tirage ? selection_ + 1 : selection_;
}

int EditeurTirages::Dernier() const {
  return std::max(1, PremiereLigneVide(selection_) - 1);
}

}  // namespace ryx::draws

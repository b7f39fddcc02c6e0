#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace ryx {

/// What a window shows and does of a list of lines whatever the lines hold: its cells, the
/// selected row, the navigation and the deletion. Row 0 is the header; rows 1 to Rangees() - 1
/// hold the lines, then empty rows.
class ListeLignes {
 public:
  virtual ~ListeLignes() = default;
  /// The rows, the header included.
  virtual int Rangees() const = 0;
  virtual int selection() const = 0;
  virtual bool ModeAjout() const = 0;
  /// The lines: the rows before the first row without one.
  virtual int NombreLignes() const = 0;
  /// Row r holds a line.
  virtual bool Pleine(int r) const = 0;
  /// The text of a cell as the list shows it (row 0 is the header).
  virtual std::string Cellule(int r, int colonne) const = 0;
  /// "Supprimer": the selected line goes, the rows below move up.
  virtual void Supprimer() = 0;
  // Navigation; each returns the row to select (the caller selects it).
  virtual int Premier() const = 0;
  virtual int Precedent() const = 0;
  virtual int Suivant() const = 0;
  virtual int Dernier() const = 0;
};

/// What the draws and game editors share, without the window: a list of `Lignes` rows (row 0 is
/// the header, row r holds slot r - 1), the selected row, the adding mode, the navigation, the
/// deletion and the row a validation writes. `Ligne` says whether it holds a line (`pleine()`)
/// and whether column 0 shows its number (`numero`).
template <class Ligne, int Lignes>
class EditeurLignes : public ListeLignes {
 public:
  static constexpr int kLignes = Lignes;

  const Ligne& ligne(int r) const { return lignes_[static_cast<std::size_t>(r)]; }
  int Rangees() const override { return kLignes; }
  int selection() const override { return selection_; }
  bool ModeAjout() const override { return modeAjout_; }
  int NombreLignes() const override { return PremiereLigneVide() - 1; }
  bool Pleine(int r) const override { return ligne(r).pleine(); }

  void Supprimer() override {
    if (!ligne(selection_).pleine()) return;
    const int derniere = PremiereLigneVide(selection_) - 1;
    for (int r = selection_; r < derniere; ++r)
      lignes_[static_cast<std::size_t>(r)] = lignes_[static_cast<std::size_t>(r + 1)];
    lignes_[static_cast<std::size_t>(derniere)] = Ligne{};
    lignes_[static_cast<std::size_t>(derniere)].numero = true;
  }

  int Premier() const override { return 1; }
  int Precedent() const override { return selection_ > 1 ? selection_ - 1 : selection_; }
  int Suivant() const override {
    if (selection_ + 1 >= kLignes) return selection_;
    return ligne(selection_ + 1).pleine() ? selection_ + 1 : selection_;
  }
  int Dernier() const override { return std::max(1, PremiereLigneVide(selection_) - 1); }

 protected:
  EditeurLignes() : lignes_(static_cast<std::size_t>(kLignes)) {}

  /// Every row empty, row 1 selected, not adding.
  void Vide() {
    std::fill(lignes_.begin(), lignes_.end(), Ligne{});
    selection_ = 1;
    modeAjout_ = false;
  }

  /// The first row without a line from `depuis`; kLignes when every row holds one.
  int PremiereLigneVide(int depuis = 1) const {
    int r = std::max(1, depuis);
    while (r < kLignes && lignes_[static_cast<std::size_t>(r)].pleine()) ++r;
    return r;
  }

  /// Row r (brought into the list) becomes the selected one; its line, or nullptr when empty.
  /// The adding mode ends.
  const Ligne* Choisit(int r) {
    selection_ = std::clamp(r, 1, kLignes - 1);
    modeAjout_ = false;
    const Ligne& l = ligne(selection_);
    return l.pleine() ? &l : nullptr;
  }

  /// The row a validation writes, numbered, the adding mode ended; nullptr when the list is full.
  /// Adding writes the first empty row; changing writes the selected row, and a line validated
  /// on an empty row below the list joins its end, where it is kept, rather than lying beyond
  /// it, where closing the window would drop it. The row written becomes the selected one, so
  /// that the next validation changes the line the player has just written and no other.
  Ligne* Cible() {
    const int premiereVide = PremiereLigneVide();
    const int cible = modeAjout_ ? premiereVide : std::min(selection_, premiereVide);
    if (cible >= kLignes) return nullptr;
    modeAjout_ = false;
    selection_ = cible;
    Ligne& l = lignes_[static_cast<std::size_t>(cible)];
    l.numero = true;
    return &l;
  }

  Ligne& ligneModifiable(int r) { return lignes_[static_cast<std::size_t>(r)]; }

  std::vector<Ligne> lignes_;
  int selection_ = 1;
  bool modeAjout_ = false;
};

}  // namespace ryx

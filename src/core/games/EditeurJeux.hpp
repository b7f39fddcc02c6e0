#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/EditeurLignes.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// A row of the game editor.
struct LigneJeu {
  bool numero = false;              // column 0 shows the row number
  std::array<std::uint8_t, 6> n{};  // 5/49: five numbers and a 0
  std::uint8_t chance = 0;          // 5/49: the grid's N° Chance
  /// The reserved bytes of a grid read from a file go back with it.
  std::array<std::uint8_t, 2> reserve{};
  bool grille() const { return n[0] != 0; }
  bool pleine() const { return grille(); }
};

/// The game editor's list and its rules, without the window: row r (from 1) holds the grid of
/// slot r - 1, row 0 is the header; one date for the whole game. Every grid of an 8000-grid
/// game has its row.
class EditeurJeux : public EditeurLignes<LigneJeu, static_cast<int>(kMaxGrilles) + 1> {
 public:
  using Ligne = LigneJeu;

  enum class Validation {
    Ecrite,
    Identiques,
    NumeroHorsBornes,  // a number outside 1 to 49
    Pleine,
    ChanceHorsBornes,  // 5/49: a N° Chance outside 1 to 10
  };

  EditeurJeux();

  /// The grids edited are of formula `f`: under 5/49 the fields are five numbers and, in the
  /// sixth place, the N° Chance; the list's last column is "Chance".
  void ChoisitFormule(Formule f) { formule_ = f; }
  Formule formule() const { return formule_; }

  /// Empties the list (the header stays); the current row becomes 1.
  void Raz();
  /// Shows slot `index` in row index + 1 (nothing when N1 is 0); returns the grid's date, which
  /// the window puts in its date field.
  std::int32_t Init(int index, const TGrilleJeu& g);
  /// Fills slot `index` from its row: the date, and the six numbers when the row holds a grid
  /// (N1 := 0 otherwise). Leaves the adding mode.
  void Result(int index, TGrilleJeu& slot, std::int32_t date);

  /// The whole game into the list; returns the date of its last grid (0 for an empty game).
  std::int32_t Remplit(const TableJeu& jeu);
  /// The list back into the game: rows 1, 2 ... with `date`, up to the first row without a
  /// grid, whose slot is cleared.
  void Relit(TableJeu& jeu, std::int32_t date);

  /// The text of a cell as the list shows it (row 0 is the header).
  std::string Cellule(int r, int colonne) const override;
  /// The grids: the rows before the first row without one.
  int NombreGrilles() const { return NombreLignes(); }

  /// A click on row r: it becomes current; when it holds a grid, `champs` gets its numbers.
  /// The adding mode ends.
  bool Selectionne(int r, Grille& champs);
  /// "Ajouter": the next validation adds a grid; the six fields become 1.
  void Ajouter(Grille& champs);
  /// "Valider": refuses a number outside 1 to 49, sorts the numbers, refuses two equal ones (and
  /// under 5/49 a N° Chance outside 1 to 10), then writes the first row without a grid (adding) or the current row. A
  /// grid validated on an empty row below the list joins its end, where it is kept, rather than lying beyond it, where
  /// closing the window would drop it.
  Validation Valider(const Grille& champs);

 private:
  Formule formule_ = Formule::Loto649;
};

}  // namespace ryx::games

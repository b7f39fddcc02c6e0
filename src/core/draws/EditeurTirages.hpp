#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// The draws editor's grid and its rules, without the window: one row per slot of the draw
/// table (row r holds slot r-1; row 0 is the header), edited through the entry fields and
/// copied back into the table when the window closes.
class EditeurTirages {
 public:
  static constexpr int kLignes = static_cast<int>(kMaxTirages) + 1;  // the header and 8000 draw rows

  struct Ligne {
    bool tirage = false;  // the date cell is filled
    bool numero = false;  // column 0 shows the row number
    std::int32_t date = 0;
    std::array<std::uint8_t, 7> n{};
  };

  /// The values of the entry fields: the date and N1 to N7.
  struct Champs {
    std::int32_t date = 0;
    std::array<int, 7> n{1, 1, 1, 1, 1, 1, 1};
  };

  enum class Validation { Ecrite, Identiques, GrillePleine };

  EditeurTirages();

  /// Empties every draw row, then fills rows 1 to n from the table; the selection goes to row 1.
  void Remplit(const Tirages& table);
  /// Copies the grid back into the table: rows 1, 2, ... until the first row without a date,
  /// whose slot gets the date 0 and ends the table.
  void Relit(Tirages& table) const;

  void Init(int slot, const TTirage& t);
  void Result(int slot, TTirage& t) const;

  const Ligne& ligne(int r) const { return lignes_[static_cast<std::size_t>(r)]; }
  /// The text of a cell as the grid shows it (row 0 is the header).
  std::string Cellule(int r, int colonne) const;

  int selection() const { return selection_; }
  bool ModeAjout() const { return modeAjout_; }
  /// The number of draw rows before the first row without a date.
  int NombreLignes() const;

  /// Selects row r (1 or more). When it holds a draw, returns true and fills `champs` with it,
  /// each number brought into 1..49, and leaves the adding mode.
  bool Selectionne(int r, Champs& champs);
  /// "Ajouter": the next validation adds a draw; the fields become today and seven 1s.
  /// False, and nothing changes, when every row holds a draw already.
  bool Ajouter(std::int32_t aujourdhui, Champs& champs);
  /// "Valider": sorts N1 to N6, refuses two equal numbers among the seven, then writes the
  /// draw into the first free row (adding) or the selected row (changing).
  Validation Valider(const Champs& champs);
  /// "Supprimer": the selected draw goes, the rows below move up.
  void Supprimer();

  // Navigation; each returns the row to select (the caller selects it).
  int Premier() const { return 1; }
  int Precedent() const { return selection_ > 1 ? selection_ - 1 : selection_; }
  int Suivant() const;
  int Dernier() const;

 private:
  int PremiereLigneVide(int depuis = 1) const;

  std::vector<Ligne> lignes_;
  int selection_ = 1;
  bool modeAjout_ = false;
};

}  // namespace ryx::draws

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/EditeurLignes.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// A row of the draws editor.
struct LigneTirage {
  bool tirage = false;  // the date cell is filled
  bool numero = false;  // column 0 shows the row number
  std::int32_t date = 0;
  std::array<std::uint8_t, 7> n{};
  bool pleine() const { return tirage; }
};

/// The draws editor's grid and its rules, without the window: one row per slot of the draw
/// table (row r holds slot r-1; row 0 is the header), edited through the entry fields and
/// copied back into the table when the window closes.
class EditeurTirages : public EditeurLignes<LigneTirage, static_cast<int>(kMaxTirages) + 1> {
 public:
  using Ligne = LigneTirage;

  /// The values of the entry fields: the date and N1 to N7.
  struct Champs {
    std::int32_t date = 0;
    std::array<int, 7> n{1, 1, 1, 1, 1, 1, 1};
  };

  enum class Validation {
    Ecrite,
    Identiques,
    GrillePleine,
    AvantFormule,      // 5/49: a date before the formula's first draw
    NumeroHorsBornes,  // a number outside 1 to 49
    ChanceHorsBornes,  // 5/49: a N° Chance outside 1 to 10
    SecondHorsBornes,  // EuroMillions, EuroDreams: a star or a dream number outside its range that date
  };

  /// What the player is told of a refusal of `Valider` (French): the range of the second pool
  /// in the era of the date typed ("« Étoiles » : de 1 à 9 pour un tirage du 06/05/2011."), the
  /// game's first draw, the range of the numbers, or the repeated number.
  std::string Refus(Validation v, const Champs& champs) const;

  EditeurTirages();

  /// The formula of the draws edited: under 5/49 a draw is five numbers, kept in the order
  /// typed, and a N° Chance (field N7); field N6 is not used. Under EuroMillions fields N1 to N5
  /// are the numbers and N6, N7 the stars; under EuroDreams N1 to N6 the numbers and N7 the dream
  /// number; all kept in the order typed, each checked against the pools of the date's era.
  void ChoisitFormule(Formule f) { formule_ = f; }
  Formule formule() const { return formule_; }

  /// Empties every draw row, then fills rows 1 to n from the table; the selection goes to row 1.
  void Remplit(const Tirages& table);
  /// Copies the grid back into the table: rows 1, 2, ... until the first row without a date,
  /// whose slot gets the date 0 and ends the table.
  void Relit(Tirages& table) const;

  void Init(int slot, const TTirage& t);
  void Result(int slot, TTirage& t) const;

  /// The text of a cell as the grid shows it (row 0 is the header).
  std::string Cellule(int r, int colonne) const override;

  /// Selects row r (1 or more), which ends the adding mode. When it holds a draw, returns true
  /// and fills `champs` with it, each number brought into 1..49.
  bool Selectionne(int r, Champs& champs);
  /// "Ajouter": the next validation adds a draw; the fields become today and seven 1s.
  /// False, and nothing changes, when every row holds a draw already.
  bool Ajouter(std::int32_t aujourdhui, Champs& champs);
  /// "Valider": refuses a number outside 1 to 49, sorts N1 to N6, refuses two equal numbers among
  /// the seven, then writes the
  /// draw into the first free row (adding) or the selected row (changing).
  Validation Valider(const Champs& champs);

 private:
  Validation Valider549(const Champs& champs);
  Validation ValiderJeu(const Champs& champs);

  Formule formule_ = Formule::Loto649;
};

}  // namespace ryx::draws

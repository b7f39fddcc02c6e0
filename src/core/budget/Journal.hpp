#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Resultat.hpp"
#include "core/budget/Montant.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx::budget {

/// A month holds at most 128 lines of four cells.
inline constexpr int kLignesMois = 128;
inline constexpr int kColonnes = 4;
/// A cell text is read back up to 251 characters.
inline constexpr std::size_t kLongueurCellule = 251;
/// The most the budget file is read: a larger one is left alone.
inline constexpr std::size_t kTailleMaxBudget = std::size_t{64} << 20;
/// A month line is ten characters at least (key, row, column), and CR LF.
inline constexpr std::size_t kOctetsLigneMois = 12;
/// The most lines the budget file holds: as many month lines as its largest size takes.
inline constexpr std::size_t kLignesMaxBudget = kTailleMaxBudget / kOctetsLigneMois;
/// The years the journal shows: the month key keeps four digits.
inline constexpr int kPremiereAnnee = 1000, kDerniereAnnee = 9999;
/// Width in pixels of the amount columns and of the total boxes.
inline constexpr int kLargeurMontant = 100;

/// One line of the journal, UTF-8: date "dd/mm/yyyy", description, expense, receipt (amounts
/// as "0.00" with the decimal comma, padded on the left, or empty).
using Ligne = std::array<std::string, kColonnes>;
using LignesMois = std::array<Ligne, kLignesMois>;

/// The French name of a month, or nothing outside 1 to 12.
std::string_view NomMois(int mois);
/// The month key: the year in decimal, then the month on two digits (March 1999: "199903").
std::string CleMois(int annee, int mois);
/// The budget file's name: `nom` cut before its first "." and given ".bgt".
std::string NomFichierBudget(std::string_view nom);

/// The year and month of a date "dd/mm/yyyy" as the date field gives it; {0, 0} when its month
/// or year is not whole.
std::pair<int, int> MoisDeLaDate(std::string_view date);

struct Totaux {
  /// The month's sums, in cents.
  long long depenses = 0, recettes = 0;
  /// The message of the first amount cell that is no number (it is left out of the sums).
  std::string erreur;
};

/// Whether the journal takes a file's content: written back with CR LF after every line it
/// stays within `maximum` bytes, and it holds no more lines than `maximum` takes of month lines.
/// Counted in one pass, before a line is built, so that a file of line ends alone is refused at
/// once; the journal never writes a text that fails it.
bool TexteRelisible(std::string_view contenu, std::size_t maximum = kTailleMaxBudget);

/// The budget journal: the whole file as a list of lines, and the displayed month as a grid.
/// Each month line of the file is a month key, the row on three digits, the column digit and
/// the cell text; the lines are kept in Windows-1252 as the file has them, the grid in UTF-8.
struct Journal {
  /// The file's lines. A new journal holds one line of a single space.
  std::vector<std::string> Lignes{" "};
  int Annee = 2000;
  int Mois = 1;
  /// The displayed month's name (kept as it was for a month number outside 1 to 12).
  std::string nomMois;
  LignesMois lignesMois{};
  int NbLignes = 0;
  bool MoisModifie = false;
  bool Edition = false;
  int LigneEditee = 0;
  /// The displayed month was read at least once.
  bool lu = false;
  /// An unreadable budget file is never written over.
  GardeFichier garde;

  /// Why no line may be entered, corrected or deleted (the data are read-only, or the file could
  /// not be read and stays as it is): a change would never reach the file. Empty when allowed.
  std::string RefusModification() const;

  /// Reads the displayed month from the lines into the grid. Month lines whose row passes 127
  /// or whose row or column is no digit are left out here and kept in the list.
  void LitMois();
  /// Writes the grid back in place of the month's lines, at the end of the list, when the month
  /// was changed.
  void EcritMois();
  /// The lines are counted from row 0 down to the first row without a date.
  void CompteLignes();
  /// The rows that are written back: the counted lines, and any filled row below a gap that a
  /// file brought (so that nothing read is lost).
  int LignesUtiles() const;
  /// The sums of every row of the grid.
  Totaux Total() const;
  /// Sorts the lines by day (the first two characters of the date only), by exchanges.
  void Tri();

  /// A line as typed: the date field's text, the description and the two amounts as typed.
  struct Saisie {
    std::string date, description, depense, recette;
  };
  /// What entering a line did, and what the player is told: why it was refused, or what they
  /// must know of a line entered (an amount rounded, a line put in another month), or nothing.
  struct Entree {
    enum class Etat { Entree, SansMontant, Refusee };
    Etat etat = Etat::Entree;
    std::string message;
  };
  /// Enters a line: each amount typed is read on its digits (`LitSaisie`), formatted "0.00" and
  /// padded for its column; the line replaces the corrected one or is added, then the lines are
  /// sorted. A line dated in another month goes to that month instead (a corrected one leaves
  /// this one). When refused (an amount that is no number or too large, a full month), nothing
  /// changes. A line without any amount is not entered.
  Entree Entre(const Saisie& s, const Mesure& mesure);
  /// Enters a line from outside the window: the displayed month is read first when it never was,
  /// so that a line of that month joins the lines it holds rather than taking their place.
  Entree Ajoute(const Saisie& s, const Mesure& mesure);
  /// Starts correcting row `ligne`: its cells, to put back into the fields. A row below the last
  /// line starts a new line instead, with empty cells.
  Ligne Corrige(int ligne);
  /// Deletes row `ligne`: the lines below move up. Ends any correction.
  void Supprime(int ligne);

  /// Changing the month writes the displayed one and reads the new one; a change past year
  /// 1000 or 9999 is not made.
  void MoisSuivant();
  void MoisPrecedent();
  void ChoisitMois(int mois);

  /// The file's content: every line ended by CR LF.
  std::string Texte() const;
  /// Replaces the lines by those of a file's content (CR, LF or both end a line).
  void LitTexte(std::string_view contenu);
  /// Loads the budget file of `repertoire` (named by the ".bgt" rule). A missing file leaves
  /// the lines as they are; an unreadable one too, or one `TexteRelisible` refuses, and it is
  /// guarded. Fails with what the player must be told.
  Resultat Charge(const std::filesystem::path& repertoire, std::string_view nom);
  /// Writes the displayed month back, then the whole list into the file, every time; never a
  /// text that `TexteRelisible` refuses (the old file then stays whole).
  Sauvegarde Sauve(const std::filesystem::path& repertoire, std::string_view nom);

 private:
  void Change(int annee, int mois);
  /// Adds a line to the month `mois` of `annee` in the list, sorted there; false with `refus`
  /// when that month is full.
  bool AjouteAuMois(const Ligne& l, int annee, int mois, std::string& refus);
};

}  // namespace ryx::budget

/*
 * Gives the text of one cell of the draws list or of the winners list from its row and column,
 * with row 0 the header. The column counts come from the formula's rules and current era, and each
 * cell function returns "" outside them.
 */
#include "core/games/ListesGagnants.hpp"

#include "core/Argent.hpp"
#include "core/games/Rangs.hpp"

namespace ryx::games {

int ColonnesGagnants(Formule f) {
  return ReglesDe(f).tableDesGains ? kColonnesGagnants + 1 : kColonnesGagnants;
}

int ColonnesTirages(Formule f) {
  const Ere& e = EreCourante(ReglesDe(f));
  // The entry number and date, then each ball of both pools. For example, 6 numbers and 1
  // complementary give 9 columns.
  return 2 + e.numeros.tires + e.second.tires;
}

std::string CelluleTirages(const Tirages& table, int ligne, int colonne, Formule f) {
  if (colonne < 0 || colonne >= ColonnesTirages(f)) return {};
  // ligne may equal table.size(), since row r shows entry r - 1.
  if (ligne < 0 || ligne > static_cast<int>(table.size())) return {};
  // Column 0 the entry's number, 1 the date, then each ball of each pool of the game.
  const Ere& e = EreCourante(ReglesDe(f));
  // Columns 0 and 1 also land here with a negative i, but they return before i is used.
  const bool premiere = colonne - 2 < e.numeros.tires;
  const Boules& b = premiere ? e.numeros : e.second;
  // With 6 numbers, column 8 is index 0 of the second pool.
  const int i = premiere ? colonne - 2 : colonne - 2 - e.numeros.tires;
  if (ligne == 0) return colonne == 0 ? "" : colonne == 1 ? "Date" : EnteteBoule(b, i);
  const TTirage& t = table[static_cast<std::size_t>(ligne - 1)];
  if (t.vide()) return {};
  if (colonne == 0) return std::to_string(ligne);
  if (colonne == 1) return DateTexte(t.date);
  // The pool's balls start at b.place in the draw's n.
  return std::to_string(t.n[b.place + static_cast<std::size_t>(i)]);
}

std::string CelluleGagnants(const EnteteGagnants& entete, const std::vector<LigneGagnante>& lignes, int ligne,
                            int colonne) {
  if (colonne < 0 || colonne >= ColonnesGagnants(entete.formule)) return {};
  // Where the draw carries its prize table (5/49) the rank paid takes column 2 and the numbers
  // follow it; column 8 holds the complementary number (6/49) or the N° Chance (5/49), and
  // column 9 (5/49) what the grid won.
  const bool avecRangs = ReglesDe(entete.formule).tableDesGains;
  // Only reachable under 5/49: otherwise the column check above already rejects index 9.
  if (colonne == kColonnesGagnants) {
    if (ligne == 0) return "Gain";
    if (ligne < 1 || ligne > static_cast<int>(lignes.size())) return {};
    const long long gain = GainCentimes(entete, lignes[static_cast<std::size_t>(ligne - 1)]);
    // A negative gain means the prize table does not give the amount.
    return gain < 0 ? "inconnu" : MontantEuros(gain);
  }
  // The numbers start after the rank column when there is one. Column c shows numbers[c -
  // premier], which is columns 3 to 7 under 5/49 and 2 to 7 under 6/49.
  const int premier = avecRangs ? 3 : 2;
  // A zero shows as an empty cell.
  const auto nombre = [](int n) { return n ? std::to_string(n) : std::string(); };
  if (ligne == 0) {
    if (colonne == 0) return {};
    if (colonne == 1) return "Bons num";
    if (avecRangs && colonne == 2) return "Rang";
    if (colonne == 8) return std::to_string(avecRangs ? entete.chance : entete.complementaire);
    return std::to_string(entete.numeros[static_cast<std::size_t>(colonne - premier)]);
  }
  if (ligne < 1 || ligne > static_cast<int>(lignes.size())) return {};
  const LigneGagnante& l = lignes[static_cast<std::size_t>(ligne - 1)];
  // Grid indices are shown from 1.
  if (colonne == 0) return std::to_string(l.grille + 1);
  if (colonne == 1) return l.Combinaison();
  if (avecRangs && colonne == 2) return TexteRangs(l.rangs);
  // Under 6/49 the complementary number shows only when the grid holds it.
  if (colonne == 8) return nombre(avecRangs ? l.chance : l.plusComplementaire ? l.complementaire : 0);
  return nombre(l.numeros[static_cast<std::size_t>(colonne - premier)]);
}

}  // namespace ryx::games

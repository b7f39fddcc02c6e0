/*
 * Builds a reduced game from the selection and reports on it. BrassageReduitJeu takes the
 * selection's numbers and one seed from the generator, lets BrassageReduit produce the blocks, and
 * writes them into the slots from slot 0. It then calls TrousJeu, which reads the table only up to
 * its first free slot. Later grids must not sit behind the new ones, so the table has to be
 * emptied before the call. MessageReduit and MessageGarantie turn the counts into the player's
 * text.
 */
#include "core/games/Reduit.hpp"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/draws/Tirages.hpp"

namespace ryx::games {

namespace {

// At most NbSel numbers are taken, with the count clamped to 0..49, so a negative count gives an
// empty list.
std::vector<int> Numeros(const Sel& sel) {
  return std::vector<int>(sel.n.begin(), sel.n.begin() + std::max(0, std::min(sel.NbSel, 49)));
}

// The count is capped at INT_MAX because Milliers takes an int; "s" is added only above 1, so 0
// and 1 stay singular.
std::string Pluriel(long long n, const char* mot) {
  return Milliers(static_cast<int>(std::min<long long>(n, INT_MAX))) + " " + mot + (n > 1 ? "s" : "");
}

}  // namespace

ResultatReduit BrassageReduitJeu(TableJeu& jeu, const Sel& sel, Hasard& hasard, std::int32_t date,
                                 const OptionsBrassage& options) {
  ResultatReduit r;
  const std::vector<int> numeros = Numeros(sel);
  // Returns before the generator steps, so a too-small selection leaves the random sequence
  // untouched.
  if (static_cast<int>(numeros.size()) < options.numeros) return r;
  // One draw of the generator gives the order in which the design's points meet the numbers.
  const std::uint32_t graine = hasard.Tire(0xFFFFFFFFu);
  const std::vector<Bloc> blocs = BrassageReduit(numeros, graine, options);
  for (const Bloc& b : blocs) {
    // The table's 8000 slots bound the grids; any blocks beyond them are dropped, and the trous
    // count then includes their triples.
    if (r.grilles >= static_cast<int>(jeu.size())) break;
    PoseGrille(jeu[static_cast<std::size_t>(r.grilles)], date, {b[0], b[1], b[2], b[3], b[4], b[5]});
    ++r.grilles;
  }
  r.complet = GrillesBrassageComplet(static_cast<int>(numeros.size()));
  r.trous = TrousJeu(jeu, sel);
  return r;
}

long long TrousJeu(const TableJeu& jeu, const Sel& sel) {
  std::vector<Bloc> grilles;
  for (const TGrilleJeu& g : jeu) {
    // Reading stops at the first free slot, as NombreGrilles does.
    if (g.vide()) break;
    grilles.push_back({g.n[0], g.n[1], g.n[2], g.n[3], g.n[4], g.n[5]});
  }
  return Trous(grilles, Numeros(sel));
}

std::string MessageReduit(const ResultatReduit& r) {
  return Pluriel(r.grilles, "grille") + " au lieu de " + Milliers(r.complet) + "\n" + MessageGarantie(r.trous, 6);
}

std::string MessageGarantie(long long trous, int nbSel) {
  if (nbSel < 3) return "La sélection compte moins de trois numéros : il n'y a pas de triplet à garantir.";
  if (trous == 0) return "Garantie 3 complète : chaque triplet de la sélection est dans une grille du jeu.";
  return "Garantie 3 incomplète : " + Pluriel(trous, "triplet") + " de la sélection " +
         (trous > 1 ? "ne sont" : "n'est") + " dans aucune grille du jeu (" + Pluriel(trous, "trou") + ").";
}

}  // namespace ryx::games

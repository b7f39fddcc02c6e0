/*
 * Formats a game for print: a dated title, a summary with its cost, and each grid's numbers laid
 * out on the canvas at millimetre positions converted by Mh and Mv.
 */
#include "core/games/ImpJeux.hpp"

#include "core/Page.hpp"
#include "core/draws/TTirage.hpp"
#include "core/games/Mise.hpp"

namespace ryx::games {

std::string TitreJeu(const TableJeu& jeu) {
  const TGrilleJeu& premiere = jeu[0];
  // An empty first grid gives the title without a date.
  return premiere.vide() ? std::string("Jeu du ") : "Jeu du " + DateTexte(premiere.date);
}

std::string ResumeJeu(const TableJeu& jeu, Formule f) {
  const int n = NombreGrilles(jeu);
  if (n == 0) return {};
  return std::string(ReglesDe(f).loto) + " : " + TexteCout(n, f, jeu[0].date);
}

std::string TexteGrille(const TGrilleJeu& g, Formule f) {
  std::string s;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ReglesDe(f).numeros); ++i) {
    if (i > 0) s += ",  ";
    s += std::to_string(g.n[i]);
  }
  // The N° Chance is appended only when the formula has one (chanceMax > 0).
  if (ReglesDe(f).chanceMax > 0) s += "  + " + std::to_string(g.chance);
  return s;
}

int ImpJeux(Canvas& c, const TableJeu& jeu, Formule f) {
  c.setFont("Arial", 10, false);
  c.text(Mh(c, 10), Mv(c, 10), TitreJeu(jeu));
  if (const std::string resume = ResumeJeu(jeu, f); !resume.empty()) c.text(Mh(c, 60), Mv(c, 10), resume);
  int pages = 1;
  int x = 10, y = 20;
  const int n = NombreGrilles(jeu);
  for (int i = 0; i < n; ++i) {
    c.text(Mh(c, x), Mv(c, y), TexteGrille(jeu[static_cast<std::size_t>(i)], f));
    x += 50;
    // After the fourth grid of a line, x reaches 210 and wraps.
    if (x > 180) {
      x = 10;
      y += 5;
    }
    // Lines at 20, 25 ... 280 mm give 53 lines, or 212 grids. The 212th grid pushes y to 285 and
    // opens a new page, even when it is the last grid.
    if (y > 280) {
      c.newPage();
      ++pages;
      y = 20;
      x = 10;
    }
  }
  return pages;
}

}  // namespace ryx::games

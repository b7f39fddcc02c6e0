/*
 * Lays out the displayed month of a budget journal on a canvas. `Imprimable` is meant to run
 * first: it names the first amount cell that `LitCentimes` cannot read, since `Imprimer` would
 * silently count such a cell as zero. `Imprimer` draws a header with `Entete` and then the rows,
 * using `Tient` to break the page before a row or the totals would leave it. All positions are in
 * millimetres, shifted by this file's margins through `budget::Mh` and `budget::Mv`.
 */
#include "core/budget/Imprimer.hpp"

#include "core/Argent.hpp"
#include "core/draws/ImpTir.hpp"

namespace ryx::budget {

namespace {

// Millimetre positions of the columns; the expense and receipt values are right edges, because
// `ADroite` ends its text there.
constexpr int kDescription = 70, kDepenses = 140, kRecettes = 180;
constexpr int kTitres = 7, kTrait = 12, kPremiereLigne = 15, kInterligne = 5;

// The text starts at x minus its own width, so its last character ends at x.
void ADroite(Canvas& c, int x, int y, const std::string& texte) {
  c.text(budget::Mh(c, x) - c.textWidth(texte), budget::Mv(c, y), texte);
}

// A line of text at y stays inside the page: its offset within the height in millimetres, its
// foot within the printable height in units.
bool Tient(Canvas& c, int y) {
  // A page height in millimetres of zero or less skips the millimetre test, leaving only the
  // device-unit test on the line's foot.
  return (c.pageHeightMm() <= 0 || y <= c.pageHeightMm()) && budget::Mv(c, y) + c.textHeight("Ag") <= c.pageHeight();
}

}  // namespace

int Mh(const Canvas& c, int x) {
  // The 10 mm left margin is added before `ryx::Mh` converts to device units.
  return ryx::Mh(c, x + 10);
}
int Mv(const Canvas& c, int y) {
  return ryx::Mv(c, y + 5);
}

void Entete(Canvas& c, const std::string& titre, int points) {
  c.setFont("Arial", points, true);
  c.text(budget::Mh(c, 0), budget::Mv(c, 0), titre);
  c.setFont("Arial", 8, true);
  c.text(budget::Mh(c, 0), budget::Mv(c, kTitres), "Date");
  c.text(budget::Mh(c, kDescription), budget::Mv(c, kTitres), "Description");
  ADroite(c, kDepenses, kTitres, "Dépenses");
  ADroite(c, kRecettes, kTitres, "Recettes");
  c.setFont("Arial", 8, false);
  c.line(budget::Mh(c, 0), budget::Mv(c, kTrait), budget::Mh(c, kRecettes), budget::Mv(c, kTrait));
}

// Only rows up to `LignesUtiles` are checked, in row order, with the expense cell before the
// receipt cell.
std::string Imprimable(const Journal& j) {
  for (int r = 0; r < j.LignesUtiles(); ++r)
    for (int col = 2; col <= 3; ++col) {
      const std::string_view texte =
          SansEspaces(j.lignesMois[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]);
      if (!texte.empty() && !LitCentimes(texte)) return MessageMontant(texte);
    }
  return {};
}

int Imprimer(Canvas& c, const Journal& j) {
  const std::string titre = "Journal de " + j.nomMois + " " + std::to_string(j.Annee);
  c.setFont("Arial", 10, false);
  Entete(c, titre, 10);
  int pages = 1;
  auto nouvellePage = [&] {
    c.newPage();
    Entete(c, titre, 8);
    ++pages;
  };
  // A cell that `LitCentimes` rejects adds 0 through `value_or`; that is why `Imprimable` is
  // checked first.
  long long depenses = 0, recettes = 0;  // cents
  int y = kPremiereLigne;
  for (int r = 0; r < j.LignesUtiles(); ++r) {
    const Ligne& l = j.lignesMois[static_cast<std::size_t>(r)];
    c.text(budget::Mh(c, 0), budget::Mv(c, y), l[0]);
    c.text(budget::Mh(c, kDescription), budget::Mv(c, y), l[1]);
    for (int col = 2; col <= 3; ++col) {
      const std::string texte(SansEspaces(l[static_cast<std::size_t>(col)]));
      if (texte.empty()) continue;
      ADroite(c, col == 2 ? kDepenses : kRecettes, y, texte);
      (col == 2 ? depenses : recettes) += LitCentimes(texte).value_or(0);
    }
    y += kInterligne;
    // y already points at the next row, so the break happens before a row that would not fit is
    // drawn.
    if (!Tient(c, y)) {
      nouvellePage();
      y = kPremiereLigne;
    }
  }
  // The closing line and the totals stand together, on the page that has room for them.
  if (y > kPremiereLigne && !Tient(c, y + kInterligne)) {
    nouvellePage();
    y = kPremiereLigne;
  }
  c.line(budget::Mh(c, 0), budget::Mv(c, y), budget::Mh(c, kRecettes), budget::Mv(c, y));
  y += kInterligne;
  c.setFont("Arial", 8, true);
  c.text(budget::Mh(c, kDescription), budget::Mv(c, y), "Total");
  c.setFont("Arial", 8, false);
  ADroite(c, kDepenses, y, TexteCentimes(depenses));
  ADroite(c, kRecettes, y, TexteCentimes(recettes));
  // One for the first page, plus one for each call to `nouvellePage`.
  return pages;
}

}  // namespace ryx::budget

/*
 * Prints the draws between two dates as a paged listing: each page gets a period line, then a
 * frame with a date column and one column per ball, then one line per draw. ImpTir calls Entete
 * for the first page and again after each newPage, so every page repeats the header. BasCadre sets
 * both the frame's bottom and, through ImpTir, the last line a page may hold.
 */
#include "core/draws/ImpTir.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/draws/TiragesJeu.hpp"

namespace ryx::draws {

namespace {

// The period line stands between the page's top and the frame.
constexpr int kLignePeriode = 4;
constexpr int kHaut = 10, kGauche = 10, kDroite = 110, kBasMax = 280;
constexpr int kSeparateur = 20, kLigneTitres = 12;
constexpr int kPremiereLigne = 25, kInterligne = 5;
constexpr int kColonneDate = 12;
// The left edge of each number column; its text starts 2 mm further right.
constexpr std::array<int, 7> kColonnes{40, 50, 60, 70, 80, 90, 100};

}  // namespace

int BasCadre(const Canvas& c) {
  return BasPage(c, kBasMax, kPremiereLigne + 2 * kInterligne);
}

std::string TitrePeriode(std::int32_t du, std::int32_t au) {
  return "Tirages du " + DateTexte(du) + " au " + DateTexte(au);
}

Periode DernierMois(const Tirages& table, std::int32_t aujourdhui) {
  std::int32_t dernier = 0;
  const int n = NombreTirages(table);
  for (int i = 0; i < n; ++i) dernier = std::max(dernier, table[static_cast<std::size_t>(i)].date);
  if (dernier == 0) return {aujourdhui, aujourdhui};
  // The first day of the latest draw's month: 20081004 / 100 * 100 + 1 gives 20081001, so the
  // range is 20081001 to 20081004.
  return {dernier / 100 * 100 + 1, dernier};
}

void Entete(Canvas& c, const std::string& periode, Formule f) {
  const int bas = BasCadre(c);
  c.text(Mh(c, kGauche), Mv(c, kLignePeriode), periode);
  c.setPen(2, couleurs::Noir);
  c.rectangle(Mh(c, kGauche), Mv(c, kHaut), Mh(c, kDroite), Mv(c, bas));
  c.line(Mh(c, kGauche), Mv(c, kSeparateur), Mh(c, kDroite), Mv(c, kSeparateur));
  // With six balls (5/49) the last one takes the last two columns' room.
  const std::vector<std::string> titres = TitresBoules(f);
  // Caps the drawn columns at seven; with six headings only six separators and six headings are
  // drawn.
  const std::size_t colonnes = std::min(titres.size(), kColonnes.size());
  for (std::size_t i = 0; i < colonnes; ++i) c.line(Mh(c, kColonnes[i]), Mv(c, kHaut), Mh(c, kColonnes[i]), Mv(c, bas));
  c.text(Mh(c, kColonneDate), Mv(c, kLigneTitres), "Date");
  for (std::size_t i = 0; i < colonnes; ++i) c.text(Mh(c, kColonnes[i] + 2), Mv(c, kLigneTitres), titres[i]);
}

int ImpTir(Canvas& c, const Tirages& table, std::int32_t du, std::int32_t au, Formule f) {
  if (du < 1900) return 0;
  c.setFont("Arial", 10, false);
  const std::string periode = TitrePeriode(du, au);
  Entete(c, periode, f);
  const std::vector<std::size_t> places = PlacesBoules(f);
  int pages = 1;
  // With a frame bottom of 280 this is 275: lines go at y = 25, 30, … 275, which is 51 lines.
  // After the line at 275, y reaches 280 and a new page begins.
  const int derniereLigne = BasCadre(c) - kInterligne;
  int y = kPremiereLigne;
  const int n = NombreTirages(table);
  for (int i = 0; i < n; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    // Draws outside the range are skipped, not stopped at, because the table is walked in its own
    // order.
    if (t.date < du || t.date > au) continue;
    c.text(Mh(c, kColonneDate), Mv(c, y), DateTexte(t.date));
    for (std::size_t k = 0; k < places.size() && k < kColonnes.size(); ++k)
      c.text(Mh(c, kColonnes[k] + 2), Mv(c, y), std::to_string(t.n[places[k]]));
    y += kInterligne;
    if (y > derniereLigne) {
      c.newPage();
      Entete(c, periode, f);
      ++pages;
      y = kPremiereLigne;
    }
  }
  return pages;
}

}  // namespace ryx::draws

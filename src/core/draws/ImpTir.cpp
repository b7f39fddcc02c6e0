#include "core/draws/ImpTir.hpp"

#include <algorithm>
#include <array>
#include <string>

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
  return {dernier / 100 * 100 + 1, dernier};
}

void Entete(Canvas& c, const std::string& periode, Formule f) {
  const bool f549 = f == Formule::Loto549;
  const int bas = BasCadre(c);
  c.text(Mh(c, kGauche), Mv(c, kLignePeriode), periode);
  c.setPen(2, couleurs::Noir);
  c.rectangle(Mh(c, kGauche), Mv(c, kHaut), Mh(c, kDroite), Mv(c, bas));
  c.line(Mh(c, kGauche), Mv(c, kSeparateur), Mh(c, kDroite), Mv(c, kSeparateur));
  // Under 5/49 the N° Chance takes the last two columns' room, in the place of N6.
  const std::size_t colonnes = f549 ? 6 : kColonnes.size();
  for (std::size_t i = 0; i < colonnes; ++i) c.line(Mh(c, kColonnes[i]), Mv(c, kHaut), Mh(c, kColonnes[i]), Mv(c, bas));
  c.text(Mh(c, kColonneDate), Mv(c, kLigneTitres), "Date");
  for (std::size_t i = 0; i < colonnes; ++i)
    c.text(Mh(c, kColonnes[i] + 2), Mv(c, kLigneTitres),
           f549 && i == 5 ? std::string("Chance") : "N" + std::to_string(i + 1));
}

int ImpTir(Canvas& c, const Tirages& table, std::int32_t du, std::int32_t au, Formule f) {
  if (du < 1900) return 0;
  c.setFont("Arial", 10, false);
  const std::string periode = TitrePeriode(du, au);
  Entete(c, periode, f);
  const bool f549 = f == Formule::Loto549;
  int pages = 1;
  const int derniereLigne = BasCadre(c) - kInterligne;
  int y = kPremiereLigne;
  const int n = NombreTirages(table);
  for (int i = 0; i < n; ++i) {
    const TTirage& t = table[static_cast<std::size_t>(i)];
    if (t.date < du || t.date > au) continue;
    c.text(Mh(c, kColonneDate), Mv(c, y), DateTexte(t.date));
    if (f549) {
      for (std::size_t k = 0; k < 5; ++k) c.text(Mh(c, kColonnes[k] + 2), Mv(c, y), std::to_string(t.n[k]));
      c.text(Mh(c, kColonnes[5] + 2), Mv(c, y), std::to_string(t.n[kPlaceChance]));
    } else {
      for (std::size_t k = 0; k < kColonnes.size(); ++k)
        c.text(Mh(c, kColonnes[k] + 2), Mv(c, y), std::to_string(t.n[k]));
    }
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

#include "core/draws/FichierOfficiel549.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Formule.hpp"
#include "core/app/Reglages.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/FichierOfficiel.hpp"

namespace ryx::draws {

namespace {

bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// The length of the blank that starts `t`: a space, or a no-break space in UTF-8; 0 for none.
std::size_t Blanc(std::string_view t) {
  if (t.starts_with(' ')) return 1;
  if (t.starts_with("\xC2\xA0")) return 2;      // U+00A0
  if (t.starts_with("\xE2\x80\xAF")) return 3;  // U+202F
  return 0;
}

// A number of the operator's files in hundredths: digits that blanks may group and, when
// `decimales`, a decimal comma followed by decimals of which only the first two may differ from 0.
// `souple` also takes a decimal point and an amount without units (",90").
std::optional<std::int64_t> Centiemes(std::string_view t, bool decimales, bool souple = false) {
  constexpr int kChiffresMax = 15;  // far beyond any amount, far within an int64 in hundredths
  t = Rogne(t);
  std::int64_t entier = 0;
  int chiffres = 0;
  std::size_t i = 0;
  while (i < t.size()) {
    if (EstChiffre(t[i])) {
      if (++chiffres > kChiffresMax) return std::nullopt;
      entier = entier * 10 + (t[i++] - '0');
      continue;
    }
    const std::size_t blanc = Blanc(t.substr(i));
    if (blanc == 0 || chiffres == 0) break;
    i += blanc;
    if (i == t.size() || !EstChiffre(t[i])) return std::nullopt;  // a blank only between digits
  }
  const bool virgule = i < t.size() && (t[i] == ',' || (souple && t[i] == '.'));
  if (chiffres == 0 && !(souple && virgule)) return std::nullopt;
  if (i == t.size()) return entier * 100;
  if (!decimales || !virgule || i + 1 == t.size()) return std::nullopt;
  const std::string_view fraction = t.substr(i + 1);
  if (!std::ranges::all_of(fraction, EstChiffre)) return std::nullopt;
  if (fraction.size() > 2 && fraction.find_first_not_of('0', 2) != std::string_view::npos) return std::nullopt;
  const int dixiemes = fraction[0] - '0', centiemes = fraction.size() > 1 ? fraction[1] - '0' : 0;
  return entier * 100 + dixiemes * 10 + centiemes;
}

// The columns the reader takes, by their index in the header: the five numbers, then the N° Chance.
struct Colonnes549 : ColonnesNommees {
  bool loto649 = false;  // the header names boule_6 or boule_complementaire

  static Colonnes549 Lit(std::string_view entete) {
    const std::vector<std::string_view> noms = NomsColonnes(entete);
    Colonnes549 c;
    // Exact names: those of the second draw ("rapport_du_rang1_second_tirage") are other ranks.
    static_cast<ColonnesNommees&>(c) = ColonnesNommees::Lit(
        noms, {"boule_1", "boule_2", "boule_3", "boule_4", "boule_5", "numero_chance"}, kRangs549,
        [](const std::string& rang) {
          return std::vector<NomsRang>{{"nombre_de_gagnant_au_rang" + rang, "rapport_du_rang" + rang}};
        });
    c.loto649 = Colonne(noms, "boule_6") != kColonneAbsente || Colonne(noms, "boule_complementaire") != kColonneAbsente;
    return c;
  }

  std::size_t chance() const { return boules[5]; }

  EtatOfficiel549 Etat() const {
    if (loto649) return EtatOfficiel549::Loto649;
    return complet ? EtatOfficiel549::Ok : EtatOfficiel549::PasFdj;
  }
};

// The row's main ranks; a rank whose number of winners does not read keeps no winner and no amount.
Rapports LitRapports(const Colonnes549& col, const std::vector<std::string_view>& champs) {
  Rapports rapports;
  rapports.rangs = col.rangs;
  for (std::size_t r = 0; r < col.rangs; ++r) {
    const auto gagnants = GagnantsOfficiels(ChampOuVide(champs, col.gagnants[r]));
    if (!gagnants) continue;
    rapports.rang[r].gagnants = *gagnants;
    rapports.rang[r].centimes = CentimesOfficiels(ChampOuVide(champs, col.rapports[r])).value_or(-1);
  }
  return rapports;
}

}  // namespace

std::optional<std::int64_t> CentimesOfficiels(std::string_view texte) {
  return Centiemes(texte, true);
}

std::optional<std::int64_t> CentimesSouples(std::string_view texte) {
  return Centiemes(texte, true, true);
}

std::optional<std::uint32_t> GagnantsOfficiels(std::string_view texte) {
  const auto gagnants = Centiemes(texte, false);
  if (!gagnants || *gagnants / 100 > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*gagnants / 100);
}

EtatOfficiel549 EnteteOfficielle549(std::string_view entete) {
  return Colonnes549::Lit(entete).Etat();
}

EtatOfficiel549 LitFichierOfficiel549(std::string_view csv, std::vector<LigneOfficielle549>& lignes) {
  lignes.clear();
  LignesOfficielles fichier(csv);
  const Colonnes549 col = Colonnes549::Lit(fichier.Entete());
  if (const EtatOfficiel549 e = col.Etat(); e != EtatOfficiel549::Ok) return e;

  const int chanceMax = ReglesDe(Formule::Loto549).chanceMax;
  std::vector<std::string_view> champs;
  lignes.reserve(std::min<std::size_t>(csv.size() / 128, 16384));
  std::int32_t date = 0;
  while (fichier.Suivante(col.date, col.derniere, date, champs)) {
    auto champ = [&](std::size_t c) { return ChampOuVide(champs, c); };
    LigneOfficielle549 l;
    l.date = date;
    if (const auto chance = ConvertitEntier(Rogne(champ(col.chance()))); chance && *chance >= 1 && *chance <= chanceMax)
      l.chance = static_cast<std::uint8_t>(*chance);
    std::array<std::string_view, 5> boules;
    for (std::size_t k = 0; k < boules.size(); ++k) boules[k] = champ(col.boules[k]);  // the N° Chance apart
    if (std::array<std::uint8_t, 5> n{}; l.chance != 0 && LitNumeros(boules, n, ReglesDe(Formule::Loto549)))
      l.numeros = n;
    l.rapports = LitRapports(col, champs);
    lignes.push_back(l);
  }
  // The operator writes the newest draw first.
  std::reverse(lignes.begin(), lignes.end());
  std::ranges::stable_sort(lignes, {}, &LigneOfficielle549::date);
  return EtatOfficiel549::Ok;
}

}  // namespace ryx::draws

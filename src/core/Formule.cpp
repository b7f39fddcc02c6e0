/*
 * Holds the fixed description of each game as constant tables: the pools of each era, the winning
 * combinations in rank order, the rents, the draw days and the prices. ReglesDe hands out a game's
 * table. The other functions read that table to find a date's era, the next draw day and the
 * column names, and to put the game's name inside French sentences.
 */
#include "core/Formule.hpp"

#include <array>
#include <initializer_list>

#include "core/utilitaires/Calendrier.hpp"

namespace ryx {

namespace {

// The main pool starts at index 0 of the draw. Its columns are "N1", "N2"… in the lists and
// "boule_1", "boule_2"… in the operator's files, because the name ends with '_'.
constexpr Boules Numeros(int max, int tires) {
  return {"Numéros", max, tires, 0, false, "N", "boule_"};
}

// The complementary number is one ball from the same urn of 49, kept at index 6, after the six
// numbers.
constexpr std::array<Ere, 1> kEres649{{
    {19760519, Numeros(49, 6), {"Complémentaire", 49, 1, 6, true, "Co", "boule_complementaire"}},
}};
// The N° Chance goes from 1 to 10 and sits at kPlaceChance, the index where 6/49 keeps its
// complementary number.
constexpr std::array<Ere, 1> kEres549{{
    {20081006, Numeros(49, 5), {"N° Chance", 10, 1, kPlaceChance, false, "Chance", "numero_chance"}},
}};
// The ranks of EuroMillions: twelve until 06/05/2011 (2+0 won nothing), thirteen from
// 10/05/2011, when 2+2 passed 3+1; from 27/09/2016, 3+2 passed 4+0. In each era the operator's
// winner counts of two ranks stand in the ratio of the odds of their combinations.
constexpr std::array<Combinaison, 12> kRangsEuroMillions2004{
    {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {4, 0}, {3, 2}, {3, 1}, {2, 2}, {3, 0}, {1, 2}, {2, 1}}};
constexpr std::array<Combinaison, 13> kRangsEuroMillions2011{
    {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {4, 0}, {3, 2}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1}, {2, 0}}};
// Against 2011 only {3, 2} and {4, 0} swap: a 3+2 grid now has rank 6, and a 4+0 grid rank 7.
constexpr std::array<Combinaison, 13> kRangsEuroMillions2016{
    {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {3, 2}, {4, 0}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1}, {2, 0}}};
// EuroDreams: the dream number counts only with the six numbers.
constexpr std::array<Combinaison, 6> kRangsEuroDreams{{{6, 1},
                                                       {6, kSecondQuelconque},
                                                       {5, kSecondQuelconque},
                                                       {4, kSecondQuelconque},
                                                       {3, kSecondQuelconque},
                                                       {2, kSecondQuelconque}}};
// Ranks 1 and 2 of EuroDreams are rents: 20 000 € a month for 30 years, 2 000 € for 5 years.
constexpr std::array<int, 2> kRentesEuroDreams{360, 60};

// The stars go from 1 to 9, then 11 from 10/05/2011, then 12 from 27/09/2016.
constexpr std::array<Ere, 3> kEresEuroMillions{{
    {20040213, Numeros(50, 5), {"Étoiles", 9, 2, 5, false, "E", "etoile_"}, kRangsEuroMillions2004},
    {20110510, Numeros(50, 5), {"Étoiles", 11, 2, 5, false, "E", "etoile_"}, kRangsEuroMillions2011},
    {20160927, Numeros(50, 5), {"Étoiles", 12, 2, 5, false, "E", "etoile_"}, kRangsEuroMillions2016},
}};
// The dream number is one ball from 1 to 5 kept after the six numbers. With the ranks above, six
// numbers and the dream give rank 1, six without it rank 2, and five give rank 3 whatever the
// dream.
constexpr std::array<Ere, 1> kEresEuroDreams{{
    {20231106, Numeros(40, 6), {"Numéro dream", 5, 1, 6, false, "Dream", "numero_dream"}, kRangsEuroDreams},
}};

// Each day d sets bit d: Jours({1, 3, 6}) = 2 + 8 + 64 = 74.
constexpr unsigned Jours(std::initializer_list<int> jours) {
  unsigned bits = 0;
  for (int j : jours) bits |= 1u << j;
  return bits;
}

// No draw days and no price, so ProchainTirage proposes today itself and nothing is counted in
// euros. The ranks are left empty, since the Lotos keep them apart.
constexpr Regles kLoto649{
    .formule = Formule::Loto649,
    .nom = "6/49",
    .libelle = "Loto 6/49 (1976-2008)",
    .numeros = 6,
    .numerosMax = 49,
    .complementaire = true,
    .chanceMax = 0,
    .tiragesParDate = 2,
    .premiereDate = 19760519,
    .derniereDate = 20081004,
    .fichierTirages = "Tirages.trg",
    .fichierReglages = "RyxLoto.ini",
    .extensionJeu = ".jeu",
    .equilibre = {123, 183, 2, 4},
    .loto = "Loto 6/49",
    .le = "le ",
    .eres = kEres649,
    .moisDeRente = {},
    .joursTirage = 0,
    .prixAvant = 0,
    .prix = 0,
    .prixDepuis = 0,
    .tableDesGains = false,
    .grilles = true,
    .archive = "",
};

// A grid costs 200 cents for a draw before 20170306 and 220 from that date on.
constexpr Regles kLoto549{
    .formule = Formule::Loto549,
    .nom = "5/49",
    .libelle = "Loto 5/49 + N° Chance (depuis 2008)",
    .numeros = 5,
    .numerosMax = 49,
    .complementaire = false,
    .chanceMax = 10,
    .tiragesParDate = 1,
    .premiereDate = 20081006,
    .derniereDate = 0,
    .fichierTirages = "Loto549.trg",
    .fichierReglages = "Loto549.ini",
    .extensionJeu = ".loto",
    .equilibre = {100, 156, 1, 3},
    .loto = "Loto 5/49",
    .le = "le ",
    .eres = kEres549,
    .moisDeRente = {},
    .joursTirage = Jours({1, 3, 6}),  // Monday, Wednesday and Saturday
    .prixAvant = 200,
    .prix = 220,
    .prixDepuis = 20170306,  // the ranks and the price of 06/03/2017
    .tableDesGains = true,
    .grilles = true,
    .archive = "https://media.fdj.fr/static/csv/loto/loto_201911.zip",
};

constexpr Regles kEuroMillions{
    .formule = Formule::EuroMillions,
    .nom = "euromillions",
    .libelle = "EuroMillions (depuis 2004)",
    .numeros = 5,
    .numerosMax = 50,
    .complementaire = false,
    .chanceMax = 0,
    .tiragesParDate = 1,
    .premiereDate = 20040213,
    .derniereDate = 0,
    .fichierTirages = "EuroMillions.trg",
    .fichierReglages = "EuroMillions.ini",
    .extensionJeu = ".euromillions",
    .equilibre = {0, 0, 0, 0},  // no grids yet
    .loto = "EuroMillions",
    .le = "l'",
    .eres = kEresEuroMillions,
    .moisDeRente = {},
    .joursTirage = Jours({2, 5}),  // Tuesday and Friday
    .prixAvant = 200,
    .prix = 250,
    .prixDepuis = 20140204,
    .tableDesGains = true,
    .grilles = false,
    .archive = "https://media.fdj.fr/static/csv/euromillions/euromillions_202002.zip",
};

// prixAvant equals prix, so every EuroDreams grid costs 250 cents whatever its date.
constexpr Regles kEuroDreams{
    .formule = Formule::EuroDreams,
    .nom = "eurodreams",
    .libelle = "EuroDreams (depuis 2023)",
    .numeros = 6,
    .numerosMax = 40,
    .complementaire = false,
    .chanceMax = 0,
    .tiragesParDate = 1,
    .premiereDate = 20231106,
    .derniereDate = 0,
    .fichierTirages = "EuroDreams.trg",
    .fichierReglages = "EuroDreams.ini",
    .extensionJeu = ".eurodreams",
    .equilibre = {0, 0, 0, 0},  // no grids yet
    .loto = "EuroDreams",
    .le = "l'",
    .eres = kEresEuroDreams,
    .moisDeRente = kRentesEuroDreams,
    .joursTirage = Jours({1, 4}),  // Monday and Thursday
    .prixAvant = 250,
    .prix = 250,
    .prixDepuis = 20231106,
    .tableDesGains = true,
    .grilles = false,
    .archive = "https://media.fdj.fr/static/csv/eurodreams/eurodreams_202311.zip",
};

}  // namespace

// The switch has no default, so the compiler can name a game missing from it.
const Regles& ReglesDe(Formule f) {
  switch (f) {
    case Formule::Loto649:
      return kLoto649;
    case Formule::Loto549:
      return kLoto549;
    case Formule::EuroMillions:
      return kEuroMillions;
    case Formule::EuroDreams:
      return kEuroDreams;
  }
  return kLoto649;  // not reached: every game is named above
}

// The eras run oldest first, and each one begun on or before the date replaces the last. An
// EuroMillions date of 20150101 matches 2004 and 2011 but not 2016, so it gets the 2011 era with
// 11 stars. A date before 20040213 keeps the first era.
const Ere& EreDu(const Regles& r, std::int32_t date) {
  const Ere* e = &r.eres.front();
  for (const Ere& suivante : r.eres)
    if (suivante.depuis <= date) e = &suivante;
  return *e;
}

// Only a pool drawing several balls numbers its heads: "E1", "E2", but "Chance" alone.
std::string EnteteBoule(const Boules& b, int i) {
  return std::string(b.colonne) + (b.tires > 1 ? std::to_string(i + 1) : std::string());
}

// For example "boule_" with i = 2 gives "boule_3", while "numero_chance" stays as it is.
std::string ColonneFdj(const Boules& b, int i) {
  const bool numerote = b.colonneFdj.ends_with('_');
  return std::string(b.colonneFdj) + (numerote ? std::to_string(i + 1) : std::string());
}

// Compares with each game's `nom` exactly, case included, in the order of kFormules.
std::optional<Formule> FormuleNommee(std::string_view nom) {
  for (Formule f : kFormules)
    if (ReglesDe(f).nom == nom) return f;
  return std::nullopt;
}

// For example: "Ryx Loto ne construit pas encore de grilles de l'EuroMillions."
std::string SansGrilles(const Regles& r) {
  return "Ryx Loto ne construit pas encore de grilles " + DuJeu(r.formule) + ".";
}

std::string LeJeu(Formule f) {
  const Regles& r = ReglesDe(f);
  return std::string(r.le) + std::string(r.loto);
}

// Shifts the first byte from lowercase to uppercase ASCII; this holds because both articles, "le "
// and "l'", start with 'l'.
std::string LeJeuEnTete(Formule f) {
  std::string le = LeJeu(f);
  le[0] = static_cast<char>(le[0] - 'a' + 'A');
  return le;
}

// "le Loto 5/49" gives "du Loto 5/49"; "l'EuroDreams" gives "de l'EuroDreams".
std::string DuJeu(Formule f) {
  const std::string le = LeJeu(f);
  return le.starts_with("le ") ? "du " + le.substr(3) : "de " + le;
}

std::string ChanceHorsBornes(const Regles& r) {
  return "Le N° Chance va de 1 à " + std::to_string(r.chanceMax) + ".";
}

// Steps a day at a time, seven at most, until the weekday's bit is set. Under 5/49 a Tuesday (2)
// moves to Wednesday (3), and a Saturday stays as it is.
std::int32_t ProchainTirage(const Regles& r, std::int32_t aujourdhui) {
  if (r.joursTirage == 0) return aujourdhui;
  utilitaires::Jour j = utilitaires::JourDe(aujourdhui);
  for (int i = 0; i < 7 && !(r.joursTirage >> utilitaires::JourSemaine(j) & 1u); ++i) j = utilitaires::JourSuivant(j);
  return utilitaires::Yyyymmdd(j);
}

std::string NumeroHorsBornes(const Regles& r) {
  return "Le numéro va de 1 à " + std::to_string(r.numerosMax) + ".";
}

// 6/49 counting its complementary number gives 7; 5/49 gives 5 whatever the flag, since it has no
// complementary number.
int NumerosComptes(const Regles& r, bool complementaire) {
  return r.numeros + (r.complementaire && complementaire ? 1 : 0);
}

}  // namespace ryx

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ryx {

/// The games the program knows. Each is described by its `Regles`: the statistics, the editors,
/// the files and the windows read the description rather than a literal 6 or 49. Where a game
/// truly behaves otherwise, the code switches over this value with no default, so that the
/// compiler names every place a new game must be told about.
enum class Formule {
  Loto649,       // 1976 to 2008: six numbers from 1 to 49 and a complementary number
  Loto549,       // since 06/10/2008: five numbers from 1 to 49 and a N° Chance from 1 to 10
  EuroMillions,  // since 13/02/2004: five numbers from 1 to 50 and two stars
  EuroDreams,    // since 06/11/2023: six numbers from 1 to 40 and a dream number from 1 to 5
};

/// Every game, in the order of the menus.
inline constexpr std::array<Formule, 4> kFormules{Formule::Loto649, Formule::Loto549, Formule::EuroMillions,
                                                  Formule::EuroDreams};

/// The largest number of any game's main pool: the bound of the arrays indexed by a number.
inline constexpr int kNumeroMaxJeux = 50;

/// One pool of balls a draw takes from: `tires` distinct balls of 1 to `max`, kept in the draw's
/// numbers from index `place` on, in the order drawn.
struct Boules {
  std::string_view nom{};  // "Numéros", "Étoiles", "N° Chance", "Numéro dream", "Complémentaire"
  int max = 0;
  int tires = 0;
  std::size_t place = 0;
  /// The pool's balls are drawn from the main pool, after it (the complementary number).
  bool memeUrne = false;
  /// The head of its column in the lists of draws: "N" (then "N1", "N2"...), "Co", "Chance",
  /// "E" ("E1", "E2"), "Dream".
  std::string_view colonne{};
  /// The name of its columns in the operator's history files: "boule_" ("boule_1"...),
  /// "boule_complementaire", "numero_chance", "etoile_" ("etoile_1", "etoile_2"), "numero_dream".
  std::string_view colonneFdj{};
};

/// The name of the column of the `i`-th ball (from 0) of pool `b` in the operator's files.
std::string ColonneFdj(const Boules& b, int i);

/// The head of the column of the `i`-th ball (from 0) of pool `b` in the lists of draws.
std::string EnteteBoule(const Boules& b, int i);

/// The pools a game draws from a date on, until the next era of the game.
/// A winning combination: how many of the draw's numbers a grid holds, and how many balls of the
/// second pool (`kSecondQuelconque`: whatever it holds of it).
struct Combinaison {
  int numeros = 0;
  int second = 0;
};
inline constexpr int kSecondQuelconque = -1;

struct Ere {
  std::int32_t depuis = 0;  // yyyymmdd, the era's first draw
  Boules numeros;           // the main pool
  Boules second;            // the second pool (`tires` 0 when the game has none)
  /// The combinations that win, in the order of the operator's ranks (rank 1 first): a grid has
  /// the rank of the first one it matches. Empty where the ranks are kept apart (the Lotos).
  std::span<const Combinaison> rangs{};
};

/// The bounds of the generation's balance tests on a grid. Those of 5/49 keep the same share of
/// all five-number grids as those of 6/49 keep of all six-number grids.
struct Equilibre {
  int sommeMin, sommeMax;  // the sum of the numbers
  int pairsMin, pairsMax;  // the even numbers
};

struct Regles {
  Formule formule;
  std::string_view nom;      // "6/49", as the command line takes it
  std::string_view libelle;  // as the menus show it
  /// The numbers of a draw (and of a grid), from 1 to 49.
  int numeros;
  /// The main pool's numbers go from 1 to this (49, 50, 40), in every era of the game.
  int numerosMax;
  /// The draw has a complementary number, which may count as one more number.
  bool complementaire;
  /// The N° Chance goes from 1 to this; 0 for a formula without one.
  int chanceMax;
  /// The draws a date may hold at most (6/49 had two from 12/09/1990).
  int tiragesParDate;
  /// The first draw date (yyyymmdd), and the last one (0 while the formula is still drawn).
  std::int32_t premiereDate;
  std::int32_t derniereDate;
  /// The data files of the formula's draws and of its settings.
  const char* fichierTirages;
  const char* fichierReglages;
  /// What the file dialogs propose for a game file (".jeu", ".loto").
  const char* extensionJeu;
  Equilibre equilibre;
  /// The name of the formula inside a sentence: "Loto 6/49"; and its article, "le " or "l'".
  std::string_view loto;
  std::string_view le;
  /// The eras of the game, oldest first; the first one begins on `premiereDate`.
  std::span<const Ere> eres;
  /// For each rank (from 1) paid as a rent, the months it is paid for: the operator's file gives
  /// the monthly amount (EuroDreams: 360 months for rank 1, 60 for rank 2). Empty: lump sums.
  std::span<const int> moisDeRente;
  /// The days of the week the formula is drawn on, bit d for day d (0 for Sunday to 6 for
  /// Saturday); 0 when the program knows no fixed days (the builders then propose today).
  unsigned joursTirage;
  /// The price of a grid, in euro cents: `prixAvant` for a draw dated before `prixDepuis`,
  /// `prix` from then on; 0 when the program knows no price (nothing is then counted in euros).
  int prixAvant, prix;
  std::int32_t prixDepuis;
  /// Each draw carries its prize table (the amount paid at each rank): what a grid won is known.
  bool tableDesGains;
  /// The program builds, reads and checks grids of the game (not yet for the games it only
  /// keeps the draws and statistics of).
  bool grilles;
  /// The address of the operator's current history archive of the game, which "Mettre à jour
  /// les tirages" downloads unless the player set another; empty for a game no longer drawn.
  std::string_view archive;
};

/// A game in a sentence: "le Loto 5/49", "l'EuroMillions"; after "de": "du Loto 5/49",
/// "de l'EuroDreams"; at the start of a sentence: "Le Loto 5/49", "L'EuroMillions".
std::string LeJeu(Formule f);
std::string DuJeu(Formule f);
std::string LeJeuEnTete(Formule f);

/// What the program says of a command on grids under a game it builds none of.
std::string SansGrilles(const Regles& r);

const Regles& ReglesDe(Formule f);

/// The era a draw dated `date` belongs to: the last one that began on or before it (the first
/// era for an earlier date).
const Ere& EreDu(const Regles& r, std::int32_t date);
/// The era the game is drawn in now: its last one.
inline const Ere& EreCourante(const Regles& r) {
  return r.eres.back();
}

/// "6/49", "5/49", "euromillions" or "eurodreams"; nothing for any other text.
std::optional<Formule> FormuleNommee(std::string_view nom);

/// "Le N° Chance va de 1 à 10.": what the editors and builders say of a N° Chance out of range.
std::string ChanceHorsBornes(const Regles& r);
/// "Le numéro va de 1 à 49.": what the editors say of a number out of the main pool's range.
std::string NumeroHorsBornes(const Regles& r);
/// What the editors say of a line with the same number twice.
inline constexpr const char* kNombresIdentiques = "Il y a deux nombres identiques.";

/// The draw day the builders propose on `aujourdhui` (yyyymmdd): that day when the formula is
/// drawn on it, else the next day of the week it is drawn on; `aujourdhui` itself when the
/// formula has no fixed days.
std::int32_t ProchainTirage(const Regles& r, std::int32_t aujourdhui);

/// The numbers a statistic counts in each draw: the formula's numbers, and the complementary
/// number when the player counts it (under a formula that has one).
int NumerosComptes(const Regles& r, bool complementaire);

/// Under 5/49 a draw keeps its five numbers in N1 to N5 (in the order drawn), nothing in N6,
/// and its N° Chance where 6/49 keeps the complementary number: every statistic that reads the
/// first `NumerosComptes` numbers of a draw then reads the five numbers, and never the chance.
inline constexpr std::size_t kPlaceChance = 6;

/// The file that remembers which formula the program showed last (one line, "6/49" or "5/49").
inline constexpr const char* kFichierFormule = "RyxLoto.formule";

}  // namespace ryx

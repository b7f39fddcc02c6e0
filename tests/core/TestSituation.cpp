// Where the player stands with a game: the draws the table probably lacks, the last draw and the
// next draw day as the main window says them, and the game a new data folder starts on.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "TempDir.hpp"
#include "core/app/Commandes.hpp"
#include "core/app/Depart.hpp"
#include "core/draws/Situation.hpp"
#include "core/utilitaires/Calendrier.hpp"

using namespace ryx;

namespace {

// A table of the given draws, oldest first.
std::unique_ptr<Tirages> Table(std::initializer_list<TTirage> tirages) {
  // Copies the draws into slots 0 upward, so the last draw listed is the last filled slot, which
  // the last-draw test expects; an empty list leaves the fresh table untouched.
  auto t = std::make_unique<Tirages>();
  std::size_t i = 0;
  for (const TTirage& x : tirages) (*t)[i++] = x;
  return t;
}

// Both ends are left out: from Wednesday 09/12/2026 to Monday 14/12/2026 only Saturday 12 lies
// between, so 1; from Saturday 12 to Monday 14 only Sunday does, so 0.
TEST(Situation, TheDrawDaysBetweenTheLastDrawAndTodayBothLeftOutAreMissing) {
  struct Cas {
    const char* nom;
    Formule f;
    std::int32_t dernier, aujourdhui;
    int manquants;
  };
  // Worked cases: 30/12/2026 is a Wednesday, so before Tuesday 05/01/2027 come Saturday 2 and
  // Monday 4, giving 2. From Monday 26/02/2024 to Monday 04/03/2024 the leap day is a Thursday,
  // leaving Wednesday 28 and Saturday 2. EuroDreams from Monday 30/11 to Monday 14/12 passes
  // Thursday 3, Monday 7 and Thursday 10.
  const Cas cas[] = {
      // Today's Loto: Monday, Wednesday and Saturday. 14/12/2026 is a Monday.
      {"samedi, lundi", Formule::Loto549, 20261212, 20261214, 0},  // tonight's draw is not due yet
      {"mercredi, lundi", Formule::Loto549, 20261209, 20261214, 1},
      {"le jour même", Formule::Loto549, 20261214, 20261214, 0},
      {"un tirage daté après aujourd'hui", Formule::Loto549, 20261216, 20261214, 0},
      {"l'historique livré", Formule::Loto549, 20260803, 20261214, 56},
      {"par-dessus l'an", Formule::Loto549, 20261230, 20270105, 2},
      {"un 29 février", Formule::Loto549, 20240226, 20240304, 2},
      // EuroMillions: Tuesday and Friday; EuroDreams: Monday and Thursday.
      {"vendredi, mardi", Formule::EuroMillions, 20261211, 20261215, 0},
      {"vendredi, mercredi", Formule::EuroMillions, 20261211, 20261216, 1},
      {"EuroDreams", Formule::EuroDreams, 20261130, 20261214, 3},
      // A game that ended lacks nothing, nor does an empty table (its history does).
      {"6/49", Formule::Loto649, 20081004, 20261214, 0},
      {"table vide", Formule::Loto549, 0, 20261214, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(draws::TiragesManquants(ReglesDe(c.f), c.dernier, c.aujourdhui), c.manquants) << c.nom;
}

// Main numbers come out sorted ascending and joined by " - ", whatever their order in the draw. A
// Loto 5/49 draw leaves its sixth slot 0 and keeps the chance in the seventh. EuroMillions keeps
// two stars after five numbers and sorts them too, so 12 and 9 give "9 - 12". A today that is
// itself a draw day is written "(ce soir)".
TEST(Situation, EachGameSaysItsLastDrawWithItsSecondPoolAndItsNextDrawDay) {
  struct Cas {
    Formule f;
    TTirage tirage;
    std::int32_t aujourdhui;
    draws::Situation attendue;
  };
  const Cas cas[] = {
      {Formule::Loto549,
       {20261209, {44, 3, 31, 12, 25, 0, 7}, 0},
       20261214,
       {"Loto 5/49", "Dernier tirage : mercredi 09/12/2026", "3 - 12 - 25 - 31 - 44", "N° Chance : 7",
        "Prochain tirage : lundi 14/12/2026 (ce soir)",
        "1 tirage manque probablement : Tirages > Mettre à jour les tirages"}},
      {Formule::EuroMillions,
       {20261211, {50, 1, 2, 3, 4, 12, 9}, 0},
       20261213,
       {"EuroMillions", "Dernier tirage : vendredi 11/12/2026", "1 - 2 - 3 - 4 - 50", "Étoiles : 9 - 12",
        "Prochain tirage : mardi 15/12/2026", ""}},
      // The stars of the first era, read from their own places.
      {Formule::EuroMillions,
       {20040213, {16, 29, 32, 36, 41, 7, 9}, 0},
       20040214,
       {"EuroMillions", "Dernier tirage : vendredi 13/02/2004", "16 - 29 - 32 - 36 - 41", "Étoiles : 7 - 9",
        "Prochain tirage : mardi 17/02/2004", ""}},
      {Formule::EuroDreams,
       {20261130, {40, 1, 2, 3, 4, 5, 5}, 0},
       20261214,
       {"EuroDreams", "Dernier tirage : lundi 30/11/2026", "1 - 2 - 3 - 4 - 5 - 40", "Numéro dream : 5",
        "Prochain tirage : lundi 14/12/2026 (ce soir)",
        "3 tirages manquent probablement : Tirages > Mettre à jour les tirages"}},
      {Formule::Loto649,
       {20081004, {1, 2, 3, 4, 5, 6, 7}, 0},
       20261214,
       {"Loto 6/49", "Dernier tirage : samedi 04/10/2008", "1 - 2 - 3 - 4 - 5 - 6", "Complémentaire : 7",
        "Le Loto 6/49 n'est plus tiré depuis le 04/10/2008.", ""}},
  };
  for (const Cas& c : cas) {
    const auto table = Table({c.tirage});
    const draws::Situation s = draws::SituationDuJeu(c.f, *table, c.aujourdhui);
    // The label only tags failures with the game's name.
    const char* nom = ReglesDe(c.f).libelle.data();
    EXPECT_EQ(s.titre, c.attendue.titre) << nom;
    EXPECT_EQ(s.dernier, c.attendue.dernier) << nom;
    EXPECT_EQ(s.numeros, c.attendue.numeros) << nom;
    EXPECT_EQ(s.second, c.attendue.second) << nom;
    EXPECT_EQ(s.prochain, c.attendue.prochain) << nom;
    EXPECT_EQ(s.manquants, c.attendue.manquants) << nom;
  }
}

// The situation reads the last filled slot: Monday 07/12/2026 with chance 2, and up to Monday
// 14/12 the Wednesday and Saturday are missing. With no draw, the next draw still follows from
// today alone.
TEST(Situation, TheLastDrawIsTheTablesLastAndAnEmptyTableSendsToTheHistory) {
  const auto table = Table({{20261205, {1, 2, 3, 4, 5, 0, 1}, 0}, {20261207, {6, 7, 8, 9, 10, 0, 2}, 0}});
  const draws::Situation s = draws::SituationDuJeu(Formule::Loto549, *table, 20261214);
  EXPECT_EQ(s.dernier, "Dernier tirage : lundi 07/12/2026");
  EXPECT_EQ(s.second, "N° Chance : 2");
  EXPECT_EQ(s.manquants, "2 tirages manquent probablement : Tirages > Mettre à jour les tirages");

  const auto vide = Table({});
  const draws::Situation v = draws::SituationDuJeu(Formule::EuroDreams, *vide, 20261214);
  EXPECT_EQ(v.dernier, "Aucun tirage : Tirages > Charger l'historique officiel");
  EXPECT_EQ(v.numeros, "");
  EXPECT_EQ(v.second, "");
  EXPECT_EQ(v.prochain, "Prochain tirage : lundi 14/12/2026 (ce soir)");
  EXPECT_EQ(v.manquants, "");
}

// From 06/10/2008 to 06/10/2016 the count passes a thousand, so only its first digit, the
// separator written after it and the next two digits are checked.
TEST(Situation, AThousandMissingDrawsAreWrittenAsTheFrenchDo) {
  const auto table = Table({{20081006, {1, 2, 3, 4, 5, 0, 1}, 0}});
  // Three draws a week for eight years.
  const draws::Situation s = draws::SituationDuJeu(Formule::Loto549, *table, 20161006);
  // The literal is split so that the hex escape ends before "25", whose digits would otherwise be
  // read into the escape.
  EXPECT_TRUE(
      s.manquants.starts_with("1\xC2\xA0"
                              "25"))
      << s.manquants;
}

// 1900 is a century not divisible by 400, so it is not a leap year, while 2024 is.
TEST(Situation, TheDayAfterCrossesMonthsYearsAndLeapDays) {
  using utilitaires::Jour;
  const std::pair<Jour, Jour> cas[] = {
      {{2026, 12, 14}, {2026, 12, 15}}, {{2026, 12, 31}, {2027, 1, 1}}, {{2024, 2, 28}, {2024, 2, 29}},
      {{2023, 2, 28}, {2023, 3, 1}},    {{1900, 2, 28}, {1900, 3, 1}},  {{2026, 4, 30}, {2026, 5, 1}},
  };
  for (const auto& [jour, lendemain] : cas) EXPECT_EQ(utilitaires::JourSuivant(jour), lendemain) << jour.jour;
  EXPECT_EQ(utilitaires::Yyyymmdd(utilitaires::JourDe(20240229)), 20240229);
  // With 14/12/2026 a Monday, the 13th is named Sunday.
  EXPECT_EQ(draws::JourEtDate(20261213), "dimanche 13/12/2026");
}

// For every formula, update is offered exactly when the game has no last date, and exactly those
// still-drawn games have a non-empty archive. Being drawn alone enables update; the grid flags
// alone do not.
TEST(Situation, OnlyAGameStillDrawnCanBeUpdated) {
  for (Formule f : kFormules) {
    auto l = std::make_unique<Loto>();
    l->formule = f;
    const EtatCommandes e = EtatDesCommandes(*l, false);
    EXPECT_EQ(Disponible(Disponibilite::MiseAJour, e), ReglesDe(f).derniereDate == 0) << ReglesDe(f).nom;
    EXPECT_EQ(ReglesDe(f).archive.empty(), ReglesDe(f).derniereDate != 0) << ReglesDe(f).nom;
  }
  EXPECT_FALSE(Disponible(Disponibilite::MiseAJour, {.grillable = true, .grilles = true}));
  EXPECT_TRUE(Disponible(Disponibilite::MiseAJour, {.tire = true}));
}

TEST(Situation, AFolderIsNewWithoutAnyGamesDrawsFileNorAGameChosenBefore) {
  struct Cas {
    const char* fichier;  // the one file of the folder; nullptr for none
    bool neuf;
  };
  const Cas cas[] = {
      {nullptr, true},
      {"RyxLoto.ini", true},         // settings alone choose no game
      {"RyxLoto.historique", true},  // nor a history declined
      {"Tirages.trg", false},        // the 6/49 program's folder keeps its game
      {"tirages.TRG", false},        // in any case
      {"Loto549.trg", false},
      {"EuroMillions.trg", false},
      {"EuroDreams.trg", false},
      {"RyxLoto.formule", false},
  };
  for (const Cas& c : cas) {
    TempDir d;
    // Writing nothing through a temporary stream creates the one empty file.
    if (c.fichier) std::ofstream(d.path() / c.fichier) << "";
    EXPECT_EQ(DossierNeuf(d.path()), c.neuf) << (c.fichier ? c.fichier : "vide");
  }
  // The game a new folder starts on must be one still drawn and one that offers grids.
  EXPECT_TRUE(ReglesDe(kFormuleNouveauDossier).derniereDate == 0 && ReglesDe(kFormuleNouveauDossier).grilles);
}

}  // namespace

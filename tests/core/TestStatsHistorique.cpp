// The ten statistics on the operator's real history (4858 draws, 1976 to 2008) must agree with
// one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <vector>

#include "TableTirages.hpp"
#include "core/stats/Deviations.hpp"
#include "core/stats/Ecarts.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Periodes.hpp"
#include "core/stats/Portrait.hpp"
#include "core/stats/Presences.hpp"
#include "core/stats/Retards.hpp"

using namespace ryx;
using namespace ryx::stats;

namespace {

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> champs;
  std::stringstream ss(ligne);
  for (std::string c; std::getline(ss, c, ';');) champs.push_back(c);
  return champs;
}

// The history file read by column names; its rows are newest first, and the second draw of a
// date comes before the first, so both are put back in draw order.
const TableTirages& Historique() {
  static const TableTirages table = [] {
    std::ifstream f(std::string(RYX_TEST_DATA) + "/fdj-loto-197605.csv");
    std::string ligne;
    std::getline(f, ligne);
    std::map<std::string, std::size_t> colonne;
    const auto entete = Champs(ligne);
    for (std::size_t i = 0; i < entete.size(); ++i) colonne[entete[i]] = i;
    const char* noms[] = {"boule_1", "boule_2", "boule_3", "boule_4", "boule_5", "boule_6", "boule_complementaire"};
    struct Ligne {
      int date, rang;
      TableTirages::Numeros n;
    };
    std::vector<Ligne> lignes;
    while (std::getline(f, ligne)) {
      const auto c = Champs(ligne);
      Ligne l{std::stoi(c.at(colonne.at("date_de_tirage"))), std::stoi(c.at(colonne.at("1er_ou_2eme_tirage"))), {}};
      for (std::size_t i = 0; i < 7; ++i) l.n[i] = std::stoi(c.at(colonne.at(noms[i])));
      lignes.push_back(l);
    }
    std::reverse(lignes.begin(), lignes.end());
    std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
      return a.date != b.date ? a.date < b.date : a.rang < b.rang;
    });
    TableTirages t;
    for (const auto& l : lignes) t.Ajoute(l.n).Date(l.date);
    return t;
  }();
  return table;
}

}  // namespace

TEST(StatsHistorique, TheStatisticsAgreeWithOneAnother) {
  const TableTirages& t = Historique();
  const int n = t.taille();
  ASSERT_EQ(n, 4858);
  for (bool complementaire : {false, true}) {
    SCOPED_TRACE(complementaire);
    const Reglages r = Avec(complementaire);
    const ComptesNumeros comptes = Numero(t, r);
    EXPECT_EQ(std::accumulate(comptes.begin(), comptes.end(), 0), (complementaire ? 7 : 6) * n);

    for (const auto& p : {Dizaine(t, r), Septaine(t, r), Finale(t, r)}) {
      EXPECT_EQ(p.tirages, n);
      for (const auto& l : p.lignes) {
        EXPECT_EQ(l.presence + l.absence, n) << l.libelle;
        EXPECT_GT(l.presence, 0) << l.libelle;
      }
    }

    // The portrait's outputs are the counts, and the series ends on them; the deviation at the
    // latest draw is the count less its share.
    const Retards retards = Retardataires(t, r);
    int plusEnRetard = 0;
    for (int x = 1; x <= 49; ++x) {
      const Portrait p = PNumero(t, r, x);
      EXPECT_EQ(p.sorties, comptes[x]) << x;
      EXPECT_EQ(p.valeurs[59], comptes[x]) << x;
      EXPECT_EQ(p.sorties + p.absences(), n);
      EXPECT_EQ(p.date, "04/10/2008");
      EXPECT_EQ(VNumero(t, r, x).valeurs[59], comptes[x] - Attendu(n - 1, complementaire ? 7 : 6, 49)) << x;
      plusEnRetard = std::max(plusEnRetard, p.ecart);
    }
    // No number waited 58 draws or more in this history, so the longest gap is the late number's.
    ASSERT_LT(retards[kRetardNumero].retard, 58);
    EXPECT_EQ(PNumero(t, r, retards[kRetardNumero].element).ecart, retards[kRetardNumero].retard);
    EXPECT_EQ(plusEnRetard, retards[kRetardNumero].retard);

    // Each ten's "Depuis" is its lateness; the latest of them is the late ten.
    const Presences dizaines = Dizaine(t, r);
    int dizaineEnRetard = 0;
    for (const auto& l : dizaines.lignes) dizaineEnRetard = std::max(dizaineEnRetard, l.depuis);
    EXPECT_EQ(retards[kRetardDizaine].retard, dizaineEnRetard);

    // The whole history as a period: the counts of the numbers, and far too many of them.
    Reglages tout = r;
    tout.Periode = 0;
    const Periodes periode = Sorties(t, tout);
    EXPECT_EQ(periode.compte, comptes);
    EXPECT_TRUE(periode.tropLongue);
    EXPECT_EQ(periode.caption, "Sorties par périodes [19/05/1976 - 04/10/2008]");
    EXPECT_FALSE(Sorties(t, r).tropLongue);
  }

  // Gaps without the complementary number: each number of row r has a portrait gap of r.
  const Ecarts ecarts = Ecart(t, ReglesDe(Formule::Loto649));
  EXPECT_EQ(ecarts.caption, "Écarts au tirage 4858 au 04/10/2008");
  int listes = 0;
  for (int g = 0; g < kLignesEcarts; ++g)
    for (int x : ecarts.lignes[static_cast<std::size_t>(g)])
      if (x > 0) {
        ++listes;
        EXPECT_EQ(PNumero(t, {}, x).ecart, g) << x;
      }
  EXPECT_EQ(listes, 49);  // every number came out in the last 50 draws

  const Groupes groupes = Groupe(t, ReglesDe(Formule::Loto649));
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(groupes.total[c], n);
    int somme = 0;
    for (const auto& l : groupes.lignes) somme += l[c];
    EXPECT_EQ(somme, n);
  }
  // Even numbers drawn, counted by the groups, match the counts of the even numbers.
  const ComptesNumeros comptes = Numero(t, {});
  int pairs = 0, pairsParGroupes = 0;
  for (int x = 2; x <= 49; x += 2) pairs += comptes[x];
  for (std::size_t l = 0; l < 7; ++l) pairsParGroupes += static_cast<int>(6 - l) * groupes.lignes[l][0];
  EXPECT_EQ(pairsParGroupes, pairs);
}

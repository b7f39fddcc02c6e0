// Today's Loto's games: grids of five numbers and a N° Chance, their files, their builders, their
// balance tests and their winners by combination and by the ranks of each era.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Selections.hpp"
#include "TempDir.hpp"
#include "commun/RecordingCanvas.hpp"
#include "core/Argent.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/EditeurJeux.hpp"
#include "core/games/EtatJeu.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/Generer.hpp"
#include "core/games/ImpJeux.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/Reduit.hpp"
#include "core/games/SurHistorique.hpp"

using namespace ryx;
using namespace ryx::games;
namespace fs = std::filesystem;

namespace {

const Regles& k649 = ReglesDe(Formule::Loto649);
const Regles& k549 = ReglesDe(Formule::Loto549);

TGrilleJeu Grille549(std::int32_t date, std::array<std::uint8_t, 5> n, std::uint8_t chance) {
  TGrilleJeu g;
  g.date = date;
  std::copy(n.begin(), n.end(), g.n.begin());
  g.chance = chance;
  return g;
}

TTirage Tirage549(std::int32_t date, std::array<std::uint8_t, 5> n, std::uint8_t chance) {
  TTirage t;
  t.date = date;
  std::copy(n.begin(), n.end(), t.n.begin());
  t.n[kPlaceChance] = chance;
  return t;
}

std::unique_ptr<TableJeu> Jeu(std::initializer_list<TGrilleJeu> grilles) {
  auto jeu = std::make_unique<TableJeu>();
  std::copy(grilles.begin(), grilles.end(), jeu->begin());
  return jeu;
}

}  // namespace

// The share of all grids of a formula that each balance test keeps, counted over every grid (all
// C(49, 6) and C(49, 5) of them, through the tests themselves): the 5/49 bounds keep the share
// that the 6/49 bounds keep, as closely as whole bounds allow.
TEST(Jeux549, BalanceBoundsKeepTheShareOfThe649Ones) {
  struct Parts {
    long long grilles = 0, somme = 0, parite = 0, ecart = 0;
  };
  const auto compte = [](const Regles& r) {
    Parts p;
    Grille g{};
    const auto pose = [&](auto&& self, int place, int depuis) -> void {
      if (place == r.numeros) {
        ++p.grilles;
        p.somme += TestSomme(g, r);
        p.parite += TestParite(g, r);
        p.ecart += TestEcart(g, r);
        return;
      }
      for (int n = depuis; n <= 49 - (r.numeros - 1 - place); ++n) {
        g[static_cast<std::size_t>(place)] = n;
        self(self, place + 1, n + 1);
      }
    };
    pose(pose, 0, 1);
    return p;
  };
  const Parts six = compte(k649), cinq = compte(k549);
  ASSERT_EQ(six.grilles, 13983816);
  ASSERT_EQ(cinq.grilles, 1906884);
  const auto part = [](long long n, long long sur) { return static_cast<double>(n) / static_cast<double>(sur); };
  // Sum: 63.67 % of six-number grids from 123 to 183, 64.04 % of five-number grids from 100 to 156
  // (each tail within 0.4 % of the 6/49 one).
  EXPECT_EQ(six.somme, 8903559);
  EXPECT_NEAR(part(cinq.somme, cinq.grilles), part(six.somme, six.grilles), 0.004);
  // Parity: 2 to 4 even numbers of six and 1 to 3 of five keep exactly the same share, 81.05 %.
  EXPECT_EQ(six.parite * cinq.grilles, cinq.parite * six.grilles);
  // Tens: "some tens group left empty" has no bound to move; it keeps 85.8 % of six-number grids
  // and 95.3 % of five-number grids.
  EXPECT_NEAR(part(six.ecart, six.grilles), 0.8584, 0.0001);
  EXPECT_NEAR(part(cinq.ecart, cinq.grilles), 0.9528, 0.0001);
}

// Each row of the combination table, at a draw of each era.
TEST(Jeux549, EachCombinationIsPaidTheRanksOfItsEra) {
  const TTirage avant = Tirage549(20170304, {26, 10, 6, 41, 3}, 9);
  const TTirage apres = Tirage549(kRangs2017, {26, 10, 6, 41, 3}, 9);
  struct Cas {
    std::array<std::uint8_t, 5> n;
    std::uint8_t chance;
    const char* combinaison;  // nullptr: nothing won
    const char* rangsAvant;
    const char* rangsApres;
  };
  const Cas cas[] = {
      {{3, 6, 10, 26, 41}, 9, "5+C", "1", "1"},   {{3, 6, 10, 26, 41}, 1, "5", "2", "2"},
      {{3, 6, 10, 26, 49}, 9, "4+C", "3+6", "3"}, {{3, 6, 10, 26, 49}, 1, "4", "3", "4"},
      {{3, 6, 10, 48, 49}, 9, "3+C", "4+6", "5"}, {{3, 6, 10, 48, 49}, 1, "3", "4", "6"},
      {{3, 6, 47, 48, 49}, 9, "2+C", "5+6", "7"}, {{3, 6, 47, 48, 49}, 1, "2", "5", "8"},
      {{3, 46, 47, 48, 49}, 9, "C", "6", "9"},    {{45, 46, 47, 48, 49}, 9, "C", "6", "9"},
      {{3, 46, 47, 48, 49}, 1, nullptr, "", ""},  {{45, 46, 47, 48, 49}, 1, nullptr, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.combinaison ? c.combinaison : "rien");
    const auto jeu = Jeu({Grille549(20170304, c.n, c.chance)});
    for (const TTirage* t : {&avant, &apres}) {
      const auto lignes = Gagnants(*jeu, *t, Formule::Loto549);
      if (!c.combinaison) {
        EXPECT_TRUE(lignes.empty());
        continue;
      }
      ASSERT_EQ(lignes.size(), 1u);
      EXPECT_EQ(lignes[0].Combinaison(), c.combinaison);
      EXPECT_EQ(TexteRangs(lignes[0].rangs), t == &avant ? c.rangsAvant : c.rangsApres);
    }
  }
}

// The cells of the winners list, as the window and the command line show them.
TEST(Jeux549, TheWinnersListShowsTheMatchedNumbersAndTheChance) {
  const TTirage t = Tirage549(20160507, {35, 33, 42, 20, 14}, 4);
  const auto jeu = Jeu({Grille549(20160507, {1, 2, 3, 4, 5}, 7), Grille549(20160507, {14, 20, 33, 40, 41}, 4)});
  const EnteteGagnants e = Entete(t, Formule::Loto549, nullptr);
  const auto lignes = Gagnants(*jeu, t, Formule::Loto549);
  const auto rangee = [&](int r) {
    std::string s;
    for (int c = 0; c < kColonnesGagnants; ++c) s += CelluleGagnants(e, lignes, r, c) + "|";
    return s;
  };
  EXPECT_EQ(rangee(0), "|Bons num|Rang|14|20|33|35|42|4|");
  EXPECT_EQ(rangee(1), "2|3+C|4+6|14|20|33|||4|");
  EXPECT_EQ(rangee(2), "|||||||||");

  Tirages table{};
  table[0] = t;
  std::string tete, ligne;
  for (int c = 0; c < ColonnesTirages(Formule::Loto549); ++c) {
    tete += CelluleTirages(table, 0, c, Formule::Loto549) + "|";
    ligne += CelluleTirages(table, 1, c, Formule::Loto549) + "|";
  }
  EXPECT_EQ(tete, "|Date|N1|N2|N3|N4|N5|Chance|");
  EXPECT_EQ(ligne, "1|07/05/2016|35|33|42|20|14|4|");
}

// The game against the whole 5/49 history gives, for each combination, the pairs that the
// winners list gives draw by draw.
TEST(Jeux549, TheHistoryCountsWhatEachDrawGives) {
  auto loto = std::make_unique<Loto>();
  loto->formule = Formule::Loto549;
  ASSERT_EQ(draws::ChargeHistorique(*loto).ajoutes, 2669);
  Hasard h;
  h.etat = 20261213;
  const Sel tous = Premiers(49);
  ASSERT_TRUE(SFlash(loto->Jeu, tous, h, 20261216, 300, false, 5));
  DonneChances(loto->Jeu, 300, 0, h);
  const Historique hist = SurHistorique(loto->Jeu, loto->tirages, Formule::Loto549, nullptr);
  std::array<long long, 9> attendu{};
  for (int i = 0; i < NombreTirages(loto->tirages); ++i)
    for (const LigneGagnante& l : Gagnants(loto->Jeu, loto->tirages[static_cast<std::size_t>(i)], Formule::Loto549))
      ++attendu[static_cast<std::size_t>(l.combinaison549)];
  EXPECT_EQ(hist.tirages, 2669);
  EXPECT_EQ(hist.comptes, attendu);
  EXPECT_GT(attendu[8], 0);  // about one pair in eleven wins the chance alone
  EXPECT_EQ(
      std::vector<std::string>(LignesHistorique(Formule::Loto549).begin(), LignesHistorique(Formule::Loto549).end()),
      (std::vector<std::string>{"5+C", "5", "4+C", "4", "3+C", "3", "2+C", "2", "C"}));
}

// The chance numbers of a built game: each of 1 to 10 as often as the count allows, in an order
// that the seed gives; or one number for every grid.
TEST(Jeux549, ChanceNumbersAreSpreadEvenlyOrFixed) {
  for (int n : {1, 7, 10, 25, 8000}) {
    auto jeu = std::make_unique<TableJeu>();
    Hasard h;
    h.etat = static_cast<std::uint32_t>(n);
    DonneChances(*jeu, n, 0, h);
    std::map<int, int> fois;
    for (int i = 0; i < n; ++i) ++fois[(*jeu)[static_cast<std::size_t>(i)].chance];
    EXPECT_EQ(fois.size(), static_cast<std::size_t>(std::min(n, 10))) << n;
    EXPECT_GE(fois.begin()->first, 1);
    EXPECT_LE(fois.rbegin()->first, 10);
    const auto [moins, plus] =
        std::minmax_element(fois.begin(), fois.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(plus->second - moins->second, 1) << n;
    if (n < static_cast<int>(kMaxGrilles)) {
      EXPECT_EQ((*jeu)[static_cast<std::size_t>(n)].chance, 0);  // nothing beyond the grids
    }
  }
  // The same seed gives the same order; another seed another one.
  const auto ordre = [](std::uint32_t graine) {
    auto jeu = std::make_unique<TableJeu>();
    Hasard h;
    h.etat = graine;
    DonneChances(*jeu, 20, 0, h);
    std::string s;
    for (int i = 0; i < 20; ++i) s += std::to_string((*jeu)[static_cast<std::size_t>(i)].chance) + " ";
    return s;
  };
  EXPECT_EQ(ordre(5), ordre(5));
  EXPECT_NE(ordre(5), ordre(6));
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  DonneChances(*jeu, 30, 7, h);
  EXPECT_TRUE(std::all_of(jeu->begin(), jeu->begin() + 30, [](const TGrilleJeu& g) { return g.chance == 7; }));
}

// The builders under 5/49: five different numbers in ascending order, from the selection, the
// generation's grids passing the 5/49 balance tests, the shuffle holding every triple.
TEST(Jeux549, BuildersMakeFiveNumberGrids) {
  const Sel sel = De({30, 2, 48, 7, 19, 11, 25, 33, 41, 14, 3, 27});
  const auto cinq = [](const TableJeu& jeu, int n, const Sel& s) {
    for (int i = 0; i < n; ++i) {
      const TGrilleJeu& g = jeu[static_cast<std::size_t>(i)];
      if (g.n[5] != 0 || !std::is_sorted(g.n.begin(), g.n.begin() + 5) ||
          std::adjacent_find(g.n.begin(), g.n.begin() + 5) != g.n.begin() + 5)
        return false;
      for (std::size_t p = 0; p < 5; ++p)
        if (!s.Contient(g.n[p])) return false;
    }
    return true;
  };
  auto jeu = std::make_unique<TableJeu>();
  Hasard h;
  h.etat = 1;
  ASSERT_EQ(Generer(*jeu, sel, h, 20261216, 200, {}, k549).grilles, 200);
  EXPECT_TRUE(cinq(*jeu, 200, sel));
  for (int i = 0; i < 200; ++i) {
    Grille g{};
    std::copy(jeu->at(static_cast<std::size_t>(i)).n.begin(), jeu->at(static_cast<std::size_t>(i)).n.end(), g.begin());
    ASSERT_TRUE(PasseTests(g, sel, k549)) << i;
  }
  VideJeu(*jeu);
  const ResultatBrassage b = Brassage(*jeu, sel, h, 20261216, 5);
  EXPECT_EQ(b.grilles, 220);
  EXPECT_TRUE(cinq(*jeu, 220, sel));
  EXPECT_EQ(TrousJeu(*jeu, sel), 0);
  VideJeu(*jeu);
  ASSERT_TRUE(SFlash(*jeu, sel, h, 20261216, 50, true, 5));
  EXPECT_TRUE(cinq(*jeu, 50, sel));
  EXPECT_FALSE(SFlash(*jeu, De({1, 2, 3, 4}), h, 20261216, 5, true, 5));
  // The 6/49 tests are those of six numbers: a five-number grid is never mistaken for one.
  EXPECT_FALSE(TestSomme({5, 15, 25, 35, 40, 0}, k649));
  EXPECT_TRUE(TestSomme({5, 15, 25, 35, 40, 0}, k549));
}

// A 5/49 game file: its header, then its grids with their chance; each formula refuses the
// other's games by name; an out-of-range chance makes the file no game.
TEST(Jeux549, GameFilesKeepTheChanceAndRefuseTheOtherFormula) {
  TempDir d;
  auto etat = std::make_unique<EtatJeu>();
  etat->Jeu[0] = Grille549(20261216, {3, 12, 25, 31, 40}, 7);
  etat->Jeu[1] = Grille549(20261216, {1, 2, 3, 4, 5}, 10);
  etat->NomJeu = (d.path() / "a.loto").string();
  etat->JeuModifie = true;
  ASSERT_EQ(etat->SauveJeu(Formule::Loto549).etat, Sauvegarde::Etat::Ecrit);
  const std::string octets = OctetsJeu(etat->Jeu, Formule::Loto549);
  EXPECT_EQ(octets.size(), 36u);
  EXPECT_EQ(octets.substr(0, 12), "RyxLoto 5/49");
  EXPECT_EQ(octets.substr(16, 8), std::string("\x03\x0c\x19\x1f\x28\x07\0\0", 8));

  const LectureJeu lu = LitJeu(d.path() / "a.loto", Formule::Loto549);
  ASSERT_EQ(lu.etat, LectureJeu::Etat::Lu) << lu.message;
  ASSERT_EQ(lu.grilles.size(), 2u);
  EXPECT_EQ(lu.grilles[0], etat->Jeu[0]);
  EXPECT_EQ(lu.grilles[1], etat->Jeu[1]);
  EXPECT_EQ(LigneGrille(lu.grilles[0], Formule::Loto549), "20261216;3;12;25;31;40;7");
  EXPECT_EQ(TexteGrille(lu.grilles[0], Formule::Loto549), "3,  12,  25,  31,  40  + 7");

  const LectureJeu six = LitJeu(d.path() / "a.loto", Formule::Loto649);
  EXPECT_EQ(six.etat, LectureJeu::Etat::Refuse);
  EXPECT_EQ(six.message, "Le fichier a.loto est un jeu du Loto 5/49 : choisissez le Loto 5/49 pour l'ouvrir.");

  auto jeu6 = Jeu({});
  (*jeu6)[0].date = 20081004;
  (*jeu6)[0].n = {1, 2, 3, 4, 5, 6};
  std::string refus = LitOctetsJeu(OctetsJeu(*jeu6, Formule::Loto649), 12, "b.jeu", Formule::Loto549).message;
  EXPECT_EQ(refus, "Le fichier b.jeu est un jeu du Loto 6/49 : choisissez le Loto 6/49 pour l'ouvrir.");
  refus = LitOctetsJeu("n'importe quoi", 14, "c.loto", Formule::Loto549).message;
  EXPECT_EQ(refus, "Le fichier c.loto n'est pas un fichier jeu du Loto 5/49.");
  // An empty file is an empty game under either formula.
  EXPECT_EQ(LitOctetsJeu("", 0, "v.loto", Formule::Loto549).etat, LectureJeu::Etat::Lu);

  for (std::uint8_t chance : {0, 11}) {
    auto mauvais = Jeu({Grille549(20261216, {3, 12, 25, 31, 40}, chance)});
    const std::string o = OctetsJeu(*mauvais, Formule::Loto549);
    EXPECT_EQ(LitOctetsJeu(o, o.size(), "m.loto", Formule::Loto549).etat, LectureJeu::Etat::Refuse) << int{chance};
  }
  EXPECT_EQ(NomJeuChoisi("/tmp/mon jeu", Formule::Loto549), "/tmp/mon jeu.loto");
  EXPECT_EQ(NomJeuChoisi("/tmp/mon jeu", Formule::Loto649), "/tmp/mon jeu.jeu");
}

// The game editor under 5/49: five numbers sorted, the chance in the sixth field, its refusals.
TEST(Jeux549, TheEditorTakesFiveNumbersAndAChance) {
  auto e = std::make_unique<EditeurJeux>();
  e->ChoisitFormule(Formule::Loto549);
  EXPECT_EQ(e->Cellule(0, 6), "Chance");
  Grille champs{};
  e->Ajouter(champs);
  EXPECT_EQ(e->Valider({40, 3, 31, 12, 25, 7}), EditeurJeux::Validation::Ecrite);
  EXPECT_EQ(e->Cellule(1, 1), "3");
  EXPECT_EQ(e->Cellule(1, 5), "40");
  EXPECT_EQ(e->Cellule(1, 6), "7");
  EXPECT_EQ(e->Valider({3, 3, 31, 12, 25, 7}), EditeurJeux::Validation::Identiques);
  EXPECT_EQ(e->Valider({1, 3, 31, 12, 25, 11}), EditeurJeux::Validation::ChanceHorsBornes);
  EXPECT_EQ(e->Valider({1, 3, 31, 12, 25, 0}), EditeurJeux::Validation::ChanceHorsBornes);
  // A chance equal to one of the numbers is no repeat.
  EXPECT_EQ(e->Valider({1, 3, 31, 12, 25, 3}), EditeurJeux::Validation::Ecrite);
  auto jeu = std::make_unique<TableJeu>();
  e->Relit(*jeu, 20261216);
  EXPECT_EQ((*jeu)[0], Grille549(20261216, {1, 3, 12, 25, 31}, 3));
  EXPECT_TRUE((*jeu)[1].vide());
  ASSERT_TRUE(e->Selectionne(1, champs));
  EXPECT_EQ(champs, (Grille{1, 3, 12, 25, 31, 3}));
}

// What a game would have cost and won, on two real draws worked out by hand: 07/05/2016 (2,00 € a
// grid, the N° Chance refunding on top of the numbers' rank, rank 1 paid 0 with no winner) and
// 06/03/2017 (2,20 € a grid, nine ranks).
TEST(Jeux549, TheHistoryGivesTheStakesAndTheWinningsOfEachDraw) {
  auto loto = std::make_unique<Loto>();
  loto->formule = Formule::Loto549;
  ASSERT_EQ(draws::ChargeHistorique(*loto).ajoutes, 2669);
  Tirages deux{};
  std::vector<draws::Rapports> rapports(2);
  for (std::size_t i = 0; i < 2; ++i) {
    deux[i] = loto->tirages[1187 + i];
    rapports[i] = loto->rapports[1187 + i];
  }
  ASSERT_EQ(deux[0].date, 20160507);
  ASSERT_EQ(deux[1].date, 20170306);
  const auto jeu = Jeu({
      Grille549(20160507, {14, 20, 33, 40, 41}, 4),  // 07/05: 3+C, ranks 4 and 6: 12,60 + 2,00
      Grille549(20160507, {1, 2, 3, 4, 5}, 4),       // 07/05: C, rank 6: 2,00
      Grille549(20170306, {3, 6, 10, 40, 41}, 9),    // 06/03: 4+C, rank 3: 1 000,00
      Grille549(20170306, {3, 6, 10, 26, 41}, 2),    // 06/03: 5, rank 2: 100 000,00
      Grille549(20170306, {7, 8, 11, 12, 13}, 9),    // 06/03: C, rank 9: 2,20
      Grille549(20160507, {14, 20, 33, 35, 42}, 4),  // 07/05: 5+C, rank 1, paid 0 (no winner)
  });
  const Historique h = SurHistorique(*jeu, deux, Formule::Loto549, &rapports);
  EXPECT_EQ(h.comptes, (std::array<long long, 9>{1, 1, 1, 0, 1, 0, 0, 0, 2}));
  EXPECT_EQ(h.misesCentimes, 6 * 200 + 6 * 220);
  EXPECT_EQ(h.gainsCentimes, 1260 + 200 + 200 + 100000 + 10000000 + 220);
  EXPECT_EQ(h.sansMontant, 1);
  EXPECT_EQ(TexteCentimes(h.gainsCentimes), "101018,80");
  EXPECT_EQ(TexteCentimes(-5), "-0,05");
  EXPECT_EQ(LignesArgent(h), (std::vector<std::string>{"Mises : 25,20\u00a0€", "Gains : 101\u00a0018,80\u00a0€",
                                                       "Bilan : 100\u00a0993,60\u00a0€",
                                                       "Pour 100\u00a0€ joués : 400\u00a0868\u00a0€ gagnés",
                                                       "1 rang payé sans montant connu (non compté dans les gains)"}));
  // Without the prize tables every rank paid is one without an amount.
  const Historique sans = SurHistorique(*jeu, deux, Formule::Loto549, nullptr);
  EXPECT_EQ(sans.gainsCentimes, 0);
  EXPECT_EQ(sans.sansMontant, 7);
}

// The winners list of one draw says what each grid won, from that draw's prize table (the two
// ranks of a combination before 06/03/2017 added up), and what the game won there; a rank the
// table gives no amount for is said unknown, never counted as 0 €.
TEST(Jeux549, EachWinnerSaysWhatItWonAndTheDrawWhatTheGameWon) {
  auto loto = std::make_unique<Loto>();
  loto->formule = Formule::Loto549;
  ASSERT_EQ(draws::ChargeHistorique(*loto).ajoutes, 2669);
  const TTirage& mai = loto->tirages[1187];
  const TTirage& mars = loto->tirages[1188];
  ASSERT_EQ(mai.date, 20160507);
  const auto jeu = Jeu({
      Grille549(20160507, {14, 20, 33, 40, 41}, 4),  // 07/05: 3+C, ranks 4 and 6: 12,60 + 2,00
      Grille549(20160507, {1, 2, 3, 4, 5}, 4),       // 07/05: C, rank 6: 2,00
      Grille549(20160507, {14, 20, 33, 35, 42}, 4),  // 07/05: 5+C, rank 1, paid 0 (no winner)
      Grille549(20170306, {3, 6, 10, 26, 41}, 2),    // 06/03: 5, rank 2: 100 000,00
  });
  const auto gains = [&](const EnteteGagnants& e, const std::vector<LigneGagnante>& lignes) {
    std::vector<std::string> g;
    for (int r = 0; r <= static_cast<int>(lignes.size()); ++r) g.push_back(CelluleGagnants(e, lignes, r, 9));
    return g;
  };
  const EnteteGagnants e = Entete(mai, Formule::Loto549, &loto->rapports[1187]);
  const auto lignes = Gagnants(*jeu, mai, Formule::Loto549);
  EXPECT_EQ(ColonnesGagnants(Formule::Loto549), 10);
  EXPECT_EQ(gains(e, lignes), (std::vector<std::string>{"Gain", "14,60\u00a0€", "2,00\u00a0€", "inconnu"}));
  EXPECT_EQ(BilanTirage(e, lignes),
            "Tirage du 07/05/2016 : le jeu a gagné 16,60\u00a0€, et 1 rang payé sans montant connu.");

  const EnteteGagnants e2 = Entete(mars, Formule::Loto549, &loto->rapports[1188]);
  const auto lignes2 = Gagnants(*jeu, mars, Formule::Loto549);
  EXPECT_EQ(gains(e2, lignes2), (std::vector<std::string>{"Gain", "100\u00a0000,00\u00a0€"}));
  EXPECT_EQ(BilanTirage(e2, lignes2), "Tirage du 06/03/2017 : le jeu a gagné 100\u00a0000,00\u00a0€.");
  EXPECT_EQ(BilanTirage(e2, {}), "Tirage du 06/03/2017 : le jeu a gagné 0,00\u00a0€.");

  // A draw without prize table (typed in the editor): every gain is unknown.
  const EnteteGagnants sans = Entete(mai, Formule::Loto549, nullptr);
  EXPECT_EQ(gains(sans, lignes), (std::vector<std::string>{"Gain", "inconnu", "inconnu", "inconnu"}));
  EXPECT_EQ(BilanTirage(sans, lignes),
            "Tirage du 07/05/2016 : le jeu a gagné 0,00\u00a0€, et 4 rangs payés sans montant connu.");

  // Under 6/49 the list keeps its nine columns and says the date alone.
  const EnteteGagnants six = Entete(mai, Formule::Loto649, &loto->rapports[1187]);
  EXPECT_EQ(ColonnesGagnants(Formule::Loto649), 9);
  EXPECT_EQ(CelluleGagnants(six, {}, 0, 9), "");
  EXPECT_EQ(BilanTirage(six, {}), "Tirage du 07/05/2016.");
}

// The print of a 5/49 game names the Loto beside its title, with its grids and their price at the
// date of its draw.
TEST(Jeux549, ThePrintOfAGameSaysItsLotoItsGridsAndTheirCost) {
  RecordingCanvas c(2100, 2970, 210, 297);
  const auto jeu = Jeu({Grille549(20261216, {3, 12, 25, 31, 40}, 7), Grille549(20261216, {1, 2, 3, 4, 5}, 10)});
  ImpJeux(c, *jeu, Formule::Loto549);
  const auto t = c.texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(std::tie(t[1].texte, t[1].x1, t[1].y1),
            std::make_tuple(std::string("Loto 5/49 : 2 grilles, 4,40\u00a0€"), 600, 100));
  // Before 06/03/2017 a grid cost 2 €.
  EXPECT_EQ(ResumeJeu(*Jeu({Grille549(20170304, {3, 12, 25, 31, 40}, 7)}), Formule::Loto549),
            "Loto 5/49 : 1 grille, 2,00\u00a0€");
  EXPECT_EQ(ResumeJeu(TableJeu{}, Formule::Loto549), "");
}

// What the game would have given for 100 € played is rounded to the nearest euro, an exact half
// up (never down), and the cents of the other lines are those counted, thousands apart.
TEST(Jeux549, MoneyLinesRoundAnExactHalfUp) {
  const struct {
    long long mises, gains;
    const char* pour100;
  } cas[] = {
      {200, 1, "1"},               // 0,50 €
      {200, 3, "2"},               // 1,50 €
      {200, 5, "3"},               // 2,50 €: up, not to the even 2
      {400, 1, "0"},               // 0,25 €
      {400, 3, "1"},               // 0,75 €
      {220, 1, "0"},               // 0,4545... €
      {2, 9999, "499\u00a0950"},   // 499 950 € exactly
      {2, 10001, "500\u00a0050"},  // 500 050 € exactly
  };
  for (const auto& c : cas) {
    Historique h;
    h.misesCentimes = c.mises;
    h.gainsCentimes = c.gains;
    const std::vector<std::string> l = LignesArgent(h);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3], "Pour 100\u00a0€ joués : " + std::string(c.pour100) + "\u00a0€ gagnés")
        << c.mises << " " << c.gains;
  }
  Historique h;
  h.misesCentimes = 220;
  h.gainsCentimes = 123456789;
  EXPECT_EQ(LignesArgent(h)[1], "Gains : 1\u00a0234\u00a0567,89\u00a0€");
}

// Today's Loto beside the 6/49 one: its draws file, the switch between the formulas, its
// imports and exports, and the statistics counted on five numbers a draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ImportCommun.hpp"
#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "commun/RecordingCanvas.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/Tirages549.hpp"
#include "core/stats/Chance.hpp"
#include "core/stats/Deviations.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Portrait.hpp"

using namespace ryx;
using namespace ryx::draws;
using essai::Fichier;
using essai::Tirage;
namespace fs = std::filesystem;

namespace {

const fs::path kDonnees = fs::path(RYX_TEST_DATA);

// A 5/49 draw as the program keeps it: five numbers, N6 empty, the chance in place 7.
TTirage Tirage549(std::int32_t date, std::array<std::uint8_t, 5> n, std::uint8_t chance) {
  return Tirage(date, {n[0], n[1], n[2], n[3], n[4], 0, chance});
}

std::unique_ptr<Loto> Loto549() {
  auto l = std::make_unique<Loto>();
  l->formule = Formule::Loto549;
  return l;
}

}  // namespace

TEST(Formule549, TheRulesOfEachFormulaAreInOnePlace) {
  EXPECT_EQ(ReglesDe(Formule::Loto649).numeros, 6);
  EXPECT_EQ(ReglesDe(Formule::Loto549).numeros, 5);
  EXPECT_EQ(ReglesDe(Formule::Loto549).chanceMax, 10);
  EXPECT_EQ(FormuleNommee("5/49"), Formule::Loto549);
  EXPECT_EQ(FormuleNommee("6/49"), Formule::Loto649);
  EXPECT_FALSE(FormuleNommee("7/49"));
  // The complementary number counts only under the formula that has one.
  EXPECT_EQ(NumerosComptes(ReglesDe(Formule::Loto649), true), 7);
  EXPECT_EQ(NumerosComptes(ReglesDe(Formule::Loto549), true), 5);
}

// The builders propose the next draw day: today's Loto is drawn on Monday, Wednesday and
// Saturday; the 6/49 program has no fixed days and proposes today.
TEST(Formule549, TheNextDrawDayOfEachFormula) {
  struct Cas {
    Formule f;
    std::int32_t aujourdhui, propose;
  };
  const Cas cas[] = {
      {Formule::Loto549, 20261213, 20261214},  // Sunday: Monday
      {Formule::Loto549, 20261214, 20261214},  // Monday: that day
      {Formule::Loto549, 20261215, 20261216},  // Tuesday: Wednesday
      {Formule::Loto549, 20261217, 20261219},  // Thursday: Saturday
      {Formule::Loto549, 20261219, 20261219},  // Saturday
      {Formule::Loto549, 20261231, 20270102},  // Thursday 31 December: into the next year
      {Formule::Loto549, 20270228, 20270301},  // Sunday 28 February: into March
      {Formule::Loto549, 20280229, 20280301},  // Tuesday 29 February of a leap year: Wednesday
      {Formule::Loto649, 20261213, 20261213},  // a Sunday stays
      {Formule::Loto649, 20261215, 20261215},
  };
  for (const Cas& c : cas) EXPECT_EQ(ProchainTirage(ReglesDe(c.f), c.aujourdhui), c.propose) << c.aujourdhui;
}

TEST(Formule549, TheDrawsFileKeepsTheDrawsAndTheirPrizeTables) {
  auto table = std::make_unique<Tirages>();
  std::vector<Rapports> rapports(kMaxTirages);
  (*table)[0] = Tirage549(20081006, {1, 49, 12, 30, 7}, 10);
  (*table)[1] = Tirage549(20260803, {37, 5, 41, 42, 25}, 1);
  rapports[1].rangs = 9;
  rapports[1].rang[0] = {0, 600000000};
  rapports[1].rang[8] = {235156, 220};
  rapports[1].rang[4] = {952, -1};
  const std::string octets = OctetsTirages549(*table, rapports);
  ASSERT_EQ(octets.size(), 2 * kTailleTirage549);

  auto relue = std::make_unique<Tirages>();
  std::vector<Rapports> relus;
  EXPECT_EQ(LitTirages549(*relue, relus, octets + "partiel"), 2);  // a cut record is left out
  EXPECT_EQ(*relue, *table);
  EXPECT_EQ(relus[0], Rapports{});
  EXPECT_EQ(relus[1], rapports[1]);
}

// The formulas never touch each other's files: switching saves the one shown and loads the
// other from an empty table; a folder of the 6/49 program alone gets no new file.
TEST(Formule549, SwitchingSavesTheFormulaShownAndNeverTouchesTheOther) {
  TempDir dir;
  const fs::path d = dir.path();
  auto loto = std::make_unique<Loto>();
  loto->tirages[0] = Tirage(19990612, {3, 19, 22, 33, 41, 45, 7});
  loto->TiragesModifies = true;
  for (const auto& s : loto->SauveTout(d)) ASSERT_TRUE(s.ok()) << s.fichier;
  EXPECT_FALSE(fs::exists(d / kFichierFormule));
  const std::string tirages649 = LitFichier(d / "Tirages.trg").value();
  const std::string reglages649 = LitFichier(d / "RyxLoto.ini").value();

  std::vector<Sauvegarde> sauvegardes;
  ASSERT_TRUE(loto->ChangeFormule(Formule::Loto549, d, sauvegardes));
  EXPECT_EQ(NombreTirages(loto->tirages), 0);
  loto->tirages[0] = Tirage549(20081006, {1, 49, 12, 30, 7}, 10);
  loto->TiragesModifies = true;
  loto->Periode = 30;
  for (const auto& s : loto->SauveTout(d)) ASSERT_TRUE(s.ok()) << s.fichier;
  EXPECT_EQ(LitFichier(d / "Loto549.trg").value().size(), kTailleTirage549);
  EXPECT_EQ(LitFichier(d / kFichierFormule).value(), "5/49\r\n");
  EXPECT_EQ(Loto::FormuleRetenue(d), Formule::Loto549);

  ASSERT_TRUE(loto->ChangeFormule(Formule::Loto649, d, sauvegardes));
  EXPECT_EQ(LigneTirage(loto->tirages[0], Formule::Loto649), "19990612;3;19;22;33;41;45;7");
  EXPECT_EQ(loto->Periode, 49);
  for (const auto& s : loto->SauveTout(d)) ASSERT_TRUE(s.ok()) << s.fichier;
  EXPECT_EQ(LitFichier(d / "Tirages.trg").value(), tirages649);
  EXPECT_EQ(LitFichier(d / "RyxLoto.ini").value(), reglages649);
  EXPECT_EQ(Loto::FormuleRetenue(d), Formule::Loto649);

  // A damaged record holding a sixth number reads without it: a 5/49 draw has five.
  std::string octets = LitFichier(d / "Loto549.trg").value();
  octets[9] = 44;
  ASSERT_TRUE(EcritFichier(d / "Loto549.trg", octets));

  auto relu = Loto549();
  ASSERT_TRUE(relu->ChargeIni(d));
  ASSERT_TRUE(relu->Charge(d));
  EXPECT_EQ(relu->Periode, 30);
  EXPECT_EQ(LigneTirage(relu->tirages[0], Formule::Loto549), "20081006;1;49;12;30;7;10");
  EXPECT_EQ(relu->tirages[0].n[5], 0);

  // Draws that cannot be saved keep the formula shown: nothing is dropped.
  relu->TiragesModifies = true;
  fs::remove(d / "Loto549.trg");
  fs::create_directory(d / "Loto549.trg");
  sauvegardes.clear();
  EXPECT_FALSE(relu->ChangeFormule(Formule::Loto649, d, sauvegardes));
  EXPECT_EQ(relu->formule, Formule::Loto549);
  EXPECT_EQ(NombreTirages(relu->tirages), 1);
  EXPECT_TRUE(relu->TiragesModifies);
}

// Every issue of the operator's files, in any order and one of them twice, gives each draw
// once, in date order, with its prize table; the export reads back as the same draws.
// Whatever the order the operator's files come in (the latest one first, as a player who fetched
// today's file before the history), each draw the table lacks goes in at its place: every order
// gives the same draws, in date order.
TEST(Formule549, TheOperatorsFilesInEveryOrderGiveTheSameHistory) {
  std::vector<std::string> octets;
  for (const char* f : {"fdj-nouveau-loto-200810.csv", "fdj-loto-201703.csv", "fdj-loto-201902.csv",
                        "fdj-loto-201911.csv", "fdj-loto-201911-2026.csv"}) {
    auto o = LitFichier((kDonnees / f).string());
    ASSERT_TRUE(o) << f;
    octets.push_back(std::move(*o));
  }
  std::vector<std::size_t> ordre{0, 1, 2, 3, 4};
  std::unique_ptr<Loto> reference;
  do {
    auto loto = Loto549();
    for (const std::size_t i : ordre) ASSERT_TRUE(ImporteOctets(*loto, TypeImport::Officiel, octets[i]).lu);
    if (!reference) {
      reference = std::move(loto);
      const int n = NombreTirages(reference->tirages);
      ASSERT_EQ(n, 2669);
      EXPECT_EQ(reference->DernierTirage, n - 1);
      for (int i = 1; i < n; ++i)
        ASSERT_LT(reference->tirages[static_cast<std::size_t>(i - 1)].date,
                  reference->tirages[static_cast<std::size_t>(i)].date);
      continue;
    }
    ASSERT_EQ(loto->tirages, reference->tirages) << ordre[0] << ordre[1] << ordre[2] << ordre[3] << ordre[4];
    // Each draw keeps the prize table of the first file that gave it (the operator's issues of
    // one file differ on a few winner counts); every draw has one.
    for (std::size_t i = 0; i < 2669; ++i) ASSERT_GT(loto->rapports[i].rangs, 0) << loto->tirages[i].date;
    ASSERT_EQ(loto->DernierTirage, reference->DernierTirage);
  } while (std::ranges::next_permutation(ordre).found);
}

TEST(Formule549, ImportsOfTheOperatorsFilesGiveEachDrawOnce) {
  auto loto = Loto549();
  const char* fichiers[] = {
      "fdj-loto-201911.csv",         "fdj-nouveau-loto-200810-ancien.csv", "fdj-nouveau-loto-200810.csv",
      "fdj-loto-201703-extrait.csv", "fdj-loto-201911-2026-extrait.csv",   "fdj-nouveau-loto-200810.csv"};
  int ajoutes = 0;
  for (const char* f : fichiers) {
    const ResultatImport r = Importer(*loto, TypeImport::Csv, kDonnees / f);
    ASSERT_TRUE(r.lu) << f << " : " << r.message;
    EXPECT_EQ(r.rejetes, 0) << f;
    ajoutes += r.ajoutes;
  }
  EXPECT_EQ(NombreTirages(loto->tirages), ajoutes);
  EXPECT_EQ(loto->FiltreImport, static_cast<std::int32_t>(TypeImport::Officiel));
  // Read in the order given, the 2019 file first: what came before it is older, and goes in at
  // its place all the same.
  EXPECT_EQ(loto->tirages[0].date, 20081006);
  EXPECT_EQ(ajoutes, 1954);

  auto complet = Loto549();
  for (const char* f :
       {"fdj-nouveau-loto-200810-ancien.csv", "fdj-nouveau-loto-200810.csv", "fdj-loto-201703-extrait.csv",
        "fdj-loto-201911.csv", "fdj-loto-201911-2026-extrait.csv", "fdj-loto-201911.csv"})
    ASSERT_TRUE(Importer(*complet, TypeImport::Officiel, kDonnees / f).lu) << f;
  const int n = NombreTirages(complet->tirages);
  EXPECT_EQ(n, 1954);
  for (int i = 1; i < n; ++i)
    ASSERT_LT(complet->tirages[static_cast<std::size_t>(i - 1)].date,
              complet->tirages[static_cast<std::size_t>(i)].date);
  EXPECT_EQ(LigneTirage(complet->tirages[0], Formule::Loto549).substr(0, 8), "20081006");
  // 07/05/2016, rank 2: two winners of 150 028,70 euros each.
  const auto mai = std::find_if(complet->tirages.begin(), complet->tirages.end(),
                                [](const TTirage& t) { return t.date == 20160507; });
  ASSERT_NE(mai, complet->tirages.end());
  const Rapports& r = complet->rapports[static_cast<std::size_t>(mai - complet->tirages.begin())];
  EXPECT_EQ(r.rangs, 6);
  EXPECT_EQ(r.rang[1], (Rang{2, 15002870}));
  EXPECT_EQ(LigneTirage(*mai, Formule::Loto549), "20160507;35;33;42;20;14;4");

  TempDir dir;
  const ResultatExport e = Exporter(complet->tirages, dir.path() / "export.csv", Formule::Loto549);
  ASSERT_TRUE(e.ecriture) << e.ecriture.raison();
  auto relu = Loto549();
  const ResultatImport r2 = Importer(*relu, TypeImport::Csv, dir.path() / "export.csv");
  EXPECT_EQ(r2.ajoutes, 1954);
  EXPECT_EQ(relu->tirages, complet->tirages);
}

TEST(Formule549, AHistoryOfTheOtherFormulaIsRefusedAndNamed) {
  auto loto = Loto549();
  const ResultatImport r = Importer(*loto, TypeImport::Officiel, kDonnees / "fdj-loto-197605.csv");
  EXPECT_FALSE(r.lu);
  EXPECT_EQ(r.autreFormule, Formule::Loto649);
  EXPECT_NE(r.message.find("Loto 6/49"), std::string::npos) << r.message;
  EXPECT_EQ(NombreTirages(loto->tirages), 0);

  auto loto649 = std::make_unique<Loto>();
  const ResultatImport r649 = Importer(*loto649, TypeImport::Officiel, kDonnees / "fdj-loto-201911.csv");
  EXPECT_FALSE(r649.lu);
  EXPECT_EQ(r649.autreFormule, Formule::Loto549);

  // The program's own lines too: a 6/49 export under 5/49, a 5/49 export under 6/49.
  TempDir dir;
  const auto lignes649 = Fichier(dir.path(), "a.csv", "19990612;3;19;22;33;41;45;7\r\n");
  const auto lignes549 = Fichier(dir.path(), "b.csv", "20260803;37;5;41;42;25;10\r\n");
  EXPECT_EQ(Importer(*loto, TypeImport::Csv, lignes649).autreFormule, Formule::Loto649);
  const ResultatImport autre = Importer(*loto649, TypeImport::Csv, lignes549);
  EXPECT_EQ(autre.autreFormule, Formule::Loto549);
  EXPECT_EQ(autre.message, kLignes549);
  EXPECT_EQ(NombreTirages(loto649->tirages), 0);
}

// The program's own lines under 5/49: bad lines are counted, never kept.
TEST(Formule549, OwnLinesAreCheckedNumberByNumber) {
  TempDir dir;
  auto loto = Loto549();
  const auto f = Fichier(dir.path(), "lignes.csv",
                         "20081006;1;2;3;4;5;6\r\n"
                         "20081008;1;2;3;4;4;6\r\n"   // a number twice
                         "20081011;1;2;3;4;50;6\r\n"  // outside 1 to 49
                         "20081013;1;2;3;4;5;11\r\n"  // a chance outside 1 to 10
                         "20080927;1;2;3;4;5;6\r\n"   // older than the last one: left out
                         "20081015;10;20;30;40;49;10\r\n"
                         "20081015;11;21;31;41;48;9\r\n");  // one draw a date
  const ResultatImport r = Importer(*loto, TypeImport::Csv, f);
  EXPECT_EQ(r.ajoutes, 2);
  EXPECT_EQ(r.rejetes, 3);
  EXPECT_NE(r.message.find("3 lignes ignorées"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("numéro chance"), std::string::npos) << r.message;
  EXPECT_EQ(LigneTirage(loto->tirages[1], Formule::Loto549), "20081015;10;20;30;40;49;10");
}

// Five numbers a draw, the N° Chance never among them, whatever the complementary setting.
TEST(Formule549, StatisticsCountFiveNumbersADraw) {
  auto table = std::make_unique<Tirages>();
  (*table)[0] = Tirage549(20081006, {1, 2, 3, 30, 49}, 3);
  (*table)[1] = Tirage549(20081008, {2, 3, 25, 26, 27}, 3);
  (*table)[2] = Tirage549(20081011, {3, 10, 11, 12, 13}, 7);
  Reglages r;
  r.formule = Formule::Loto549;
  r.Complementaire = true;

  const auto comptes = stats::Numero(*table, r);
  EXPECT_EQ(comptes[3], 3);
  EXPECT_EQ(comptes[2], 2);
  EXPECT_EQ(comptes[49], 1);
  EXPECT_EQ(comptes[7], 0);  // the chance 7 is no number
  int total = 0;
  for (int n = 1; n <= 49; ++n) total += comptes[static_cast<std::size_t>(n)];
  EXPECT_EQ(total, 15);

  // Even numbers: 2, 30 | 2, 26 | 10, 12: rows (5 - 0) to (0 - 5) by even count.
  const stats::Groupes g = stats::Groupe(*table, ReglesDe(Formule::Loto549));
  EXPECT_EQ(g.lignes[3][0], 3);  // each draw has two even numbers: row (2 - 3)
  EXPECT_EQ(g.total[0], 3);

  // The expected share of a number after draw i is i × 5 / 49 (rounded): number 7, out in each
  // of twelve draws, stands 12 - round(11 × 5 / 49) = 11 above it at the latest draw, where
  // six numbers and the complementary one would expect round(11 × 7 / 49) = 2.
  auto douze = std::make_unique<Tirages>();
  for (int i = 0; i < 12; ++i) (*douze)[static_cast<std::size_t>(i)] = Tirage549(20081006 + i, {7, 1, 2, 3, 4}, 1);
  const stats::Deviation d = stats::VNumero(*douze, r, 7);
  EXPECT_EQ(d.nbValeurs, 11);
  EXPECT_EQ(d.valeurs[10], 11);
  EXPECT_EQ(d.valeurs[9], 10);  // 11 - round(10 × 5 / 49)
  EXPECT_EQ(stats::Attendu(11, 7, 49), 2);
  // The portrait's expected outputs: 12 draws × 5 / 49 = 1,2 (six numbers would give 1,5: 1).
  const stats::Portrait portrait = stats::PNumero(*douze, r, 7);
  EXPECT_EQ(stats::Theoriques(portrait.tirages, portrait.numeros, 49), 1);
  EXPECT_EQ(stats::Theoriques(1954, 5, 49), 199);
  EXPECT_EQ(stats::Theoriques(1954, 6, 49), 239);

  const stats::Chances c = stats::Chance(*table);
  EXPECT_EQ(c.sorties[3], 2);
  EXPECT_EQ(c.depuis[3], 1);
  EXPECT_EQ(c.sorties[7], 1);
  EXPECT_EQ(c.depuis[7], 0);
  EXPECT_EQ(c.sorties[10], 0);
  EXPECT_EQ(c.depuis[10], 3);
}

// The N° Chance graph: a bar a value drawn where it belongs, the most frequent reaching the top,
// a value never out with no bar, and each value and its count written.
TEST(Formule549, TheChanceGraphHasABarForEachValueOut) {
  stats::Chances ch;
  ch.sorties = {0, 10, 5, 0, 0, 0, 0, 0, 0, 0, 20};
  RecordingCanvas c(320, 270);
  stats::GrapheChances(c, ch, 320, 270);
  const auto barres = c.ops(RecordingCanvas::Type::Rectangle);
  ASSERT_EQ(barres.size(), 3u);
  const int axe = barres[0].y2;
  for (const auto& b : barres) EXPECT_EQ(b.y2, axe);
  EXPECT_LT(barres[0].x1, barres[1].x1);
  EXPECT_EQ(axe - barres[2].y1, 2 * (axe - barres[0].y1));  // 20 outputs: twice the bar of 10
  EXPECT_EQ(axe - barres[1].y1, (axe - barres[0].y1) / 2);
  std::vector<std::string> textes;
  for (const auto& t : c.texts()) textes.push_back(t.texte);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "0"), 7);   // the seven counts of 0
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "10"), 2);  // the value 10 and the count 10
}

// The histories shipped with the program: the operator's own draws, offered once to an empty
// folder, never over a draws file.
#include <gtest/gtest.h>

#include <memory>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"
#include "core/fichiers/Fichiers.hpp"

using namespace ryx;
using namespace ryx::draws;
namespace fs = std::filesystem;

namespace {
const fs::path kDonnees = fs::path(RYX_TEST_DATA);
}

// Draw for draw, prize tables included, the shipped history is what the operator's files give.
TEST(Historique, TheShippedHistoryIsTheOperatorsDrawForDraw) {
  const std::pair<Formule, std::vector<const char*>> cas[] = {
      {Formule::Loto649, {"fdj-loto-197605.csv"}},
      {Formule::Loto549,
       {"fdj-nouveau-loto-200810.csv", "fdj-loto-201703.csv", "fdj-loto-201902.csv", "fdj-loto-201911.csv",
        "fdj-loto-201911-2026.csv"}},
  };
  for (const auto& [formule, fichiers] : cas) {
    auto livre = std::make_unique<Loto>(), operateur = std::make_unique<Loto>();
    livre->formule = operateur->formule = formule;
    livre->FiltreImport = 2;
    const ResultatImport r = ChargeHistorique(*livre);
    EXPECT_EQ(livre->FiltreImport, 2);  // no import of the player's: the dialog's kind stays
    ASSERT_TRUE(r.lu) << r.message;
    EXPECT_EQ(r.rejetes, 0);
    for (const char* f : fichiers) ASSERT_TRUE(Importer(*operateur, TypeImport::Officiel, kDonnees / f).lu) << f;
    EXPECT_EQ(livre->tirages, operateur->tirages);
    EXPECT_EQ(livre->rapports, operateur->rapports);
    EXPECT_TRUE(livre->TiragesModifies);
  }
  EXPECT_EQ(Resume(Formule::Loto649).tirages, 4858);
  EXPECT_EQ(Resume(Formule::Loto549).tirages, 2669);
  EXPECT_EQ(QuestionHistorique(Formule::Loto649),
            "Charger l'historique officiel du Loto 6/49 (4 858 tirages, du 19/05/1976 au 04/10/2008) ?");
  const std::string q549 = QuestionHistorique(Formule::Loto549);
  EXPECT_EQ(q549.rfind("Charger l'historique officiel du Loto 5/49 (2 669 tirages, du 06/10/2008 au 19/08/2026) ?", 0),
            0u)
      << q549;
  EXPECT_NE(q549.find("Tirages > Mettre à jour les tirages"), std::string::npos);
}

// Offered to a folder without draws file of that formula, once: a refusal is remembered, and a
// draws file of any content (empty, damaged, a folder in its place) is never replaced.
TEST(Historique, OfferedOnceAndNeverOverADrawsFile) {
  TempDir dir;
  const fs::path d = dir.path();
  EXPECT_TRUE(ProposeHistorique(d, Formule::Loto649));
  EXPECT_TRUE(ProposeHistorique(d, Formule::Loto549));
  ASSERT_TRUE(RefuseHistorique(d, Formule::Loto549));
  ASSERT_TRUE(RefuseHistorique(d, Formule::Loto549));
  EXPECT_FALSE(ProposeHistorique(d, Formule::Loto549));
  EXPECT_TRUE(ProposeHistorique(d, Formule::Loto649));
  EXPECT_EQ(LitFichier(d / kFichierHistoriqueRefuse).value(), "5/49\r\n");

  ASSERT_TRUE(EcritFichier(d / "Tirages.trg", ""));
  EXPECT_FALSE(ProposeHistorique(d, Formule::Loto649));
  fs::remove(d / "Tirages.trg");
  fs::create_directory(d / "TIRAGES.TRG");
  EXPECT_FALSE(ProposeHistorique(d, Formule::Loto649));
}

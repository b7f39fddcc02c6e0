/*
 * Checks the export of draws. TexteExport turns the draws up to the first empty slot into CRLF
 * lines of semicolon-separated values, date first. Exporter writes that text to a file and reports
 * the count, MessageExport words the outcome, and a round trip through Importer must rebuild the
 * same table.
 */
#include <gtest/gtest.h>

#include "ImportCommun.hpp"
#include "TempDir.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/Importer.hpp"

using namespace ryx;
using namespace ryx::draws;
using namespace essai;

TEST(Export, OneCrLfLineADrawUpToTheFirstEmptySlot) {
  Tirages table{};
  table[0] = Tirage(19990612, {3, 19, 22, 33, 41, 45, 7});
  table[1] = Tirage(19990616, {1, 2, 3, 4, 5, 6, 49});
  // Slot 2 is empty, so this draw past it is not exported.
  table[3] = Tirage(19990619, {1, 2, 3, 4, 5, 6, 7});  // after the end of the table
  EXPECT_EQ(TexteExport(table, Formule::Loto649), "19990612;3;19;22;33;41;45;7\r\n19990616;1;2;3;4;5;6;49\r\n");
  EXPECT_EQ(TexteExport(Tirages{}, Formule::Loto649), "");
}

TEST(Export, ExportThenImportGivesTheSameDraws) {
  TempDir dir;
  Loto source;
  // Two draws a date, dates in order.
  for (int i = 0; i < 300; ++i) {
    // Two draws share each day, and the day part stays within 1 to 28, so every date value is
    // valid and the dates rise in order.
    const int jour = i / 2;
    source.tirages[static_cast<std::size_t>(i)] =
        Tirage(19900101 + jour / 28 * 100 + jour % 28, {static_cast<std::uint8_t>(1 + i % 43), 44, 45, 46, 47, 48, 49});
  }
  const auto f = dir.path() / "tirages.csv";
  const auto e = Exporter(source.tirages, f, Formule::Loto649);
  EXPECT_TRUE(e.ecriture);
  EXPECT_EQ(e.exportes, 300);

  Loto loto;
  const auto r = Importer(loto, TypeImport::Csv, f);
  EXPECT_EQ(r.ajoutes, 300);
  EXPECT_EQ(loto.tirages, source.tirages);
}

TEST(Export, AFileThatCannotBeWrittenSaysSo) {
  TempDir dir;
  Tirages table{};
  table[0] = Tirage(19990612, {3, 19, 22, 33, 41, 45, 7});
  // A missing directory, a directory itself and an empty path all fail to open for writing.
  for (const auto& f : {dir.path() / "absent" / "t.csv", dir.path(), std::filesystem::path()}) {
    const auto r = Exporter(table, f, Formule::Loto649);
    EXPECT_FALSE(r.ecriture);
    EXPECT_EQ(r.ecriture.raison().rfind("Erreur en écriture", 0), 0u) << r.ecriture.raison();
  }
}

TEST(Export, TheEndOfAnExportSaysHowManyAndWhere) {
  ResultatExport r;
  r.ecriture = Resultat::Echec(kErreurEcriture);
  EXPECT_EQ(MessageExport(r, "/x/y.csv"), "Erreur en écriture");
  r.ecriture = {};
  // The count is grouped by thousands, the noun agrees with it, and zero has its own wording.
  for (const auto& [n, texte] : std::vector<std::pair<int, std::string>>{
           {4858, "4 858 tirages exportés"}, {1, "1 tirage exporté"}, {0, "Aucun tirage exporté"}}) {
    r.exportes = n;
    EXPECT_EQ(MessageExport(r, "/home/moi/tirages.csv"), texte + " dans le fichier /home/moi/tirages.csv");
  }
}

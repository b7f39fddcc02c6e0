/*
 * Checks the table of 12-byte draw records and Loto's handling of the draws file. It covers a
 * record's bytes and text forms, reading and writing whole tables, and where the table ends. It
 * also covers how Loto loads and saves its draws file according to TiragesModifies, including a
 * file found under another letter case and a file damaged by an undated record before dated ones.
 * It also checks thousands grouping and the one-line summary of a table. Tirage, Octets and
 * Remplit build the inputs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.hpp"
#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"

using namespace ryx;

namespace {

// Builds one record from a yyyymmdd date, the seven balls and the reserved byte.
TTirage Tirage(int date, std::array<std::uint8_t, 7> n, std::uint8_t reserve = 0) {
  TTirage t;
  t.date = date;
  t.n = n;
  t.reserve = reserve;
  return t;
}

std::string Octets(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += static_cast<char>(b);
  return s;
}

// Fills the first n records with dates from 19900101 to 19900128, repeating every 28 records, and
// a sixth ball from 6 to 45. Every date is above 1900, so all n records count.
void Remplit(Tirages& table, int n) {
  for (int i = 0; i < n; ++i)
    table[static_cast<std::size_t>(i)] =
        Tirage(19900101 + i % 28, {1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + i % 40), 49});
}

}  // namespace

// EcritTirage and LitTirage undo each other on the 12 bytes. LigneTirage writes the date, then the
// balls in their stored order, and DateTexte turns yyyymmdd into dd/mm/yyyy.
TEST(TTirage, TwelveLittleEndianBytesFieldByField) {
  const TTirage t = Tirage(19990612, {3, 19, 22, 33, 41, 45, 7});
  unsigned char b[12];
  EcritTirage(t, b);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b), 12),
            Octets({0x54, 0x08, 0x31, 0x01, 0x03, 0x13, 0x16, 0x21, 0x29, 0x2D, 0x07, 0x00}));
  EXPECT_EQ(LitTirage(b), t);
  EXPECT_EQ(LigneTirage(t, Formule::Loto649), "19990612;3;19;22;33;41;45;7");
  EXPECT_EQ(DateTexte(19990612), "12/06/1999");
}

TEST(Tirages, RoundTripKeepsEveryByteIncludingTheReservedOne) {
  Tirages table{};
  table[0] = Tirage(19990612, {3, 19, 22, 33, 41, 45, 7}, 0xAB);
  // -5 + 20000000 is 19999995, which is no calendar day, and balls 0, 50, 200 and 255 fit no pool.
  // The round trip still keeps them, along with the reserved bytes 0xAB and 0x01.
  table[1] = Tirage(-5 + 20000000, {200, 0, 50, 1, 2, 3, 255}, 0x01);  // foreign numbers are carried too
  const std::string octets = OctetsTirages(table);
  ASSERT_EQ(octets.size(), 24u);
  Tirages relu{};
  EXPECT_EQ(LitTirages(relu, octets), 2);
  EXPECT_EQ(relu[0], table[0]);
  EXPECT_EQ(relu[1], table[1]);
  EXPECT_EQ(OctetsTirages(relu), octets);
}

TEST(Tirages, TheFirstDateBelow1900EndsTheTable) {
  Tirages table{};
  Remplit(table, 6);
  // NombreTirages counts records up to the first date below 1900. Record 4 at 1899 stops the count
  // at 4 even though record 5 is dated, and OctetsTirages writes just those 4 records: 48 bytes.
  table[4].date = 1899;
  EXPECT_EQ(NombreTirages(table), 4);
  EXPECT_EQ(OctetsTirages(table).size(), 48u);
  table[0].date = 0;
  EXPECT_EQ(NombreTirages(table), 0);
}

TEST(Tirages, LoadingClearsDatesAndDropsPartialAndExtraRecords) {
  Tirages table{};
  Remplit(table, 10);
  Tirages source{};
  Remplit(source, 3);
  // Three records and five stray bytes: the stray bytes are no record.
  std::string octets = OctetsTirages(source) + std::string(5, '\x07');
  // Three full records make 36 bytes, and the 5 trailing bytes make no record. Record 3's old date
  // is cleared, so the ten records filled before now count only up to 3.
  EXPECT_EQ(LitTirages(table, octets), 3);
  EXPECT_EQ(NombreTirages(table), 3);
  EXPECT_EQ(table[3].date, 0);

  // A file of 8001 records: the first 8000 fill the table, nothing more is read.
  Tirages plein{};
  Remplit(plein, 8000);
  std::string gros = OctetsTirages(plein);
  ASSERT_EQ(gros.size(), 96000u);
  // Appending the first 12 bytes again gives 8001 records, or 96012 bytes. The read stops at 8000
  // and drops the extra record.
  gros += gros.substr(0, 12);
  Tirages relu{};
  EXPECT_EQ(LitTirages(relu, gros), 8000);
  EXPECT_EQ(NombreTirages(relu), 8000);
  EXPECT_EQ(OctetsTirages(relu).size(), 96000u);
}

TEST(Loto, ChargeSauveAndRazFollowTheChangedFlag) {
  TempDir dir;
  Loto loto;
  ASSERT_TRUE(loto.Charge(dir.path()));  // no file: the table stays empty
  EXPECT_EQ(NombreTirages(loto.tirages), 0);
  // DernierTirage is the index of the last counted draw, one less than the count: -1 for none, 2
  // for three.
  EXPECT_EQ(loto.DernierTirage, -1);
  ASSERT_TRUE(loto.SauveTirages(dir.path()).ok());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tirages.trg"));  // unchanged: not written

  Tirages trois{};
  Remplit(trois, 3);
  ASSERT_TRUE(EcritFichier(dir.path() / "Tirages.trg", OctetsTirages(trois)));
  // The write time is taken so that the next save can be shown to leave the file untouched while
  // TiragesModifies is false.
  const auto avant = std::filesystem::last_write_time(dir.path() / "Tirages.trg");
  ASSERT_TRUE(loto.Charge(dir.path()));
  EXPECT_EQ(loto.DernierTirage, 2);
  EXPECT_FALSE(loto.TiragesModifies);
  ASSERT_TRUE(loto.SauveTirages(dir.path()).ok());
  EXPECT_EQ(std::filesystem::last_write_time(dir.path() / "Tirages.trg"), avant);

  // RazTirages clears only the dates and raises TiragesModifies. The save that follows writes zero
  // records and lowers the flag.
  loto.RazTirages();
  EXPECT_TRUE(loto.TiragesModifies);
  EXPECT_EQ(loto.tirages[0].n[0], 1);  // only the dates are cleared
  ASSERT_TRUE(loto.SauveTirages(dir.path()).ok());
  // With every date cleared no record counts, and this format writes no header, so the file holds
  // 0 bytes.
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "Tirages.trg"), 0u);
  EXPECT_FALSE(loto.TiragesModifies);
}

TEST(Loto, FullTableSavesAs96000BytesAndLoadsBackWhole) {
  TempDir dir;
  Loto loto;
  // 8000 records of 12 bytes make 96000 bytes, and the load restores the whole array.
  Remplit(loto.tirages, 8000);
  loto.TiragesModifies = true;
  ASSERT_TRUE(loto.SauveTirages(dir.path()).ok());
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "Tirages.trg"), 96000u);
  Loto relu;
  ASSERT_TRUE(relu.Charge(dir.path()));
  EXPECT_EQ(relu.DernierTirage, 7999);
  EXPECT_EQ(relu.tirages, loto.tirages);
}

TEST(Loto, FindsTheDrawsFileWhateverItsLetterCase) {
  TempDir dir;
  Tirages deux{};
  Remplit(deux, 2);
  // The file is written in capitals, and Charge still finds it.
  ASSERT_TRUE(EcritFichier(dir.path() / "TIRAGES.TRG", OctetsTirages(deux)));
  Loto loto;
  ASSERT_TRUE(loto.Charge(dir.path()));
  EXPECT_EQ(NombreTirages(loto.tirages), 2);
  loto.TiragesModifies = true;
  ASSERT_TRUE(loto.SauveTirages(dir.path()).ok());
  // The save replaced the file that was there, under its own spelling.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "TIRAGES.TRG"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tirages.trg"));
}

TEST(Tirages, WhatTheTableHoldsInAWord) {
  const struct {
    int n;
    const char* milliers;
  } nombres[] = {{0, "0"},
                 {7, "7"},
                 {999, "999"},
                 {1000, "1 000"},
                 {4858, "4 858"},
                 {123456, "123 456"},
                 {1234567, "1 234 567"},
                 {-4858, "-4 858"}};
  // Milliers groups the digits by three from the right, separated by spaces, and keeps a leading
  // minus.
  for (const auto& c : nombres) EXPECT_EQ(Milliers(c.n), c.milliers);

  Tirages t{};
  // ResumeTirages gives a fixed text for an empty table and the singular for one draw. Otherwise
  // it gives the grouped count and the date of the last counted record.
  EXPECT_EQ(ResumeTirages(t), "Aucun tirage");
  t[0].date = 19760519;
  EXPECT_EQ(ResumeTirages(t), "1 tirage, dernier le 19/05/1976");
  // Records 1 to 4856 get 19760520 and record 4857 gets 20081004. So 4858 records count, and the
  // last one's date is the one reported.
  for (std::size_t i = 1; i < 4858; ++i) t[i].date = 19760519 + 1;
  t[4857].date = 20081004;
  EXPECT_EQ(ResumeTirages(t), "4 858 tirages, dernier le 04/10/2008");
}

// A record without a date before good draws is damage, not the end of the table: the file is
// named at the load and never written over, whatever the formula. Trailing empty records are
// only the end of the table.
TEST(Loto, ADamagedRecordBeforeGoodDrawsGuardsItsFile) {
  struct Cas {
    Formule formule;
    std::vector<int> zeros;  // records whose date is zeroed
    int lus;                 // draws read
    std::string dit;         // what the load says ("" when nothing)
  };
  // Record numbers in the messages start at 1, and the count that follows is the dated records
  // after the first undated one. Zeroing indexes 1999 and 2000 of 5000 names n° 2 000 and reads
  // the 1999 records before it. Of the 3000 records after it, 2999 are dated. In the third case
  // index 1 is n° 2; of the 4998 records after it, indexes 2, 3 and 4998 are undated, which leaves
  // 4995. Zeroing only the last two records is a plain end of table: 4998 are read, with no
  // message.
  const std::vector<Cas> cas = {
      {Formule::Loto649,
       {1999, 2000},
       1999,
       "Le fichier Tirages.trg est endommagé : le tirage n° 2 000 n'a pas de date et 2 999 tirages le suivent. Seuls "
       "les 1 999 premiers tirages sont lus, et le fichier ne sera pas modifié."},
      {Formule::Loto549,
       {0},
       0,
       "Le fichier Loto549.trg est endommagé : le tirage n° 1 n'a pas de date et 4 999 tirages le suivent. Aucun "
       "tirage n'est lu, et le fichier ne sera pas modifié."},
      {Formule::Loto649,
       {1, 2, 3, 4998},
       1,
       "Le fichier Tirages.trg est endommagé : le tirage n° 2 n'a pas de date et 4 995 tirages le suivent. Seul le "
       "premier tirage est lu, et le fichier ne sera pas modifié."},
      {Formule::Loto549, {4998, 4999}, 4998, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.dit);
    TempDir dir;
    Loto ecrit;
    ecrit.formule = c.formule;
    Remplit(ecrit.tirages, 5000);
    ecrit.TiragesModifies = true;
    ASSERT_TRUE(ecrit.SauveTirages(dir.path()).ok());
    const std::filesystem::path fichier = dir.path() / ecrit.regles().fichierTirages;
    // Records are 124 bytes for the 5/49 formula and 12 for the 6/49 one. Zeroing the 4 bytes at z
    // times the size removes record z's date.
    const std::size_t taille = c.formule == Formule::Loto549 ? 124 : 12;
    std::string octets = LitFichier(fichier).value();
    for (int z : c.zeros) octets.replace(static_cast<std::size_t>(z) * taille, 4, 4, '\0');
    ASSERT_TRUE(EcritFichier(fichier, octets));

    Loto loto;
    loto.formule = c.formule;
    // Charge's reason is the damage message, empty for a sound file. gardeTirages protects the
    // file exactly when there is damage.
    EXPECT_EQ(loto.Charge(dir.path()).raison(), c.dit);
    EXPECT_EQ(NombreTirages(loto.tirages), c.lus);
    EXPECT_EQ(loto.gardeTirages.Protege(), !c.dit.empty());
    // An import, then the close: the file keeps every byte.
    loto.tirages[static_cast<std::size_t>(c.lus)] = Tirage(20991231, {1, 2, 3, 4, 5, 6, 7});
    loto.TiragesModifies = true;
    const Sauvegarde s = loto.SauveTirages(dir.path());
    // A sound file is saved normally, so only the damaged cases go on to check the refusal.
    if (c.dit.empty()) continue;
    EXPECT_EQ(s.etat, Sauvegarde::Etat::Protege);
    // rfind from position 0 returns 0 only when the message begins with the file name and the
    // damage text.
    EXPECT_EQ(MessagesSauvegarde({s}).at(0).rfind(std::string(ecrit.regles().fichierTirages) +
                                                      " n'a pas été enregistré : il est endommagé (le tirage n° ",
                                                  0),
              0u);
    EXPECT_EQ(LitFichier(fichier).value(), octets);
  }
}

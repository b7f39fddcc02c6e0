/*
 * Reads the lottery operator's official draws file, as a CSV text or as the first .csv entry of a
 * zip archive held in memory. The header is split into names, and the columns wanted are found by
 * name in any letter case. From their positions, `LitFichierOfficiel` tells whether the file can
 * be used and, if so, turns each data line with a valid date into a `LigneOfficielle` (date, first
 * or second draw, numbers). The lines come back sorted oldest first. Each view in the results
 * points into the text that was read.
 */
#include "core/draws/FichierOfficiel.hpp"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "core/app/Reglages.hpp"
#include "core/draws/Champ.hpp"

namespace ryx::draws {

namespace {

bool MemeNom(std::string_view a, std::string_view b) {
  // Only A to Z are folded; accented letters and other bytes must match exactly.
  auto bas = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return bas(x) == bas(y); });
}

bool FinitPar(std::string_view nom, std::string_view suffixe) {
  return nom.size() >= suffixe.size() && MemeNom(nom.substr(nom.size() - suffixe.size()), suffixe);
}

// One to four digits with no sign or blank, so the value never exceeds 9999.
std::optional<int> Chiffres(std::string_view t) {
  if (t.empty() || t.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<std::int32_t> Date(int annee, int mois, int jour) {
  if (annee < 1900 || mois < 1 || mois > 12 || jour < 1 || jour > 31) return std::nullopt;
  // Packs the date as yyyymmdd: 2019, 11, 4 gives 20191104.
  return annee * 10000 + mois * 100 + jour;
}

// The columns the import reads, by their index in the header: the six numbers and the
// complementary number; the draw of the date (first or second) and the N° Chance that tells the
// five-number game.
struct Colonnes : ColonnesNommees {
  std::size_t tirage = kColonneAbsente, chance = kColonneAbsente;

  static Colonnes Lit(std::string_view entete) {
    const std::vector<std::string_view> noms = NomsColonnes(entete);
    Colonnes c;
    static_cast<ColonnesNommees&>(c) = ColonnesNommees::Lit(
        noms, {"boule_1", "boule_2", "boule_3", "boule_4", "boule_5", "boule_6", "boule_complementaire"}, 0,
        [](const std::string&) { return std::vector<NomsRang>{}; });
    c.tirage = Colonne(noms, "1er_ou_2eme_tirage");
    c.chance = Colonne(noms, "numero_chance");
    return c;
  }
};

EtatOfficiel Etat(const Colonnes& col) {
  // A header with numero_chance but no boule_6 column is told apart first, even though it is not
  // complete for the 6/49 columns.
  if (col.chance != kColonneAbsente && col.boules[5] == kColonneAbsente) return EtatOfficiel::NouveauLoto;
  return col.complet ? EtatOfficiel::Ok : EtatOfficiel::PasFdj;
}

struct FermeZip {
  // zip_discard closes the archive without writing anything back into it.
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FermeFichierZip {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

EtatZip LitEntree(zip_t* archive, zip_uint64_t index, std::string& csv) {
  zip_stat_t st;
  zip_stat_init(&st);
  // A stored size above the limit refuses the entry before anything is read; `csv` is left
  // untouched then.
  if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > kTailleImportMax)
    return EtatZip::TropGros;
  std::unique_ptr<zip_file_t, FermeFichierZip> f(zip_fopen_index(archive, index, 0));
  if (!f) return EtatZip::Illisible;
  csv.clear();
  char bloc[65536];
  for (;;) {
    const zip_int64_t n = zip_fread(f.get(), bloc, sizeof bloc);
    if (n < 0) return EtatZip::Illisible;
    if (n == 0) return EtatZip::Ok;
    // The stored size may lie; what is read counts.
    if (csv.size() + static_cast<std::size_t>(n) > kTailleImportMax) return EtatZip::TropGros;
    csv.append(bloc, static_cast<std::size_t>(n));
  }
}

}  // namespace

// Keeps at most jusqua + 1 fields, untrimmed, and drops the rest of the line: "a;b;c;d" with
// jusqua 1 gives "a" and "b". A line with no ";" gives one field, possibly empty.
void Decoupe(std::string_view ligne, std::vector<std::string_view>& champs, std::size_t jusqua) {
  champs.clear();
  while (champs.size() <= jusqua) {
    const std::size_t p = ligne.find(';');
    champs.push_back(ligne.substr(0, p));
    if (p == std::string_view::npos) return;
    ligne.remove_prefix(p + 1);
  }
}

std::vector<std::string_view> NomsColonnes(std::string_view entete) {
  if (entete.substr(0, 3) == "\xEF\xBB\xBF") entete.remove_prefix(3);  // a UTF-8 byte order mark
  std::vector<std::string_view> noms;
  Decoupe(entete, noms);
  // Names are trimmed so that blanks or a CR around them do not break the match in `Colonne`.
  for (std::string_view& nom : noms) nom = Rogne(nom);
  return noms;
}

std::size_t Colonne(const std::vector<std::string_view>& noms, std::string_view nom) {
  // With a name repeated in the header, the first one is used.
  const auto i = std::ranges::find_if(noms, [&](std::string_view n) { return MemeNom(n, nom); });
  return i == noms.end() ? kColonneAbsente : static_cast<std::size_t>(i - noms.begin());
}

std::string_view ChampOuVide(const std::vector<std::string_view>& champs, std::size_t c) {
  return c < champs.size() ? champs[c] : std::string_view{};
}

ColonnesNommees ColonnesNommees::Lit(const std::vector<std::string_view>& noms, const std::vector<std::string>& boules,
                                     int rangsMax,
                                     const std::function<std::vector<NomsRang>(const std::string&)>& nomsRang) {
  ColonnesNommees c;
  c.date = Colonne(noms, "date_de_tirage");
  for (const std::string& nom : boules) c.boules.push_back(Colonne(noms, nom));
  // Ranks are numbered from 1 for `nomsRang`. For each, the name pairs are tried in order until
  // both columns of one pair are found. The first rank with no such pair ends the count, so
  // `rangs` only covers ranks 1 to k that follow one another.
  for (std::size_t r = 0; r < static_cast<std::size_t>(std::min(rangsMax, Rapports::kRangsMax)); ++r) {
    bool nomme = false;
    for (const NomsRang& n : nomsRang(std::to_string(r + 1))) {
      c.gagnants[r] = Colonne(noms, n.gagnants);
      c.rapports[r] = Colonne(noms, n.rapport);
      nomme = c.gagnants[r] != kColonneAbsente && c.rapports[r] != kColonneAbsente;
      if (nomme) break;
    }
    if (!nomme) break;
    c.rangs = static_cast<std::uint8_t>(r + 1);
  }
  c.complet =
      c.date != kColonneAbsente && std::ranges::none_of(c.boules, [](std::size_t b) { return b == kColonneAbsente; });
  // `derniere` is the highest column index a data line must reach; it is only worked out when the
  // date and every ball column were found.
  if (c.complet) {
    c.derniere = c.date;
    for (std::size_t b : c.boules) c.derniere = std::max(c.derniere, b);
    for (std::size_t r = 0; r < c.rangs; ++r) c.derniere = std::max({c.derniere, c.gagnants[r], c.rapports[r]});
  }
  return c;
}

std::optional<std::int32_t> DateOfficielle(std::string_view t) {
  t = Rogne(t);
  // Two forms are read: "20191104", and "4/11/2019" or "04/11/2019" (day and month of one or two
  // digits, year of four). Both give 20191104.
  if (t.size() == 8 && t.find('/') == std::string_view::npos) {
    const auto a = Chiffres(t.substr(0, 4)), m = Chiffres(t.substr(4, 2)), j = Chiffres(t.substr(6, 2));
    if (a && m && j) return Date(*a, *m, *j);
    return std::nullopt;
  }
  const std::size_t p1 = t.find('/'), p2 = t.rfind('/');
  // p1 == p2 refuses a single slash; p2 - p1 > 3 refuses a middle part longer than two characters,
  // including a third slash.
  if (p1 == std::string_view::npos || p1 == p2 || p1 > 2 || p2 - p1 > 3 || t.size() - p2 != 5) return std::nullopt;
  const auto j = Chiffres(t.substr(0, p1)), m = Chiffres(t.substr(p1 + 1, p2 - p1 - 1)), a = Chiffres(t.substr(p2 + 1));
  if (a && m && j) return Date(*a, *m, *j);
  return std::nullopt;
}

EtatOfficiel EnteteOfficielle(std::string_view entete) {
  return Etat(Colonnes::Lit(entete));
}

bool LignesOfficielles::Suivante(std::size_t colonneDate, std::size_t jusqua, std::int32_t& date,
                                 std::vector<std::string_view>& champs) {
  std::string_view ligne;
  // Lines whose date column is missing or not a date are skipped, so blank and trailing lines
  // never count as draws.
  while (lecteur_.Suivante(ligne)) {
    Decoupe(ligne, champs, jusqua);
    if (colonneDate >= champs.size()) continue;
    if (const auto d = DateOfficielle(champs[colonneDate])) {
      date = *d;
      return true;
    }
  }
  return false;
}

EtatOfficiel LitFichierOfficiel(std::string_view csv, std::vector<LigneOfficielle>& lignes) {
  lignes.clear();
  LignesOfficielles fichier(csv);
  const Colonnes col = Colonnes::Lit(fichier.Entete());
  // Any state but Ok returns at once with `lignes` left empty.
  if (const EtatOfficiel e = Etat(col); e != EtatOfficiel::Ok) return e;

  std::vector<std::string_view> champs;
  lignes.reserve(std::min<std::size_t>(csv.size() / 64, 16384));
  LigneOfficielle l;
  // Lines are split only as far as the last column used, the draw column included when present.
  while (fichier.Suivante(col.date, std::max(col.derniere, col.tirage == kColonneAbsente ? 0 : col.tirage), l.date,
                          champs)) {
    if (champs.size() <= col.derniere) continue;
    // Only a draw column that converts to 2 makes a second draw; a missing or other value counts
    // as the first.
    l.tirage = col.tirage < champs.size() && ConvertitEntier(Rogne(champs[col.tirage])) == 2 ? 2 : 1;
    std::array<std::string_view, 7> numeros;
    for (std::size_t k = 0; k < numeros.size(); ++k) numeros[k] = champs[col.boules[k]];
    // A line whose numbers do not pass is still kept, with no numbers.
    l.numeros = NumerosTirage(numeros);
    lignes.push_back(l);
  }
  // The operator writes the newest draw first, and the second draw of a date before the first.
  std::reverse(lignes.begin(), lignes.end());
  std::stable_sort(lignes.begin(), lignes.end(), [](const LigneOfficielle& a, const LigneOfficielle& b) {
    return a.date != b.date ? a.date < b.date : a.tirage < b.tirage;
  });
  return EtatOfficiel::Ok;
}

bool EstZip(std::string_view octets) {
  // Only the first four bytes are looked at; a text shorter than four bytes is never a zip.
  return octets.size() >= 4 && octets.substr(0, 2) == "PK" &&
         (octets.substr(2, 2) == "\x03\x04" || octets.substr(2, 2) == "\x05\x06");
}

namespace {

// A zip archive held in memory, opened for reading; nothing when it does not open.
std::unique_ptr<zip_t, FermeZip> OuvreZip(std::string_view zip) {
  zip_error_t erreur;
  zip_error_init(&erreur);
  // The buffer source reads the caller's bytes in place, so `zip` must stay alive as long as the
  // archive is open.
  zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &erreur);
  zip_t* ouverte = source ? zip_open_from_source(source, ZIP_RDONLY, &erreur) : nullptr;
  zip_error_fini(&erreur);
  // A source the archive did not take is freed here; once open, the archive frees it when
  // discarded.
  if (!ouverte && source) zip_source_free(source);
  return std::unique_ptr<zip_t, FermeZip>(ouverte);  // owns the source from here
}

// The index of each .csv file of an archive, in its order.
std::vector<zip_uint64_t> EntreesCsv(zip_t* archive) {
  std::vector<zip_uint64_t> csv;
  const zip_int64_t entrees = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < entrees; ++i) {
    const char* nom = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    // Entries without a name are skipped; the suffix is matched in any letter case.
    if (nom && FinitPar(nom, ".csv")) csv.push_back(static_cast<zip_uint64_t>(i));
  }
  return csv;
}

}  // namespace

EtatZip CsvDuZip(std::string_view zip, std::string& csv) {
  const auto archive = OuvreZip(zip);
  if (!archive) return EtatZip::Illisible;
  const std::vector<zip_uint64_t> entrees = EntreesCsv(archive.get());
  if (entrees.empty()) return EtatZip::SansCsv;
  // Only the first .csv entry is read, even when there are several.
  return LitEntree(archive.get(), entrees.front(), csv);
}

// Lets the caller tell how many .csv entries there are; nothing when the archive does not open.
std::optional<std::size_t> NombreCsvDuZip(std::string_view zip) {
  const auto archive = OuvreZip(zip);
  if (!archive) return std::nullopt;
  return EntreesCsv(archive.get()).size();
}

}  // namespace ryx::draws

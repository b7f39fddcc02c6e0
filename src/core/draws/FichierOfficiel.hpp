#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/draws/Champ.hpp"
#include "core/draws/Rapports.hpp"

namespace ryx::draws {

/// One draw row of the operator's history file.
struct LigneOfficielle {
  std::int32_t date = 0;    // yyyymmdd
  std::uint8_t tirage = 1;  // 1 or 2: the first or second draw of that date
  /// boule_1 .. boule_6, boule_complementaire; nothing when one is missing, outside 1 to 49
  /// or repeated.
  std::optional<Numeros7> numeros;
};

enum class EtatOfficiel {
  Ok,
  PasFdj,       // the header lacks the columns of the 6/49 Loto
  NouveauLoto,  // the five-number game that followed it (numero_chance, no boule_6)
};

/// Reads the operator's ";"-separated history file by the names of its columns: the rows whose
/// date reads (yyyymmdd or dd/mm/yyyy), oldest first, the first draw of a date before the
/// second. Lines end at CR, LF or both.
EtatOfficiel LitFichierOfficiel(std::string_view csv, std::vector<LigneOfficielle>& lignes);

/// What the header line of a file says of it: the operator's history file (Ok), the
/// five-number game, or neither.
EtatOfficiel EnteteOfficielle(std::string_view entete);

/// A date of the operator's files as yyyymmdd: "20081004" or "04/10/2008". Only the form is
/// read here: whether that day exists is `DateValide`'s to say, where every draw is added, so that
/// a row dated 31/02 is named among the rows left out rather than passed over.
std::optional<std::int32_t> DateOfficielle(std::string_view texte);

/// True when the bytes are a zip archive rather than a text.
bool EstZip(std::string_view octets);

enum class EtatZip { Ok, Illisible, SansCsv, TropGros };

/// The content of the first .csv file of a zip archive held in memory.
EtatZip CsvDuZip(std::string_view zip, std::string& csv);
/// How many .csv files a zip archive held in memory holds; nothing when it does not open.
std::optional<std::size_t> NombreCsvDuZip(std::string_view zip);

// What the readers of the operator's files share: columns found by name in the header line.

/// The index of a column the header does not name.
inline constexpr std::size_t kColonneAbsente = static_cast<std::size_t>(-1);

/// The ";"-separated fields of a line, untrimmed, up to field `jusqua` at most.
void Decoupe(std::string_view ligne, std::vector<std::string_view>& champs, std::size_t jusqua = kColonneAbsente);

/// The names of the columns of a header line, trimmed, after a UTF-8 byte order mark if any.
std::vector<std::string_view> NomsColonnes(std::string_view entete);

/// The index of the first column called `nom` (ASCII case ignored), or kColonneAbsente.
std::size_t Colonne(const std::vector<std::string_view>& noms, std::string_view nom);

/// Field `c` of a row cut by `Decoupe`; empty when the row stops before it.
std::string_view ChampOuVide(const std::vector<std::string_view>& champs, std::size_t c);

/// The names the winners and the amount of one rank may have in a header, tried in order.
struct NomsRang {
  std::string gagnants, rapport;
};

/// The columns a reader of the operator's history files takes, found by name in the header:
/// the date, the balls (in the order their names are given), and the prize table's ranks from
/// rank 1 on, as long as both the winners and the amount of a rank are named.
struct ColonnesNommees {
  std::size_t date = kColonneAbsente;
  std::vector<std::size_t> boules;
  std::array<std::size_t, Rapports::kRangsMax> gagnants{}, rapports{};
  std::uint8_t rangs = 0;
  /// The date and every ball are named.
  bool complet = false;
  /// The highest index of those columns and of the ranks' (0 when not `complet`).
  std::size_t derniere = 0;

  /// `nomsRang(k)` gives the names rank k ("1", "2", ...) may have; at most `rangsMax` ranks.
  static ColonnesNommees Lit(const std::vector<std::string_view>& noms, const std::vector<std::string>& boules,
                             int rangsMax, const std::function<std::vector<NomsRang>(const std::string&)>& nomsRang);
};

/// The lines of an operator's file: its header line, then its draw rows.
class LignesOfficielles {
 public:
  explicit LignesOfficielles(std::string_view csv) : lecteur_(csv) { lecteur_.Suivante(entete_); }

  /// The first line; empty for an empty text.
  std::string_view Entete() const { return entete_; }

  /// The next row whose field `colonneDate` is a date (`DateOfficielle`), cut into its fields
  /// up to field `jusqua` at most; false when the text is over.
  bool Suivante(std::size_t colonneDate, std::size_t jusqua, std::int32_t& date, std::vector<std::string_view>& champs);

 private:
  LecteurLignes lecteur_;
  std::string_view entete_;
};

/// Largest file, or file inside a zip, that the import reads.
inline constexpr std::size_t kTailleImportMax = 16u << 20;  // a full table is about 1 MB

}  // namespace ryx::draws

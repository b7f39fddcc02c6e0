#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ryx {

/// One draw row of the operator's history file, its numbers still as text.
struct LigneOfficielle {
  std::int32_t date = 0;  // yyyymmdd
  int tirage = 1;         // 1 or 2: the first or second draw of that date
  std::array<std::string_view, 7> numeros;  // boule_1 .. boule_6, boule_complementaire
};

enum class EtatOfficiel {
  Ok,
  PasFdj,       // the header lacks the columns of the 6/49 Loto
  NouveauLoto,  // the five-number game that followed it (numero_chance, no boule_6)
};

/// Reads the operator's ";"-separated history file by the names of its columns: the rows whose
/// date reads (yyyymmdd or dd/mm/yyyy), oldest first, the first draw of a date before the
/// second. Rows are views into `csv`. Lines end at CR, LF or both.
EtatOfficiel LitFichierOfficiel(std::string_view csv, std::vector<LigneOfficielle>& lignes);

/// A date of the operator's files as yyyymmdd: "20081004" or "04/10/2008".
std::optional<std::int32_t> DateOfficielle(std::string_view texte);

/// True when the bytes are a zip archive rather than a text.
bool EstZip(std::string_view octets);

enum class EtatZip { Ok, Illisible, SansCsv, TropGros };

/// The content of the first .csv file of a zip archive held in memory.
EtatZip CsvDuZip(std::string_view zip, std::string& csv);

/// Largest file, or file inside a zip, that the import reads.
inline constexpr std::size_t kTailleImportMax = 64u << 20;

}  // namespace ryx

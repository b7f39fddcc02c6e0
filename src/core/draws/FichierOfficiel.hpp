#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/draws/Champ.hpp"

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

/// A date of the operator's files as yyyymmdd: "20081004" or "04/10/2008".
std::optional<std::int32_t> DateOfficielle(std::string_view texte);

/// True when the bytes are a zip archive rather than a text.
bool EstZip(std::string_view octets);

enum class EtatZip { Ok, Illisible, SansCsv, TropGros };

/// The content of the first .csv file of a zip archive held in memory.
EtatZip CsvDuZip(std::string_view zip, std::string& csv);

/// Largest file, or file inside a zip, that the import reads.
inline constexpr std::size_t kTailleImportMax = 16u << 20;  // a full table is about 1 MB

}  // namespace ryx::draws

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/draws/Rapports.hpp"

namespace ryx::draws {

/// One draw row of the operator's history file of the 5/49 Loto.
struct LigneOfficielle549 {
  std::int32_t date = 0;  // yyyymmdd
  /// boule_1 .. boule_5 in the order drawn; nothing when one is missing, outside 1 to 49 or
  /// repeated, or when the N° Chance is missing or outside 1 to 10.
  std::optional<std::array<std::uint8_t, 5>> numeros;
  /// numero_chance, from 1 to 10; 0 when it does not read.
  std::uint8_t chance = 0;
  /// The main draw's ranks as the header names them (1 to 6 up to 04/03/2017, 1 to 9 from
  /// 06/03/2017). A rank whose number of winners does not read has no winner and no amount.
  Rapports rapports;
  bool operator==(const LigneOfficielle549&) const = default;
};

enum class EtatOfficiel549 {
  Ok,
  Loto649,  // the header is the 6/49 Loto's (boule_6, boule_complementaire)
  PasFdj,   // the header lacks the columns of the 5/49 Loto
};

/// What the windows say of a 6/49 history given where a 5/49 one is awaited.
inline constexpr const char* kFichierLoto649 =
    "Ce fichier est celui du Loto 6/49 (1976-2008) : ce n'est pas un fichier du Loto 5/49.";

/// Reads the operator's ";"-separated 5/49 history by the names of its columns, whatever their
/// count and order: the rows whose date reads (yyyymmdd or dd/mm/yyyy), oldest first. The second
/// draw's columns of the files since 2019 are not read. Lines end at CR, LF or both.
EtatOfficiel549 LitFichierOfficiel549(std::string_view csv, std::vector<LigneOfficielle549>& lignes);

/// What the header line of a file says of it.
EtatOfficiel549 EnteteOfficielle549(std::string_view entete);

/// An amount of the operator's files in euro cents, read from its text: digits that blanks
/// (space, and the no-break spaces U+00A0 and U+202F in UTF-8) may group, then a decimal comma
/// and one or two decimals. "150028,7" is 15002870, "1 777 190" is 177719000. Nothing when the
/// text is empty or is not such an amount (a third decimal other than 0, a sign, a point).
std::optional<std::int64_t> CentimesOfficiels(std::string_view texte);

/// The same, as the operator's EuroMillions and EuroDreams files also write amounts: with a
/// decimal point ("93.4") or without units (",90" is 90).
std::optional<std::int64_t> CentimesSouples(std::string_view texte);

/// A number of winners of the operator's files: digits that blanks may group; nothing when it
/// does not read or passes 4 294 967 295.
std::optional<std::uint32_t> GagnantsOfficiels(std::string_view texte);

}  // namespace ryx::draws

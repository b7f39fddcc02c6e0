#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Formule.hpp"

namespace ryx {

/// The four settings of RyxLoto.ini.
struct Reglages {
  bool Complementaire = false;       // the complementary number counts as a seventh number
  std::int32_t Periode = 49;         // how many of the latest draws the period looks at
  std::int32_t FiltreImport = 1;     // the file kind last chosen in the import dialog
  std::string TexteReserve = "csv";  // carried from the file back to it, used by nothing
  /// The formula these settings are of (not written in the file: each formula has its own).
  Formule formule = Formule::Loto649;

  bool operator==(const Reglages&) const = default;
};

constexpr std::int32_t kPeriodeMinimale = 20;
constexpr std::int32_t kPeriodeDefaut = 49;

/// Reads the settings file's text. A missing file reads as empty text: every line then yields
/// nothing (false, 0 then 49, 0, empty text). An integer line that holds other text reads 0.
Reglages LitReglages(std::string_view texte);

/// The settings file's four lines, each ended by CR LF.
std::string TexteReglages(const Reglages& r);

/// A typed text as a signed 32-bit integer: optional blanks in front, an optional sign, then
/// decimal digits and nothing else. Nothing when it does not convert or does not fit.
std::optional<std::int32_t> ConvertitEntier(std::string_view texte);

}  // namespace ryx

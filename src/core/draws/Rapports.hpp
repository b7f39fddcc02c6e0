#pragma once

#include <array>
#include <cstdint>

namespace ryx::draws {

/// One rank of a draw's prize table, as the operator's file gives it.
struct Rang {
  std::uint32_t gagnants = 0;
  /// The amount paid to each winner, in euro cents; -1 when the file gives none.
  std::int64_t centimes = -1;
  bool operator==(const Rang&) const = default;
};

/// The prize table of a draw: 6 or 9 ranks for the 5/49 Loto (9 from 06/03/2017), 12 or 13 for
/// EuroMillions (13 from 10/05/2011), 6 for EuroDreams; 0 when unknown (a draw typed in the
/// editor or imported from the program's own lines).
struct Rapports {
  static constexpr int kRangsMax = 13;
  std::uint8_t rangs = 0;
  std::array<Rang, kRangsMax> rang{};
  bool operator==(const Rapports&) const = default;
};

/// The ranks a record of the 5/49 draws file holds, whatever the size of `Rapports`.
inline constexpr int kRangs549 = 9;

}  // namespace ryx::draws

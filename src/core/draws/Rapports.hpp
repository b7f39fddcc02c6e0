#pragma once

#include <array>
#include <cstdint>

namespace ryx::draws {

/// One rank of a 5/49 draw's prize table, as the operator's file gives it.
struct Rang {
  std::uint32_t gagnants = 0;
  /// The amount paid to each winner, in euro cents; -1 when the file gives none.
  std::int64_t centimes = -1;
  bool operator==(const Rang&) const = default;
};

/// The prize table of a 5/49 draw: 6 ranks up to 04/03/2017, 9 from 06/03/2017; 0 when unknown
/// (a draw typed in the editor or imported from the program's own lines).
struct Rapports {
  static constexpr int kRangsMax = 9;
  std::uint8_t rangs = 0;
  std::array<Rang, kRangsMax> rang{};
  bool operator==(const Rapports&) const = default;
};

}  // namespace ryx::draws

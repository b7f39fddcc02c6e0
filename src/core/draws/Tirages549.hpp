#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/draws/Rapports.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// A record of the 5/49 draws file, little-endian: the 12 bytes of a draw record (the date,
/// N1 to N5, a 0, the N° Chance, the reserved byte), the number of ranks of the prize table and
/// three zero bytes, then nine ranks of 12 bytes (the winners on 4 bytes, the amount paid to
/// each in euro cents on 8, -1 for none).
inline constexpr std::size_t kTailleTirage549 = 124;

/// Fills the table and the prize tables (one a slot, `rapports` is resized to the table's
/// size) from the bytes of a 5/49 draws file, as `LitTirages` does for 6/49. Returns the number
/// of records read.
int LitTirages549(Tirages& table, std::vector<Rapports>& rapports, std::string_view octets);

/// The bytes of a 5/49 draws file: the slots up to the first empty one, each with its prize
/// table (an empty one for a slot `rapports` does not reach).
std::string OctetsTirages549(const Tirages& table, const std::vector<Rapports>& rapports);

}  // namespace ryx::draws

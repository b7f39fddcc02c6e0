#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/draws/TTirage.hpp"

namespace ryx {

/// The draw table: 8000 slots, oldest draw first, ended by the first empty slot.
using Tirages = std::array<TTirage, kMaxTirages>;

/// The number of draws: the slots before the first empty one.
int NombreTirages(const Tirages& table);

/// Fills the table from the bytes of a draws file. Every slot's date is cleared first, then
/// the whole records are read in order; a trailing partial record and everything after the
/// 8000th record are left out. Returns the number of records read.
int LitTirages(Tirages& table, std::string_view octets);

/// The draws that a file's first `enregistrements` records hold after the first empty slot:
/// a file read with any is damaged, since the table ends at that slot and a save would drop
/// them.
int TiragesCaches(const Tirages& table, int enregistrements);

/// The bytes of a draws file: the slots up to the first empty one, 12 bytes each.
std::string OctetsTirages(const Tirages& table);

/// Empties the table: every slot's date becomes 0, the other bytes stay.
void VideTirages(Tirages& table);

/// A count as the French write it, thousands apart: "4 858"; `separateur` may be a
/// non-breaking space, for a text that must never break inside a number.
std::string Milliers(int n, std::string_view separateur = " ");
/// The non-breaking space, in UTF-8.
inline constexpr std::string_view kEspaceInsecable = "\xC2\xA0";

/// What the table holds, for the main window's status bar: "4 858 tirages, dernier le
/// 04/10/2008", "1 tirage, dernier le ...", or "Aucun tirage".
std::string ResumeTirages(const Tirages& table);

}  // namespace ryx

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Formule.hpp"

namespace ryx {

/// One draw: its date as yyyymmdd, the six numbers drawn, the complementary number and a
/// reserved byte that is carried from file to file untouched.
struct TTirage {
  std::int32_t date = 0;
  std::array<std::uint8_t, 7> n{};  // n[0..5] = N1..N6, n[6] = N7, the complementary number
  std::uint8_t reserve = 0;

  /// A slot whose date is below 1900 is empty and ends the table.
  bool vide() const { return date < 1900; }
  bool operator==(const TTirage&) const = default;
};

constexpr std::size_t kTailleTirage = 12;  // bytes of one record in Tirages.trg
constexpr std::size_t kMaxTirages = 8000;  // slots of the draw table
/// The bound of the arrays indexed by a number (slot 0 unused): the largest number of any game.
/// Which numbers a game draws is its description's `numerosMax`.
constexpr int kMaxNumero = kNumeroMaxJeux;

/// True for a number of the main pool of the game `r`: 1 to its `numerosMax`.
constexpr bool NumeroValide(int n, const Regles& r) {
  return n >= 1 && n <= r.numerosMax;
}
/// Little-endian, field by field: the same 12 bytes on every machine.
void EcritTirage(const TTirage& t, unsigned char* octets);
TTirage LitTirage(const unsigned char* octets);

/// The export form of a date and of a whole draw: "yyyymmdd;N1;...;N7" under 6/49,
/// "yyyymmdd;N1;...;N5;C" under 5/49 (C the N° Chance), "yyyymmdd;N1;...;N5;E1;E2" under
/// EuroMillions and "yyyymmdd;N1;...;N6;D" under EuroDreams, in the order drawn.
std::string LigneTirage(const TTirage& t, Formule f);

/// "dd/mm/yyyy" for a date held as yyyymmdd.
std::string DateTexte(std::int32_t date);

/// Whether a draw or a grid may be dated `yyyymmdd`: a day of the calendar from 1 January 1900
/// on (a date below 1900 marks an empty slot). The one check of every date read or typed.
bool DateValide(long long yyyymmdd);

/// A date as read from a file, for a message: "dd/mm/yyyy" when it has eight digits, else its
/// digits as they are ("1900", "2147483647").
std::string DateLue(long long yyyymmdd);

}  // namespace ryx

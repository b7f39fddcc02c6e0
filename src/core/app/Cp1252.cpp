/*
 * Converts through code points: a byte outside 0x80–0x9F is the code point of the same number, and
 * one inside goes through a 32-entry table, indexed when decoding and searched when encoding.
 */
#include "core/app/Cp1252.hpp"

#include <array>
#include <cstdint>

namespace ryx {

namespace {

// The characters of bytes 0x80 to 0x9F; the other bytes are the same number in Unicode.
constexpr std::array<char32_t, 32> kHaut = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The bytes and the table entries all stay below 0x10000, so three bytes are the most ever needed.
void AjouteUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Table index i is byte 0x80 + i; any other code point above 0x7F and outside 0xA0–0xFF becomes
// '?'.
char Octet(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHaut.size(); ++i)
    if (kHaut[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string DepuisCp1252(std::string_view octets) {
  std::string s;
  s.reserve(octets.size() + octets.size() / 8);
  for (unsigned char o : octets) AjouteUtf8(s, o >= 0x80 && o < 0xA0 ? kHaut[o - 0x80] : o);
  return s;
}

std::string VersCp1252(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto o = static_cast<unsigned char>(utf8[i]);
    // The number of continuation bytes that the first byte announces.
    const int suite = o < 0x80 ? 0 : (o >> 5) == 0x6 ? 1 : (o >> 4) == 0xE ? 2 : (o >> 3) == 0x1E ? 3 : -1;
    // Keeps the lead byte's payload bits (mask 0x1F, 0x0F or 0x07). Example: C3 A9 gives 0x03,
    // then (0x03 << 6) | 0x29 = 0xE9, written as one byte.
    char32_t c = suite <= 0 ? o : o & (0x3F >> suite);
    bool valide = suite >= 0;
    for (int k = 1; valide && k <= suite; ++k) {
      const std::size_t j = i + static_cast<std::size_t>(k);
      valide = j < utf8.size() && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80;
      if (valide) c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
    }
    // A bad lead byte or a broken sequence costs one '?' and advances one byte, so what follows is
    // read again as a start.
    if (!valide) {
      s += '?';
      ++i;
      continue;
    }
    s += Octet(c);
    i += static_cast<std::size_t>(suite) + 1;
  }
  return s;
}

}  // namespace ryx

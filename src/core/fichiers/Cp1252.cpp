#include "core/fichiers/Cp1252.hpp"

#include <cstdint>

namespace ryx {

namespace {

// The characters of the bytes 0x80 to 0x9F; the other bytes are the same as their code point.
constexpr char32_t kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AjouteUtf8(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char OctetCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kPlage80[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// The code point of the UTF-8 sequence at `i`, moving `i` past it; nothing for a broken one
// (then `i` moves one byte only).
bool LitUtf8(std::string_view s, std::size_t& i, char32_t& c) {
  const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b = octet(i);
  int suite = 0;
  char32_t min = 0;
  if (b < 0x80) {
    c = b;
    ++i;
    return true;
  } else if ((b & 0xE0) == 0xC0) {
    suite = 1, c = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    suite = 2, c = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    suite = 3, c = b & 0x07, min = 0x10000;
  } else {
    ++i;
    return false;
  }
  if (i + static_cast<std::size_t>(suite) >= s.size()) {
    ++i;
    return false;
  }
  for (int k = 1; k <= suite; ++k) {
    const std::uint8_t o = octet(i + static_cast<std::size_t>(k));
    if ((o & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    c = (c << 6) | (o & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += static_cast<std::size_t>(suite) + 1;
  return true;
}

}  // namespace

std::string VersCp1252(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Plain ASCII, most of any French text, is the same in both: copied a run at a time.
    const std::size_t debut = i;
    while (i < utf8.size() && static_cast<std::uint8_t>(utf8[i]) < 0x80) ++i;
    sortie.append(utf8.substr(debut, i - debut));
    if (i == utf8.size()) break;
    char32_t c = 0;
    sortie += LitUtf8(utf8, i, c) ? OctetCp1252(c) : '?';
  }
  return sortie;
}

std::string DepuisCp1252(std::string_view cp1252) {
  std::string sortie;
  sortie.reserve(cp1252.size() + cp1252.size() / 8);
  for (std::size_t i = 0; i < cp1252.size();) {
    const std::size_t debut = i;
    while (i < cp1252.size() && static_cast<std::uint8_t>(cp1252[i]) < 0x80) ++i;
    sortie.append(cp1252.substr(debut, i - debut));
    if (i == cp1252.size()) break;
    const auto b = static_cast<std::uint8_t>(cp1252[i++]);
    AjouteUtf8(sortie, b < 0xA0 ? kPlage80[b - 0x80] : char32_t{b});
  }
  return sortie;
}

}  // namespace ryx

#pragma once

#include <string>
#include <string_view>

namespace ryx {

/// The notepad and the budget are kept in Windows-1252, the 8-bit character set of the
/// program's files; the program itself works in UTF-8.

/// UTF-8 to Windows-1252. A character the set does not have becomes "?", and so does each byte
/// of a broken UTF-8 sequence.
std::string VersCp1252(std::string_view utf8);

/// Windows-1252 to UTF-8. The five bytes the set leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
/// 0x9D) become the control characters of the same number, so that any file read and written
/// back keeps its bytes.
std::string DepuisCp1252(std::string_view cp1252);

}  // namespace ryx

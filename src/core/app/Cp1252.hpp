#pragma once

#include <string>
#include <string_view>

namespace ryx {

/// UTF-8 text in Windows-1252, the 8-bit character set of the program's text files ("é" is one
/// byte). A character that the set lacks, or a byte that is no UTF-8, becomes "?".
std::string VersCp1252(std::string_view utf8);

/// Windows-1252 bytes in UTF-8. The five bytes the set leaves undefined become the control
/// characters of the same number, so that every byte comes back unchanged through VersCp1252.
std::string DepuisCp1252(std::string_view octets);

}  // namespace ryx

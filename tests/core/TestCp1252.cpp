/*
 * Checks the conversion between UTF-8 text and single-byte CP1252 in both directions: French text
 * must round-trip, each of the 256 byte values must survive a trip through UTF-8 and back, and
 * characters outside the set or malformed UTF-8 become question marks.
 */
#include <gtest/gtest.h>

#include "core/fichiers/Cp1252.hpp"

using namespace ryx;

TEST(Cp1252, FrenchTextBothWays) {
  struct Cas {
    const char* utf8;
    std::string cp1252;
  };
  const Cas cas[] = {
      {"Déjà noté", "D\xE9j\xE0 not\xE9"},
      {"œuvre à 5 € – « ça » ÿ", "\x9Cuvre \xE0 5 \x80 \x96 \xAB \xE7\x61 \xBB \xFF"},
      {"Ÿ‰™", "\x9F\x89\x99"},
      {"ligne\r\n", "ligne\r\n"},
      {"", ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(VersCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(DepuisCp1252(c.cp1252), c.utf8) << c.utf8;
  }
}

TEST(Cp1252, EveryByteComesBackAsItWas) {
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  // Starting from CP1252 means every byte, assigned in the set or not, must come out as UTF-8 that
  // converts back to that same byte.
  EXPECT_EQ(VersCp1252(DepuisCp1252(tous)), tous);
}

TEST(Cp1252, WhatTheSetLacksOrBrokenUtf8BecomesAQuestionMark) {
  EXPECT_EQ(VersCp1252("α ☺ 😀"), "? ? ?");
  // A lone continuation byte, a cut sequence, an overlong "/" and a surrogate.
  EXPECT_EQ(VersCp1252("a\x80"
                       "b\xC3"),
            "a?b?");
  // Each bad byte gives its own question mark, so two invalid bytes give two and three give three.
  EXPECT_EQ(VersCp1252("\xC0\xAF"), "??");
  EXPECT_EQ(VersCp1252("\xED\xA0\x80"), "???");
}

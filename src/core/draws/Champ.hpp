#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Formule.hpp"

namespace ryx::draws {

/// Longest rest of a line that `Champ` keeps after the field it cuts.
inline constexpr std::size_t kLongueurLigneMax = 1024;

/// `texte` without the blanks and control characters (bytes up to 32) at both ends.
std::string_view Rogne(std::string_view texte);

/// Cuts the first ";"-separated field of `ligne` and returns it trimmed of blanks and control
/// characters; `ligne` becomes the text after that ";", of which at most 1024 characters are
/// kept. A line without ";" is its own last field and becomes empty.
std::string_view Champ(std::string_view& ligne);

using Numeros7 = std::array<std::uint8_t, 7>;

/// Converts each field into the number at the same place of `numeros`; false when a field does
/// not convert, is outside 1 to 49 or repeats another.
bool LitNumeros(std::span<const std::string_view> champs, std::span<std::uint8_t> numeros, const Regles& r);

/// The seven numbers of a draw line (N1 to N6, then the complementary number) when each field
/// converts and they are seven distinct numbers from 1 to 49; nothing otherwise.
std::optional<Numeros7> NumerosTirage(const std::array<std::string_view, 7>& champs);

/// The same for a 5/49 draw line: N1 to N5, five distinct numbers from 1 to 49, then the
/// N° Chance from 1 to 10; kept as a 5/49 draw is (N6 empty, the chance in the place of the
/// complementary number).
std::optional<Numeros7> NumerosTirage549(const std::array<std::string_view, 6>& champs);

/// What is wrong with the balls of a draw, the first fault met.
enum class FauteBoules { Aucune, NumeroHorsBornes, SecondHorsBornes, Identiques };
FauteBoules ControleBoules(const Regles& r, std::int32_t date, const std::array<int, 7>& boules);

/// Why the balls of a draw of game `r` dated `date` are refused, in French; nothing when each
/// pool's balls are in its range for that date's era and distinct (a pool drawn from the main
/// pool's urn, the complementary number, repeats none of the numbers either). `boules` holds
/// the balls at their places in the draw (`TTirage::n`); a place no pool uses is not read.
std::optional<std::string> RefusBoules(const Regles& r, std::int32_t date, const std::array<int, 7>& boules);

/// The balls of a draw line of game `r` dated `date`: the fields in the order of the export line
/// (the main pool's numbers, then the second pool's), each converted and kept at its place;
/// nothing when one is missing or `RefusBoules` refuses them.
std::optional<Numeros7> BoulesTirage(const Regles& r, std::int32_t date, std::span<const std::string_view> champs);

/// Splits a whole text into lines: a line ends at CR LF, at CR or at LF. A text that ends with
/// a line end has no empty line after it.
class LecteurLignes {
 public:
  explicit LecteurLignes(std::string_view texte) : texte_(texte) {}

  /// The next line, without its end; false when the text is over.
  bool Suivante(std::string_view& ligne);

 private:
  std::string_view texte_;
  std::size_t pos_ = 0;
};

}  // namespace ryx::draws

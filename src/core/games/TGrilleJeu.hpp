#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Formule.hpp"

namespace ryx::games {

/// One grid of a game: the date of the draw it is played for (yyyymmdd), its numbers in
/// ascending order and two reserved bytes, carried from a file back to it untouched. A 6/49
/// grid has six numbers and no N° Chance (0); a 5/49 grid has five, 0 in the sixth place, and
/// its N° Chance from 1 to 10.
struct TGrilleJeu {
  std::int32_t date = 0;
  std::array<std::uint8_t, 6> n{};
  std::array<std::uint8_t, 2> reserve{};
  std::uint8_t chance = 0;

  /// A slot whose date is below 1900 is free and ends the game.
  bool vide() const { return date < 1900; }
  bool operator==(const TGrilleJeu&) const = default;
};

constexpr std::size_t kTailleGrille = 12;  // bytes of one record of a game file
constexpr std::size_t kMaxGrilles = 8000;  // slots of the game table

/// The game table: 8000 slots, the grids from slot 0 on, ended by the first free slot.
using TableJeu = std::array<TGrilleJeu, kMaxGrilles>;

/// The numbers of a grid, as plain integers (a 5/49 grid leaves the sixth at 0).
using Grille = std::array<int, 6>;

/// A 5/49 game file (*.loto) begins with these 12 bytes; its records follow, each as a 6/49
/// record with the N° Chance in the place of the sixth number. Read as a 6/49 game, the header
/// is a grid with numbers above 49, so no program that reads *.jeu files takes it for a game.
inline constexpr std::string_view kEnteteJeu549 = "RyxLoto 5/49";
static_assert(kEnteteJeu549.size() == kTailleGrille);

/// Little-endian, field by field: the same 12 bytes on every machine. Under 5/49 the tenth byte
/// holds the N° Chance.
void EcritGrille(const TGrilleJeu& g, unsigned char* octets, Formule f);
TGrilleJeu LitGrille(const unsigned char* octets, Formule f);

/// The number of grids: the slots before the first free one.
int NombreGrilles(const TableJeu& jeu);
/// How many grids a game holds, for the status bar: "Aucune grille", "1 grille", "2 300 grilles"
/// (thousands apart with a non-breaking space).
std::string ResumeJeu(int grilles);
/// Clears every slot: date, numbers and reserved bytes, so that no grid made afterwards
/// inherits the reserved bytes of a grid that was read before.
void VideJeu(TableJeu& jeu);
/// The bytes of a game file: the grids, 12 bytes each, in slot order (after the header under 5/49).
std::string OctetsJeu(const TableJeu& jeu, Formule f);

/// A grid as the command-line tool prints it: "yyyymmdd;N1;...;N6", or under 5/49
/// "yyyymmdd;N1;...;N5;C".
std::string LigneGrille(const TGrilleJeu& g, Formule f);

/// Puts a grid's numbers into a slot with its date; the reserved bytes and the N° Chance become 0.
void PoseGrille(TGrilleJeu& slot, std::int32_t date, const Grille& g);

/// The numbers of a grid as the bits 1..49 of a mask: two grids hold the same numbers exactly
/// when their masks are equal, and the numbers they share are the bits of the masks' "and".
std::uint64_t Masque(const TGrilleJeu& g);
/// The numbers of a mask (bit x for number x) in ascending order, 0 in the places left.
Grille GrilleDuMasque(std::uint64_t masque);

}  // namespace ryx::games

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ryx::games {

/// One grid of a game: the date of the draw it is played for (yyyymmdd), its six numbers in
/// ascending order and two reserved bytes, carried from a file back to it untouched.
struct TGrilleJeu {
  std::int32_t date = 0;
  std::array<std::uint8_t, 6> n{};
  std::array<std::uint8_t, 2> reserve{};

  /// A slot whose date is below 1900 is free and ends the game.
  bool vide() const { return date < 1900; }
  bool operator==(const TGrilleJeu&) const = default;
};

constexpr std::size_t kTailleGrille = 12;  // bytes of one record of a *.jeu file
constexpr std::size_t kMaxGrilles = 8000;  // slots of the game table

/// The game table: 8000 slots, the grids from slot 0 on, ended by the first free slot.
using TableJeu = std::array<TGrilleJeu, kMaxGrilles>;

/// Six numbers of a grid, as plain integers.
using Grille = std::array<int, 6>;

/// Little-endian, field by field: the same 12 bytes on every machine.
void EcritGrille(const TGrilleJeu& g, unsigned char* octets);
TGrilleJeu LitGrille(const unsigned char* octets);

/// The number of grids: the slots before the first free one.
int NombreGrilles(const TableJeu& jeu);
/// How many grids a game holds, for the status bar: "Aucune grille", "1 grille", "2 300 grilles"
/// (thousands apart with a non-breaking space).
std::string ResumeJeu(int grilles);
/// Clears every slot: date, numbers and reserved bytes, so that no grid made afterwards
/// inherits the reserved bytes of a grid that was read before.
void VideJeu(TableJeu& jeu);
/// The bytes of a game file: the grids, 12 bytes each, in slot order.
std::string OctetsJeu(const TableJeu& jeu);

/// A grid as the command-line tool prints it: "yyyymmdd;N1;...;N6".
std::string LigneGrille(const TGrilleJeu& g);

/// Puts a grid's numbers into a slot with its date; the reserved bytes become 0.
void PoseGrille(TGrilleJeu& slot, std::int32_t date, const Grille& g);

/// The numbers of a grid as the bits 1..49 of a mask: two grids hold the same numbers exactly
/// when their masks are equal, and the numbers they share are the bits of the masks' "and".
std::uint64_t Masque(const TGrilleJeu& g);

}  // namespace ryx::games

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Rapports.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

/// The draws files of EuroMillions and EuroDreams (EuroMillions.trg, EuroDreams.trg) begin with a
/// header of 16 bytes: the magic "RYXTIRAG", the version of the layout (little-endian, 4 bytes,
/// 1 today) and the game's code (4 bytes: 3 for EuroMillions, 4 for EuroDreams). Fixed records
/// follow, little-endian: the 12 bytes of a draw record (the date, the seven balls in the order
/// drawn, the reserved byte), the number of ranks of the prize table and three zero bytes, then
/// the game's ranks (13 for EuroMillions, 6 for EuroDreams) of 12 bytes each (the winners on 4
/// bytes, the amount paid to each in euro cents on 8, -1 for none).
inline constexpr std::string_view kMagieTirages = "RYXTIRAG";
inline constexpr std::uint32_t kVersionTirages = 1;

/// The headings of a draw's balls, in the order of the export line: "N1" to "N7" under 6/49;
/// "N1" to "N5" and "Chance" under 5/49; "N1" to "N5", "E1" and "E2" under EuroMillions; "N1" to
/// "N6" and "Dream" under EuroDreams.
std::vector<std::string> TitresBoules(Formule f);
/// The place in the draw (`TTirage::n`) of each of those balls.
std::vector<std::size_t> PlacesBoules(Formule f);

/// How a game's draws file is laid out.
struct FormatTirages {
  std::size_t entete = 0;  // bytes before the first record (0: the Lotos' files have none)
  std::size_t taille = 0;  // bytes of one record
  int rangs = 0;           // ranks of a record's prize table (0: the record has none)
  std::uint32_t code = 0;  // the game's code in the header
};
FormatTirages FormatDe(Formule f);

/// The size of a record holding a prize table of `rangs` ranks.
constexpr std::size_t TailleAvecRapports(int rangs) {
  return kTailleTirage + 4 + 12 * static_cast<std::size_t>(rangs);
}

/// Reads records with their prize tables of `rangs` ranks from `octets` (no header) into the
/// table, as `LitTirages` does; `rapports` gets one table a slot. Returns the records read.
int LitEnregistrements(Tirages& table, std::vector<Rapports>& rapports, std::string_view octets, int rangs);
/// The records of the table's draws, each with its prize table cut to `rangs` ranks.
std::string OctetsEnregistrements(const Tirages& table, const std::vector<Rapports>& rapports, int rangs);

/// What the reading of a game's draws file found.
struct LectureTirages {
  int enregistrements = 0;  // records read
  /// Why the file is not read (French, "ce n'est pas un fichier de tirages de l'EuroMillions"):
  /// it is then left alone; empty when it was read.
  std::string refus;
};

/// Reads EuroMillions.trg or EuroDreams.trg whole: the header checked, then the records. An
/// empty file is an empty table. A file without the magic, of another version or of another
/// game is refused, and the table stays empty.
LectureTirages LitTiragesJeu(Formule f, Tirages& table, std::vector<Rapports>& rapports, std::string_view octets);

/// The bytes of that file: the header, then the slots up to the first empty one.
std::string OctetsTiragesJeu(Formule f, const Tirages& table, const std::vector<Rapports>& rapports);

}  // namespace ryx::draws

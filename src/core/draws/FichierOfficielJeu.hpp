#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/Rapports.hpp"

namespace ryx::draws {

/// The game whose operator history a header line heads, told by the columns it names: etoile_1
/// (EuroMillions), numero_dream (EuroDreams), numero_chance (the 5/49 Loto), boule_6 with
/// boule_complementaire (the 6/49 Loto); nothing for any other line.
std::optional<Formule> JeuDeLEntete(std::string_view entete);

/// One draw row of the operator's EuroMillions or EuroDreams history.
struct LigneOfficielleJeu {
  std::int32_t date = 0;  // yyyymmdd; a day of the calendar (`DateValide`) or the row is not kept
  /// The balls at their places in the draw, in the order drawn; nothing when one is missing, out
  /// of its pool's range in the draw's era, or repeated.
  std::optional<Numeros7> boules;
  /// Each rank: the winners in Europe (France included) and the amount paid to each, in cents.
  Rapports rapports;
};

/// Reads the operator's ";"-separated history of EuroMillions or EuroDreams by the names of its
/// columns, whatever their count, order and the header's encoding (ASCII, ISO-8859-1 or UTF-8):
/// the rows whose date reads (yyyymmdd, dd/mm/yyyy, or dd/mm/yy for 20yy), oldest first. False,
/// and nothing read, when the header is not that game's.
bool LitFichierOfficielJeu(Formule f, std::string_view csv, std::vector<LigneOfficielleJeu>& lignes);

/// A date of those files: as `DateOfficielle` reads it, or dd/mm/yy for a year 20yy.
std::optional<std::int32_t> DateOfficielleJeu(std::string_view texte);

}  // namespace ryx::draws

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Formule.hpp"
#include "core/draws/Importer.hpp"

namespace ryx::draws {

/// The operator's history files built into the program, in the order they are imported.
std::vector<std::string_view> FichiersHistorique(Formule f);

/// What the shipped history of a formula holds, for the question of the first start.
struct ResumeHistorique {
  int tirages = 0;
  std::int32_t premier = 0, dernier = 0;
};
ResumeHistorique Resume(Formule f);

/// "Charger l'historique officiel du Loto 6/49 (4 858 tirages, du 19/05/1976 au 04/10/2008) ?";
/// under 5/49 it also says how the later draws come.
std::string QuestionHistorique(Formule f);

/// Loads the shipped history of the formula shown into `loto`: every draw of it the table lacks
/// goes in at its place (the draws are imported as from the operator's files, prize tables
/// included), none dated after `aujourdhui` (yyyymmdd). Nothing is written.
ResultatImport ChargeHistorique(Loto& loto, std::int32_t aujourdhui = kSansAujourdhui);

/// "4 858 tirages chargés, jusqu'au 04/10/2008."
std::string MessageHistorique(const Loto& loto, const ResultatImport& r);

/// True when the data folder holds a draws file of the formula shown, whatever it holds
/// (empty, damaged or unreadable): the shipped history never replaces it.
bool FichierTiragesPresent(const std::filesystem::path& repertoire, Formule f);

/// Whether the first start offers the history: no draws file of that formula, and the player has
/// not declined it before.
bool ProposeHistorique(const std::filesystem::path& repertoire, Formule f);
/// Remembers that the player declined the history of formula `f`.
Resultat RefuseHistorique(const std::filesystem::path& repertoire, Formule f);

}  // namespace ryx::draws

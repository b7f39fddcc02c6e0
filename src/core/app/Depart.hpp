#pragma once

#include <filesystem>

#include "core/Formule.hpp"

namespace ryx {

/// The game a new data folder starts on: today's Loto.
inline constexpr Formule kFormuleNouveauDossier = Formule::Loto549;

/// Whether `repertoire` is new to the program: no draws file of any game (whatever it holds)
/// and no game shown before (no `kFichierFormule`).
bool DossierNeuf(const std::filesystem::path& repertoire);

}  // namespace ryx

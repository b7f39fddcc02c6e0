#pragma once

#include <filesystem>
#include <string>

#include "core/Resultat.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::draws {

inline constexpr const char* kErreurEcriture = "Erreur en écriture";

// The export's save dialog, and the name it proposes.
inline constexpr const char* kFiltreExport = "Texte + point virgule (*.csv)";
inline constexpr const char* kNomExportPropose = "tirages.csv";
inline constexpr const char* kExtensionExport = "csv";

/// The export file: one line a draw (`LigneTirage`), in table order, each ended by CR LF. It is an import file of the
/// first kind.
std::string TexteExport(const Tirages& table, Formule f);

struct ResultatExport {
  /// Fails with "Erreur en écriture : <why>" when the file could not be written.
  Resultat ecriture;
  int exportes = 0;  // draws written
};

/// What the player is told after an export: "4 858 tirages exportés dans le fichier <chemin>",
/// or why nothing was written.
std::string MessageExport(const ResultatExport& r, const std::string& chemin);

/// Writes the export file, replacing a regular file of that name in one step; never one of the
/// program's data files, nor a FIFO, a device or a directory.
ResultatExport Exporter(const Tirages& table, const std::filesystem::path& fichier, Formule f);

}  // namespace ryx::draws

#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

#include "core/fichiers/Verrou.hpp"

class QWidget;

namespace ryx {
struct Loto;
}

namespace ryx::app {

/// How the program holds its data folder for the run.
enum class AccesDossier {
  Exclusif,      // the folder's lock is ours
  LectureSeule,  // another program holds it: the data are read, nothing is written
  Abandon,       // the player chose to quit rather than read them
};

/// Takes the data folder's lock into `verrou`. The folder is ours for the whole run: another copy
/// of the program must not undo our saves, nor we its own. When it cannot be taken, the player
/// chooses between reading the data read-only and quitting (a lock that cannot be taken is no
/// lock either).
AccesDossier PrendDossier(QWidget* parent, VerrouDossier& verrou, const std::filesystem::path& dossier);

/// Reads the data files of `dossier` at a start, in the program's order: the formula shown last,
/// the notepad, the budget journal, the draws and the settings of that formula. What the player
/// must be told, one line a file.
QStringList ChargeDonnees(Loto& loto, const std::filesystem::path& dossier, bool lectureSeule);

/// Writes what the program writes at close into `dossier`, and tells the player which files were
/// not written and why.
void SauveDonnees(QWidget* parent, Loto& loto, const QString& dossier);

}  // namespace ryx::app

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ryx {
struct Loto;
}

namespace ryx::app {

/// The title of the download's progress window, and its text while it runs.
inline constexpr const char* kTitreMiseAJour = "Mettre à jour les tirages";
inline constexpr const char* kTelechargementTirages = "Téléchargement des tirages…";

/// "Mettre à jour les tirages": downloads the operator's archive of the game shown on a worker
/// thread, behind a modal progress window the player may cancel, then imports the draws the
/// table lacks and writes the draws file at once, as the shipped history is written. The player
/// is told the outcome in the status bar and in a message box; a failure says why in a warning
/// box and changes nothing. `tiragesChanges` runs once the table is what the player will see.
/// True when the table changed.
bool MetAJourLesTirages(QWidget* parent, Loto& loto, const QString& dossier, bool lectureSeule,
                        const std::function<void()>& tiragesChanges);

/// After the shipped history was loaded into a table that has no draw after it: how many
/// draws it probably lacks, and the question whether to fetch them now; empty when it lacks
/// none or the game has nothing to fetch.
QString QuestionMiseAJour(const Loto& loto, const QString& dossier);

}  // namespace ryx::app

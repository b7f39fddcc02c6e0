#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "core/Formule.hpp"

class QWidget;

namespace ryx {
struct Loto;
}

namespace ryx::app {

/// At a start, or when a formula is first shown: offers the shipped history of formula `f` to
/// a folder without draws file of it, unless the player declined it before (a refusal is
/// remembered, and said when it cannot be). True when the player wants it loaded.
bool ProposeHistorique(QWidget* parent, const std::filesystem::path& dossier, Formule f, bool lectureSeule);

/// "Charger l'historique officiel": the shipped draws of the formula shown, into a folder that
/// has no draws file of that formula, written at once. `tiragesChanges` runs once the table is
/// what the player will see, before the message that says what was loaded.
void ChargeHistorique(QWidget* parent, Loto& loto, const QString& dossier, const std::function<void()>& tiragesChanges);

}  // namespace ryx::app

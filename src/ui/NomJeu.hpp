#pragma once

#include <QString>

#include "core/Formule.hpp"

namespace ryx::ui {

/// The game after "de" in a sentence: "du Loto 6/49", "du Loto 5/49", "de l'EuroMillions",
/// "de l'EuroDreams".
inline QString DuJeu(Formule f) {
  return QString::fromStdString(ryx::DuJeu(f));
}

}  // namespace ryx::ui

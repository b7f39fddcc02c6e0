#pragma once

#include <QString>

#include "core/Formule.hpp"

namespace ryx::ui {

/// The game after "de" in a sentence: "du Loto 6/49", "du Loto 5/49", "de l'EuroMillions",
/// "de l'EuroDreams".
inline QString DuJeu(Formule f) {
  const QString nom = QString::fromUtf8(ReglesDe(f).loto);
  switch (f) {
    case Formule::Loto649:
    case Formule::Loto549:
      return QStringLiteral("du %1").arg(nom);
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return QStringLiteral("de l'%1").arg(nom);
  }
  return nom;
}

}  // namespace ryx::ui

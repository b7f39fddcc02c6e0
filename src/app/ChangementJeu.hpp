#pragma once

#include <QString>
#include <QStringList>

#include "core/Formule.hpp"

namespace ryx::app {

class TLoto;

/// What a switch to another game did.
struct ChangementJeu {
  /// False when the player kept the game shown (cancelled at the question on its changed game).
  bool fait = false;
  /// The files of the game now shown were read (the shipped history may then be offered).
  bool lu = false;
  /// What the player must be told: the files not saved, those not read.
  QStringList avis;
};

/// Shows game `f` instead of the one shown: the game is asked about as for a new one, what must
/// be saved of the game shown is saved into `dossier`, then `f`'s data are read and its game and
/// selection set aside earlier come back. The game chosen is remembered at once: a second copy
/// started meanwhile shows it too.
ChangementJeu ChangeJeu(TLoto& loto, Formule f, const QString& dossier);

}  // namespace ryx::app

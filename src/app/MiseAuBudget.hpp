#pragma once

#include <QString>

class QWidget;

namespace ryx {
struct Loto;
}
namespace ryx::budget {
class TBudget;
}

namespace ryx::app {

/// "Mise au budget": the stake of the game, as an expense line of its draw's month in the budget
/// journal of `fenetre`, written at once into `dossier` once the player agreed. A game whose
/// grids have no known price, an empty game or a journal that cannot be changed is said instead.
void AjouteMiseAuBudget(QWidget* parent, const Loto& loto, budget::TBudget& fenetre, const QString& dossier);

}  // namespace ryx::app

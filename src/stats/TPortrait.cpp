/*
 * Calcule stores the portrait of number x computed from the draws and settings, and Dessine draws
 * that stored portrait on a canvas.
 */
#include "stats/TPortrait.hpp"

namespace ryx::stats {

TPortrait::TPortrait(QWidget* parent) : TGrapheNumero(parent, QStringLiteral("Portrait d'un numéro")) {}

void TPortrait::Calcule(const Tirages& table, const Reglages& reglages, int x) {
  portrait_ = PNumero(table, reglages, x);
}

void TPortrait::Dessine(Canvas& c) const {
  stats::Dessine(c, portrait_);
}

}  // namespace ryx::stats

/*
 * Stores the chosen number's deviation, computed on each navigation step, and draws that stored
 * result whenever the window paints.
 */
#include "stats/TDeviations.hpp"

namespace ryx::stats {

TDeviations::TDeviations(QWidget* parent) : TGrapheNumero(parent, QStringLiteral("Déviations d'un numéro")) {}

void TDeviations::Calcule(const Tirages& table, const Reglages& reglages, int x) {
  deviation_ = VNumero(table, reglages, x);
}

void TDeviations::Dessine(Canvas& c) const {
  stats::Dessine(c, deviation_);
}

}  // namespace ryx::stats

#include "stats/TGrapheNumero.hpp"

#include <QFrame>
#include <algorithm>

#include "ui/BarreNavigation.hpp"

namespace ryx::stats {

TGrapheNumero::TGrapheNumero(QWidget* parent, const QString& caption) : TFenetreGraphe(parent, caption, 632, 448, 519) {
  navigation_ = new ui::BarreNavigation(
      panneau(), 16, 25, {[this] { Premier(); }, [this] { Precedent(); }, [this] { Suivant(); }, [this] { Dernier(); }},
      ui::BarreNavigation::Touches{QKeySequence(), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown),
                                   QKeySequence()});
}

void TGrapheNumero::Init(const Tirages& table, const Reglages& reglages) {
  table_ = &table;
  reglages_ = &reglages;
  numero_ = 0;  // so that number 1 is computed even when it was already shown
  Va(1);
}

void TGrapheNumero::Va(int x) {
  x = std::clamp(x, 1, kMaxNumero);
  if (x == numero_ || !table_) return;
  numero_ = x;
  Calcule(*table_, *reglages_, numero_);
  update();
}

}  // namespace ryx::stats

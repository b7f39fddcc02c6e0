#include "stats/TGrapheNumero.hpp"

#include <QFrame>
#include <QToolButton>
#include <algorithm>

#include "ui/BarreNavigation.hpp"

namespace ryx::stats {

TGrapheNumero::TGrapheNumero(QWidget* parent, const QString& caption) : TFenetreGraphe(parent, caption, 632, 448, 519) {
  auto* navigation =
      new ui::BarreNavigation(panneau(), 16, 25,
                              {[this] { SpeedButton1Click(); }, [this] { SpeedButton2Click(); },
                               [this] { SpeedButton3Click(); }, [this] { SpeedButton4Click(); }},
                              ui::BarreNavigation::Touches{QKeySequence(), QKeySequence(Qt::Key_PageUp),
                                                           QKeySequence(Qt::Key_PageDown), QKeySequence()});
  SpeedButton1 = navigation->premier();
  SpeedButton2 = navigation->precedent();
  SpeedButton3 = navigation->suivant();
  SpeedButton4 = navigation->dernier();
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

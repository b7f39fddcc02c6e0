#include "stats/TGrapheNumero.hpp"

#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "core/Formule.hpp"
#include "core/app/Reglages.hpp"
#include "core/stats/Graphe60.hpp"
#include "core/stats/HasardOuPas.hpp"
#include "ui/BarreNavigation.hpp"

namespace ryx::stats {

namespace {

// The graph ends at 440; the line of the delay stands below it.
constexpr int kHautLigne = 444;
constexpr int kHauteurLigne = 20;

// Number x's current delay: the draws since its latest output among the numbers counted, every
// draw when it never came out.
int RetardNumero(const Tirages& table, const Reglages& reglages, int x) {
  int retard = 0;
  ParcourtNumero(table, Comptes(reglages), x,
                 [&retard](int, int, bool sorti, int) { retard = sorti ? 0 : retard + 1; });
  return retard;
}

}  // namespace

TGrapheNumero::TGrapheNumero(QWidget* parent, const QString& caption)
    : TFenetreGraphe(parent, caption, 632, kHautLigne + kHauteurLigne + 4, 519) {
  navigation_ = new ui::BarreNavigation(
      panneau(), 16, 25, {[this] { Premier(); }, [this] { Precedent(); }, [this] { Suivant(); }, [this] { Dernier(); }},
      ui::BarreNavigation::Touches{QKeySequence(), QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown),
                                   QKeySequence()});
  ligneRetard_ = new QLabel(this);
  ligneRetard_->setGeometry(50, kHautLigne, 550, kHauteurLigne);
}

void TGrapheNumero::Init(const Tirages& table, const Reglages& reglages) {
  table_ = &table;
  reglages_ = &reglages;
  numero_ = 0;  // so that number 1 is computed even when it was already shown
  Va(1);
}

int TGrapheNumero::NumeroMax() const {
  const int max = reglages_ ? ReglesDe(reglages_->formule).numerosMax : ReglesDe(kFormules.front()).numerosMax;
  return std::min(max, kNumeroMaxJeux);
}

void TGrapheNumero::Va(int x) {
  x = std::clamp(x, 1, NumeroMax());
  if (x == numero_ || !table_) return;
  numero_ = x;
  Calcule(*table_, *reglages_, numero_);
  // An empty history has no delay to tell.
  ligneRetard_->setText(NombreTirages(*table_) == 0
                            ? QString()
                            : QString::fromStdString(PhraseRetard(RetardNumero(*table_, *reglages_, numero_),
                                                                  Comptes(*reglages_), NumeroMax())));
  update();
}

}  // namespace ryx::stats

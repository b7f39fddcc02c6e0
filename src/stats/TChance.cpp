#include "stats/TChance.hpp"

#include <QPainter>
#include <QTableView>
#include <QWidget>

#include "ui/GrilleTextes.hpp"
#include "ui/QPainterCanvas.hpp"

namespace ryx::stats {

namespace {
constexpr int kLargeurGrille = 271;
constexpr int kLargeurGraphe = 320;
}  // namespace

/// The bars of the outputs, beside the figures, drawn by the core through the canvas.
class TChance::Graphe : public QWidget {
 public:
  using QWidget::QWidget;
  Chances chances;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    ui::QPainterCanvas c(p, width(), height());
    GrapheChances(c, chances, width(), height());
  }
};

TChance::TChance(QWidget* parent)
    : TFenetreGrille(parent, QStringLiteral("N° Chance"), kLargeurGrille + kLargeurGraphe, 312,
                     kLargeurGrille + kLargeurGraphe - 91, {11, 3, 1, 1, 85, 25}) {
  grille()->setGeometry(0, grille()->y(), kLargeurGrille, grille()->height());
  graphe_ = new Graphe(this);
  graphe_->setGeometry(kLargeurGrille + 2, grille()->y() + 2, kLargeurGraphe - 6, grille()->height() - 4);
  const QString entetes[] = {QStringLiteral("N° Chance"), QStringLiteral("Sorties"), QStringLiteral("Écart")};
  for (int c = 0; c < 3; ++c) cellules().Ecrit(0, c, entetes[c]);
  for (int v = 1; v <= 10; ++v) cellules().Ecrit(v, 0, v);
}

void TChance::Init(const Chances& c) {
  for (std::size_t v = 1; v < c.sorties.size(); ++v) {
    const int ligne = static_cast<int>(v);
    cellules().Ecrit(ligne, 1, c.sorties[v]);
    cellules().Ecrit(ligne, 2, c.depuis[v]);
  }
  graphe_->chances = c;
  graphe_->update();
}

}  // namespace ryx::stats

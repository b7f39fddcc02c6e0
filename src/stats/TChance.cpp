#include "stats/TChance.hpp"

#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/draws/TTirage.hpp"
#include "ui/GrilleTextes.hpp"
#include "ui/QPainterCanvas.hpp"

namespace ryx::stats {

namespace {
constexpr int kLargeurGrille = 271;
constexpr int kLargeurGraphe = 320;
// The window of the ten N° Chance values; each further value adds a row.
constexpr int kHauteur = 312, kValeurs = 10, kHauteurLigne = 25, kColonne = 85;
}  // namespace

/// The bars of the outputs, beside the figures, drawn by the core through the canvas.
class TChance::Graphe : public QWidget {
 public:
  using QWidget::QWidget;
  std::vector<int> sorties;  // index v: the outputs of value v

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    ui::QPainterCanvas c(p, width(), height());
    GrapheSecond(c, sorties.data(), static_cast<int>(sorties.size()) - 1, width(), height());
  }
};

TChance::TChance(QWidget* parent)
    : TFenetreGrille(parent, QStringLiteral("N° Chance"), kLargeurGrille + kLargeurGraphe, kHauteur,
                     kLargeurGrille + kLargeurGraphe - 91, {kValeurs + 1, 3, 1, 1, kColonne, kHauteurLigne}) {
  grille()->setGeometry(0, grille()->y(), kLargeurGrille, grille()->height());
  graphe_ = new Graphe(this);
  const QString entetes[] = {QStringLiteral("N° Chance"), QStringLiteral("Sorties"), QStringLiteral("Écart")};
  for (int c = 0; c < 3; ++c) cellules().Ecrit(0, c, entetes[c]);
  ere_ = new QLabel(panneau());
  ere_->setGeometry(8, 4, kLargeurGrille + kLargeurGraphe - 91 - 16, 25);
  Remplit(std::vector<int>(kValeurs + 1).data(), std::vector<int>(kValeurs + 1).data(), kValeurs);
}

void TChance::Remplit(const int* sorties, const int* ecarts, int valeurs) {
  Lignes(valeurs + 1);
  for (int v = 1; v <= valeurs; ++v) {
    cellules().Ecrit(v, 0, v);
    cellules().Ecrit(v, 1, sorties[v]);
    cellules().Ecrit(v, 2, ecarts[v]);
  }
  setFixedSize(width(), kHauteur + (valeurs - kValeurs) * kHauteurLigne);
  grille()->resize(grille()->width(), height() - grille()->y());
  graphe_->setGeometry(kLargeurGrille + 2, grille()->y() + 2, kLargeurGraphe - 6, grille()->height() - 4);
  graphe_->sorties.assign(sorties, sorties + valeurs + 1);
  graphe_->update();
}

void TChance::Init(const Chances& c) {
  Nomme(QStringLiteral("N° Chance"), QString());
  Remplit(c.sorties.data(), c.depuis.data(), static_cast<int>(c.sorties.size()) - 1);
}

void TChance::Init(const Seconds& s, const Regles& r) {
  const QString nom = QString::fromUtf8(s.nom.data(), static_cast<qsizetype>(s.nom.size()));
  // The stars' range grew twice: the figures are those of the draws since the last change.
  const QString tirages = s.tirages == 1 ? QStringLiteral("1 tirage") : QStringLiteral("%1 tirages").arg(s.tirages);
  Nomme(nom, r.eres.size() > 1
                 ? QStringLiteral("Depuis le %1, %2 de 1 à %3 : %4")
                       .arg(QString::fromStdString(DateTexte(s.depuis)), nom.toLower(), QString::number(s.max), tirages)
                 : QString());
  Remplit(s.sorties.data(), s.ecart.data(), s.max);
}

void TChance::Nomme(const QString& nom, const QString& ere) {
  setWindowTitle(nom);
  cellules().Ecrit(0, 0, nom);
  // A longer name ("Numéro dream") widens its column, the figures' columns sharing the rest.
  const int premiere = std::max(kColonne, grille()->fontMetrics().horizontalAdvance(nom) + 10);
  grille()->setColumnWidth(0, premiere);
  for (int c = 1; c < 3; ++c) grille()->setColumnWidth(c, kColonne - (premiere - kColonne + 1) / 2);
  ere_->setText(ere);
}

QString TChance::Ere() const {
  return ere_->text();
}

}  // namespace ryx::stats

/*
 * Builds the situation panel: a white, sunken frame holding a column of six word-wrapped labels.
 * Affiche asks draws::SituationDuJeu for the texts of a game. Each label shows its text, or hides
 * when that text is empty, so a hidden label takes no room in the column.
 */
#include "app/PanneauSituation.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include "core/draws/Situation.hpp"

namespace ryx::app {

namespace {
// Creates a label with its object name, pixel size and weight, turns word wrap on, and appends it
// to the column. The parent owns the label.
QLabel* Ligne(QWidget* parent, QVBoxLayout* colonne, const char* nom, int pixels, bool gras) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nom));
  QFont f = l->font();
  f.setPixelSize(pixels);
  f.setBold(gras);
  l->setFont(f);
  l->setWordWrap(true);
  colonne->addWidget(l);
  return l;
}

// An empty text hides the label, so its row drops out of the column.
void Montre(QLabel* l, const std::string& texte) {
  l->setText(QString::fromStdString(texte));
  l->setVisible(!texte.empty());
}
}  // namespace

PanneauSituation::PanneauSituation(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("situation"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  setPalette(blanc);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(12, 8, 12, 10);
  colonne->setSpacing(4);
  titre_ = Ligne(this, colonne, "situationTitre", 18, true);
  dernier_ = Ligne(this, colonne, "situationDernier", 14, false);
  numeros_ = Ligne(this, colonne, "situationNumeros", 20, true);
  second_ = Ligne(this, colonne, "situationSecond", 15, true);
  prochain_ = Ligne(this, colonne, "situationProchain", 14, false);
  manquants_ = Ligne(this, colonne, "situationManquants", 14, true);
  // Only the missing-draws line is drawn in dark red.
  QPalette rouge = manquants_->palette();
  rouge.setColor(QPalette::WindowText, QColor(170, 20, 20));
  manquants_->setPalette(rouge);
  // The stretch keeps the labels packed at the top when the panel is taller than they need.
  colonne->addStretch(1);
}

void PanneauSituation::Affiche(Formule f, const Tirages& table, std::int32_t aujourdhui) {
  const draws::Situation s = draws::SituationDuJeu(f, table, aujourdhui);
  Montre(titre_, s.titre);
  Montre(dernier_, s.dernier);
  Montre(numeros_, s.numeros);
  Montre(second_, s.second);
  Montre(prochain_, s.prochain);
  Montre(manquants_, s.manquants);
}

}  // namespace ryx::app

#include "games/TJeux.hpp"

#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>

#include "core/draws/TTirage.hpp"
#include "ui/Dates.hpp"
#include "ui/NomJeu.hpp"
#include "ui/Services.hpp"

namespace ryx::games {

namespace {

ui::FenetreEditeur::Disposition DispositionJeux() {
  ui::FenetreEditeur::Disposition d;
  d.titre = QStringLiteral("Jeux");
  d.client = {382, 343};
  d.xFermer = 298;
  d.groupe = {4, 34, 252, 119};
  d.etiquetteDate = {8, 16};
  d.date = {40, 12, 110, 24};
  d.optionsDate.vide = ui::OptionsDate::Vide::Refuse;  // the grids of a game always have a date
  for (int i = 0; i < 6; ++i) {
    const int x = i < 3 ? 8 : 132, y = 42 + 24 * (i % 3);
    d.numeros.push_back({QStringLiteral("N%1").arg(i + 1), {x, y + 4}, {x + 32, y}});
  }
  d.dateEnTete = false;  // one date for the whole game, after the grid's numbers
  d.entreeDate = ui::FenetreEditeur::Entree::Verifie;
  d.entreeNumero = ui::FenetreEditeur::Entree::Valide;
  d.ajouter = {286, 44};
  d.supprimer = {286, 76};
  d.cadreValider = {271, 112, 105, 35};
  d.valider = {15, 5};
  d.colonnes = 7;
  d.liste = {6, 157, 370, 181};
  d.largeurColonne = 48;
  d.aucune = QStringLiteral("Aucune grille");
  d.une = QStringLiteral("1 grille");
  d.plusieurs = QStringLiteral("%1 grilles");
  return d;
}

std::vector<int> Numeros(const Grille& g) {
  return {g.begin(), g.end()};
}

}  // namespace

TJeux::TJeux(QWidget* parent) : FenetreEditeur(parent, std::make_unique<EditeurJeux>(), DispositionJeux()) {
  grille()->setColumnWidth(0, 45);
  grille()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  champDate()->setDate(ui::DepuisQDate(ui::Services::temps().maintenant().date()));
}

TJeux::~TJeux() = default;

void TJeux::ChoisitFormule(Formule f) {
  editeur().ChoisitFormule(f);
  const bool avecChance = ReglesDe(f).chanceMax > 0;  // the grids have a N° Chance
  QLabel* chance = etiquette(5);
  chance->setText(avecChance ? QStringLiteral("Chance") : QStringLiteral("N6"));
  chance->adjustSize();
  // The longer label ends before its field; "N6" sits under "N4" and "N5".
  chance->move(avecChance ? champ(5)->x() - 4 - chance->width() : etiquette(3)->x(), chance->y());
  grille()->setColumnWidth(6, avecChance ? 56 : 48);
  setWindowTitle(avecChance ? QStringLiteral("Jeux %1").arg(ui::DuJeu(f)) : QStringLiteral("Jeux"));
  ToutRevoir();
}

void TJeux::Remplit(const TableJeu& jeu) {
  const std::int32_t date = editeur().Remplit(jeu);
  if (date >= 10000000) champDate()->setDate(date);
  ToutRevoir();
  Va(1);
}

void TJeux::Relit(TableJeu& jeu) {
  editeur().Relit(jeu, champDate()->date());
}

void TJeux::AfficheLigne(int ligne) {
  Grille g{};
  if (editeur().Selectionne(ligne, g)) MetNumeros(Numeros(g));
}

void TJeux::Nouvelle() {
  Grille g{};
  // The game's date is the player's: a grid added keeps it; only an empty game starts on today.
  if (editeur().NombreGrilles() == 0) champDate()->setDate(ui::DepuisQDate(ui::Services::temps().maintenant().date()));
  editeur().Ajouter(g);
  MetNumeros(Numeros(g));
  champ(0)->setFocus();
  champ(0)->selectAll();
}

bool TJeux::Ecrit() {
  Grille g{};
  const std::vector<int> n = LitNumeros();
  std::copy(n.begin(), n.end(), g.begin());
  switch (editeur().Valider(g)) {
    case EditeurJeux::Validation::Identiques:
      ui::Services::messages().information(this, QString::fromUtf8(kNombresIdentiques));
      return false;
    case EditeurJeux::Validation::NumeroHorsBornes:
      ui::Services::messages().information(this,
                                           QString::fromStdString(NumeroHorsBornes(ReglesDe(editeur().formule()))));
      return false;
    case EditeurJeux::Validation::ChanceHorsBornes:
      ui::Services::messages().information(this,
                                           QString::fromStdString(ChanceHorsBornes(ReglesDe(editeur().formule()))));
      return false;
    case EditeurJeux::Validation::Pleine:
      ui::Services::messages().information(
          this, QStringLiteral("Le jeu est plein : il ne peut pas recevoir plus de 8 000 grilles."));
      return false;
    case EditeurJeux::Validation::Ecrite:
      break;
  }
  return true;
}

QString TJeux::QuestionSuppression(int ligne) const {
  QStringList n;
  for (int c = 1; c <= 6; ++c) n << QString::fromStdString(editeur().Cellule(ligne, c));
  if (ReglesDe(editeur().formule()).chanceMax > 0) n.insert(5, QStringLiteral("+"));  // "3 8 12 25 31 + 7"
  return QStringLiteral("Supprimer la grille %1 (%2) ?").arg(ligne).arg(n.join(QLatin1Char(' ')));
}

void TJeux::done(int r) {
  // However the window is closed ("Fermer", the close box, Escape), the date is checked first:
  // a date that is not one is refused by its field and the window stays open.
  if (!champDate()->Valide()) return;
  QDialog::done(r);
}

}  // namespace ryx::games

#include "draws/TTirages.hpp"

#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>

#include "ui/Dates.hpp"
#include "ui/NomJeu.hpp"
#include "ui/Services.hpp"

namespace ryx::draws {

namespace {

const QString kTablePleine = QStringLiteral("La table est pleine : elle ne peut pas recevoir plus de 8 000 tirages.");

ui::FenetreEditeur::Disposition DispositionTirages() {
  ui::FenetreEditeur::Disposition d;
  d.titre = QStringLiteral("Tirages");
  d.client = {449, 336};
  d.xFermer = 343;
  d.groupe = {4, 34, 309, 119};
  d.etiquetteDate = {8, 16};
  d.date = {48, 12, 102, 24};
  d.optionsDate.vide = ui::OptionsDate::Vide::Refuse;  // a draw always has a date
  const QPoint etiquettes[] = {{8, 40}, {8, 64}, {8, 88}, {184, 16}, {184, 40}, {184, 64}, {184, 88}};
  const QPoint champs[] = {{48, 36}, {48, 60}, {48, 84}, {224, 12}, {224, 36}, {224, 60}, {224, 84}};
  for (int i = 0; i < 7; ++i) d.numeros.push_back({QStringLiteral("N%1").arg(i + 1), etiquettes[i], champs[i]});
  d.dateEnTete = true;
  d.entreeDate = ui::FenetreEditeur::Entree::Valide;
  d.entreeNumero = ui::FenetreEditeur::Entree::Valide;  // Enter validates in every field
  d.ajouter = {344, 48};
  d.supprimer = {344, 80};
  d.cadreValider = {328, 116, 105, 33};
  d.valider = {15, 4};
  d.colonnes = 9;
  d.liste = {4, 156, 440, 177};
  d.largeurColonne = 40;
  // The list ends a few empty rows below the last draw rather than at the 8000th slot, so that
  // scrolling to its end shows the latest draws.
  d.lignesLibres = 3;
  d.aucune = QStringLiteral("Aucun tirage");
  d.une = QStringLiteral("1 tirage");
  d.plusieurs = QStringLiteral("%1 tirages");
  return d;
}

}  // namespace

TTirages::TTirages(QWidget* parent) : FenetreEditeur(parent, std::make_unique<EditeurTirages>(), DispositionTirages()) {
  grille()->setColumnWidth(1, 84);
}

TTirages::~TTirages() = default;

void TTirages::Remplit(const Tirages& table) {
  editeur().Remplit(table);
  ToutRevoir();
  // An empty table has no draw to show: the fields offer today for the first one.
  if (editeur().NombreLignes() == 0) MetChamps({ui::DepuisQDate(ui::Services::temps().maintenant().date())});
  // The latest draw is the one a player comes for; Home in the list goes to the first.
  Va(std::max(1, editeur().NombreLignes()));
  grille()->scrollTo(grille()->currentIndex(), QAbstractItemView::PositionAtCenter);
  grille()->setFocus();
}

void TTirages::Relit(Tirages& table) const {
  editeur().Relit(table);
}

void TTirages::ChoisitFormule(Formule f) {
  editeur().ChoisitFormule(f);
  // A game with a N° Chance keeps it where 6/49 keeps its complementary number.
  const bool chance = ReglesDe(f).chanceMax > 0;
  champ(5)->setVisible(!chance);
  etiquette(5)->setVisible(!chance);
  etiquette(6)->setText(chance ? QStringLiteral("Chance") : QStringLiteral("N7"));
  etiquette(6)->adjustSize();
  // The chance takes the row of N6, which 5/49 has not; its longer label ends before its field.
  champ(6)->move(champ(6)->x(), chance ? champ(5)->y() : champ(5)->y() + 24);
  etiquette(6)->move(champ(6)->x() - 6 - (chance ? etiquette(6)->width() : 34), etiquette(5)->y() + (chance ? 0 : 24));
  grille()->setColumnHidden(7, chance);
  grille()->setColumnWidth(8, chance ? 60 : 40);
  setWindowTitle(chance ? QStringLiteral("Tirages %1").arg(ui::DuJeu(f)) : QStringLiteral("Tirages"));
}

void TTirages::Informe(const QString& texte) {
  ui::Services::messages().information(this, texte);
}

void TTirages::MetChamps(const EditeurTirages::Champs& c) {
  champDate()->setDate(c.date);
  MetNumeros({c.n.begin(), c.n.end()});
}

EditeurTirages::Champs TTirages::LitChamps() const {
  EditeurTirages::Champs c;
  c.date = champDate()->date();
  const std::vector<int> n = LitNumeros();
  std::copy(n.begin(), n.end(), c.n.begin());
  return c;
}

void TTirages::AfficheLigne(int ligne) {
  EditeurTirages::Champs c;
  if (editeur().Selectionne(ligne, c)) MetChamps(c);
}

void TTirages::Nouvelle() {
  EditeurTirages::Champs c;
  if (!editeur().Ajouter(ui::DepuisQDate(ui::Services::temps().maintenant().date()), c)) {
    ui::Services::messages().information(this, kTablePleine);
    return;
  }
  MetChamps(c);
  champDate()->setFocus();
}

bool TTirages::Ecrit() {
  // A date that is not one is refused by its field (message, focus kept) and nothing is written.
  if (!champDate()->Valide()) return false;
  switch (editeur().Valider(LitChamps())) {
    case EditeurTirages::Validation::Identiques:
      ui::Services::messages().information(this, QString::fromUtf8(kNombresIdentiques));
      return false;
    case EditeurTirages::Validation::GrillePleine:
      Informe(kTablePleine);
      return false;
    case EditeurTirages::Validation::AvantFormule:
      Informe(
          QStringLiteral("Le Loto 5/49 commence le %1 : le %2 n'a pas de tirage de ce Loto.")
              .arg(QString::fromStdString(DateTexte(ReglesDe(Formule::Loto549).premiereDate)), champDate()->text()));
      return false;
    case EditeurTirages::Validation::NumeroHorsBornes:
      Informe(QString::fromStdString(NumeroHorsBornes(ReglesDe(editeur().formule()))));
      return false;
    case EditeurTirages::Validation::ChanceHorsBornes:
      Informe(QString::fromStdString(ChanceHorsBornes(ReglesDe(Formule::Loto549))));
      return false;
    case EditeurTirages::Validation::SecondHorsBornes:
      Informe(QString::fromStdString(editeur().Refus(EditeurTirages::Validation::SecondHorsBornes, LitChamps())));
      return false;
    case EditeurTirages::Validation::Ecrite:
      break;
  }
  return true;
}

QString TTirages::QuestionSuppression(int ligne) const {
  return QStringLiteral("Supprimer le tirage du %1 ?").arg(QString::fromStdString(editeur().Cellule(ligne, 1)));
}

}  // namespace ryx::draws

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

// The places of the seven number fields and of their labels; a short label ("N1", "E2") is
// kLargeurEtiquette wide, a longer one ends 6 pixels before its field.
constexpr QPoint kEtiquettes[] = {{8, 40}, {8, 64}, {8, 88}, {184, 16}, {184, 40}, {184, 64}, {184, 88}};
constexpr QPoint kChamps[] = {{48, 36}, {48, 60}, {48, 84}, {224, 12}, {224, 36}, {224, 60}, {224, 84}};
constexpr int kLargeurEtiquette = 34;

ui::FenetreEditeur::Disposition DispositionTirages() {
  ui::FenetreEditeur::Disposition d;
  d.titre = QStringLiteral("Tirages");
  d.client = {449, 336};
  d.xFermer = 343;
  d.groupe = {4, 34, 309, 119};
  d.etiquetteDate = {8, 16};
  d.date = {48, 12, 102, 24};
  d.optionsDate.vide = ui::OptionsDate::Vide::Refuse;  // a draw always has a date
  for (std::size_t i = 0; i < 7; ++i)
    d.numeros.push_back({QStringLiteral("N%1").arg(i + 1), kEtiquettes[i], kChamps[i]});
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
  const Ere& ere = EreCourante(ReglesDe(f));
  // The fields of the slots the game fills, in the order of the slots, take the places of the
  // first fields: under 5/49 the N° Chance takes the row of N6, which that game has not.
  const std::size_t finNumeros = static_cast<std::size_t>(ere.numeros.tires);
  const std::size_t finSecond = ere.second.place + static_cast<std::size_t>(ere.second.tires);
  int place = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    const bool second = i >= ere.second.place && i < finSecond;
    const bool utilise = i < finNumeros || second;
    champ(static_cast<int>(i))->setVisible(utilise);
    etiquette(static_cast<int>(i))->setVisible(utilise);
    grille()->setColumnHidden(static_cast<int>(i) + 2, !utilise);
    if (!utilise) continue;
    // A second pool of its own drum is named by its column ("E1", "Chance", "Dream"); the
    // complementary number, drawn from the numbers' drum, stays "N7".
    const bool nomme = second && !ere.second.memeUrne;
    QLabel* e = etiquette(static_cast<int>(i));
    e->setText(nomme ? QString::fromStdString(EnteteBoule(ere.second, static_cast<int>(i - ere.second.place)))
                     : QStringLiteral("N%1").arg(i + 1));
    e->adjustSize();
    champ(static_cast<int>(i))->setAccessibleName(e->text());
    // A name longer than "N7" ends before its field, and its column is wider.
    const bool long_ = e->text().size() > 2;
    const QPoint& ici = kChamps[static_cast<std::size_t>(place)];
    champ(static_cast<int>(i))->move(ici);
    e->move(ici.x() - 6 - (long_ ? e->width() : kLargeurEtiquette), kEtiquettes[static_cast<std::size_t>(place)].y());
    grille()->setColumnWidth(static_cast<int>(i) + 2, long_ ? 60 : 40);
    ++place;
  }
  switch (f) {
    case Formule::Loto649:
      setWindowTitle(QStringLiteral("Tirages"));
      break;
    case Formule::Loto549:
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      setWindowTitle(QStringLiteral("Tirages %1").arg(ui::DuJeu(f)));
      break;
  }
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
  const EditeurTirages::Champs champs = LitChamps();
  const EditeurTirages::Validation v = editeur().Valider(champs);
  switch (v) {
    case EditeurTirages::Validation::GrillePleine:
      Informe(kTablePleine);
      return false;
    // The game's first date, the range of its numbers or of its second pool in the date's era,
    // or the repeated number: in the editor's words.
    case EditeurTirages::Validation::AvantFormule:
      Informe(AvantLeJeu(champs));
      return false;
    case EditeurTirages::Validation::Identiques:
    case EditeurTirages::Validation::NumeroHorsBornes:
    case EditeurTirages::Validation::ChanceHorsBornes:
    case EditeurTirages::Validation::SecondHorsBornes:
      Informe(QString::fromStdString(editeur().Refus(v, champs)));
      return false;
    case EditeurTirages::Validation::Ecrite:
      break;
  }
  return true;
}

QString TTirages::AvantLeJeu(const EditeurTirages::Champs& champs) const {
  switch (editeur().formule()) {
    case Formule::Loto649:
    case Formule::Loto549:
      // The Lotos' own words, from before the other games.
      return QStringLiteral("Le Loto 5/49 commence le %1 : le %2 n'a pas de tirage de ce Loto.")
          .arg(QString::fromStdString(DateTexte(ReglesDe(Formule::Loto549).premiereDate)), champDate()->text());
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      break;
  }
  return QString::fromStdString(editeur().Refus(EditeurTirages::Validation::AvantFormule, champs));
}

QString TTirages::QuestionSuppression(int ligne) const {
  return QStringLiteral("Supprimer le tirage du %1 ?").arg(QString::fromStdString(editeur().Cellule(ligne, 1)));
}

}  // namespace ryx::draws

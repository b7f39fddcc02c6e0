#include "draws/TTirages.hpp"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "ui/BarreDOutils.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/Boutons.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/ModeleLignes.hpp"
#include "ui/Services.hpp"

namespace ryx::draws {

namespace {
constexpr int kLignesLibres = 3;
}

TTirages::TTirages(QWidget* parent) : QDialog(parent) {
  QFrame* haut = ui::FixeAvecBarreDOutils(this, QStringLiteral("Tirages"), 449, 336);
  navigation_ = new ui::BarreNavigation(haut, 12, 24,
                                        {[this] { Va(editeur_.Premier()); }, [this] { Va(editeur_.Precedent()); },
                                         [this] { Va(editeur_.Suivant()); }, [this] { Va(editeur_.Dernier()); }});
  boutonFermer_ = ui::BoutonTexte(haut, QStringLiteral("Fermer"), 343, 4);

  auto* groupe = new QGroupBox(this);
  groupe->setGeometry(4, 34, 309, 119);
  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Refuse;  // a draw always has a date
  champDate_ = new ui::ChampDate(groupe, options);
  champDate_->setGeometry(48, 12, 102, 24);
  champDate_->installEventFilter(this);
  const char* const noms[] = {"Date", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
  const QPoint etiquettes[] = {{8, 16}, {8, 40}, {8, 64}, {8, 88}, {184, 16}, {184, 40}, {184, 64}, {184, 88}};
  const QPoint champs[] = {{48, 36}, {48, 60}, {48, 84}, {224, 12}, {224, 36}, {224, 60}, {224, 84}};
  for (int i = 0; i < 8; ++i) {
    auto* l = new QLabel(QString::fromLatin1(noms[i]), groupe);
    l->move(etiquettes[i]);
    if (i == 0) {
      l->setBuddy(champDate_);
      continue;
    }
    auto* s = new QSpinBox(groupe);
    s->setRange(1, kMaxNumero);
    s->setValue(1);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setGeometry(QRect(champs[i - 1], QSize(57, 24)));
    s->installEventFilter(this);
    l->setBuddy(s);
    numeros_[static_cast<std::size_t>(i - 1)] = s;
  }

  boutonAjouter_ = ui::BoutonTexte(this, QStringLiteral("Ajouter"), 344, 48);
  boutonSupprimer_ = ui::BoutonTexte(this, QStringLiteral("Supprimer"), 344, 80);
  auto* cadre = new QFrame(this);
  cadre->setGeometry(328, 116, 105, 33);
  cadre->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boutonValider_ = ui::BoutonTexte(cadre, QStringLiteral("Valider"), 15, 4);

  // The list ends a few empty rows below the last draw rather than at the 8000th slot, so that
  // scrolling to its end shows the latest draws.
  modele_ = new ui::ModeleLignes(
      9, [this] { return std::min(editeur_.NombreLignes() + kLignesLibres, EditeurTirages::kLignes - 1); },
      [this](int r, int c) { return editeur_.Cellule(r, c); }, this);
  grille_ = modele_->Vue(this, QRect(4, 156, 440, 177), 40);
  grille_->setColumnWidth(1, 84);
  grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grille_->installEventFilter(this);
  connect(grille_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && !deplacement_) AfficheLigne(i.row() + 1);
  });

  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::accept);
  connect(boutonAjouter_, &QPushButton::clicked, this, &TTirages::Ajouter);
  connect(boutonSupprimer_, &QPushButton::clicked, this, &TTirages::Supprimer);
  connect(boutonValider_, &QPushButton::clicked, this, &TTirages::Valider);

  // The fields first, then "Valider", the grid, the tool bar, "Ajouter" and "Supprimer".
  QWidget* ordre[] = {champDate_,
                      numeros_[0],
                      numeros_[1],
                      numeros_[2],
                      numeros_[3],
                      numeros_[4],
                      numeros_[5],
                      numeros_[6],
                      boutonValider_,
                      grille_,
                      navigation_->premier(),
                      navigation_->precedent(),
                      navigation_->suivant(),
                      navigation_->dernier(),
                      boutonFermer_,
                      boutonAjouter_,
                      boutonSupprimer_};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) setTabOrder(ordre[i], ordre[i + 1]);
}

TTirages::~TTirages() = default;

void TTirages::Remplit(const Tirages& table) {
  editeur_.Remplit(table);
  modele_->Tout();
  // An empty table has no draw to show: the fields offer today for the first one.
  if (editeur_.NombreLignes() == 0) MetChamps({ui::DepuisQDate(ui::Services::temps().maintenant().date())});
  // The latest draw is the one a player comes for; Home in the grid goes to the first.
  Va(std::max(1, editeur_.NombreLignes()));
  grille_->scrollTo(grille_->currentIndex(), QAbstractItemView::PositionAtCenter);
  grille_->setFocus();
}

void TTirages::Relit(Tirages& table) const {
  editeur_.Relit(table);
}

void TTirages::MetChamps(const EditeurTirages::Champs& c) {
  champDate_->setDate(c.date);
  for (std::size_t i = 0; i < 7; ++i) numeros_[i]->setValue(c.n[i]);
}

EditeurTirages::Champs TTirages::LitChamps() const {
  EditeurTirages::Champs c;
  c.date = champDate_->date();
  for (std::size_t i = 0; i < 7; ++i) {
    numeros_[i]->interpretText();
    c.n[i] = numeros_[i]->value();
  }
  return c;
}

void TTirages::Va(int ligne) {
  deplacement_ = true;
  modele_->Va(grille_, ligne);
  deplacement_ = false;
  AfficheLigne(ligne);
}

void TTirages::AfficheLigne(int ligne) {
  EditeurTirages::Champs c;
  if (editeur_.Selectionne(ligne, c)) MetChamps(c);
}

void TTirages::Ajouter() {
  EditeurTirages::Champs c;
  if (!editeur_.Ajouter(ui::DepuisQDate(ui::Services::temps().maintenant().date()), c)) {
    ui::Services::messages().information(
        this, QStringLiteral("La table est pleine : elle ne peut pas recevoir plus de 8000 tirages."));
    return;
  }
  MetChamps(c);
  champDate_->setFocus();
}

void TTirages::Supprimer() {
  const int r = editeur_.selection();
  editeur_.Supprimer();
  modele_->Lignes(r, EditeurTirages::kLignes - 1);
  AfficheLigne(r);
}

void TTirages::Valider() {
  // A date that is not one is refused by its field (message, focus kept) and nothing is written.
  if (!champDate_->Valide()) return;
  const int avant = editeur_.NombreLignes();
  switch (editeur_.Valider(LitChamps())) {
    case EditeurTirages::Validation::Identiques:
      ui::Services::messages().information(this, QStringLiteral("Il y a deux nombres identiques"));
      break;
    case EditeurTirages::Validation::GrillePleine:
      ui::Services::messages().information(
          this, QStringLiteral("La table est pleine : elle ne peut pas recevoir plus de 8000 tirages."));
      break;
    case EditeurTirages::Validation::Ecrite:
      modele_->Lignes(std::min(editeur_.selection(), avant + 1), std::max(editeur_.selection(), avant + 1));
      if (editeur_.NombreLignes() > avant) grille_->scrollTo(modele_->index(avant, 0));
      break;
  }
}

bool TTirages::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // In the grid, Home and End go to the first and the latest draw.
    if (o == grille_ && (touche == Qt::Key_Home || touche == Qt::Key_End)) {
      Va(touche == Qt::Key_Home ? editeur_.Premier() : editeur_.Dernier());
      return true;
    }
    if (o == grille_) return QDialog::eventFilter(o, e);
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      if (o == champDate_) {
        Valider();
      } else {
        QApplication::beep();  // Enter in a number field is refused
      }
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ryx::draws

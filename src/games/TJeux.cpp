#include "games/TJeux.hpp"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "ui/BarreDOutils.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/Boutons.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/ModeleLignes.hpp"
#include "ui/Services.hpp"

namespace ryx::games {

TJeux::TJeux(QWidget* parent) : QDialog(parent) {
  QFrame* haut = ui::FixeAvecBarreDOutils(this, QStringLiteral("Jeux"), 382, 343);
  navigation_ = new ui::BarreNavigation(haut, 12, 24,
                                        {[this] { Va(editeur_.Premier()); }, [this] { Va(editeur_.Precedent()); },
                                         [this] { Va(editeur_.Suivant()); }, [this] { Va(editeur_.Dernier()); }});
  boutonFermer_ = ui::BoutonTexte(haut, QStringLiteral("Fermer"), 298, 4);

  auto* groupe = new QGroupBox(this);
  groupe->setGeometry(4, 34, 252, 119);
  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Refuse;  // the grids of a game always have a date
  champDate_ = new ui::ChampDate(groupe, options);
  champDate_->installEventFilter(this);
  champDate_->setGeometry(40, 12, 110, 24);
  auto* date = new QLabel(QStringLiteral("Date"), groupe);
  date->move(8, 16);
  date->setBuddy(champDate_);
  for (int i = 0; i < 6; ++i) {
    const int x = i < 3 ? 8 : 132, y = 42 + 24 * (i % 3);
    auto* l = new QLabel(QStringLiteral("N%1").arg(i + 1), groupe);
    l->move(x, y + 4);
    auto* s = new QSpinBox(groupe);
    s->setRange(1, 49);
    s->setValue(1);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setGeometry(x + 32, y, 57, 24);
    s->installEventFilter(this);
    l->setBuddy(s);
    numeros_[static_cast<std::size_t>(i)] = s;
  }

  boutonAjouter_ = ui::BoutonTexte(this, QStringLiteral("Ajouter"), 286, 44);
  boutonSupprimer_ = ui::BoutonTexte(this, QStringLiteral("Supprimer"), 286, 76);
  auto* cadre = new QFrame(this);
  cadre->setGeometry(271, 112, 105, 35);
  cadre->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boutonValider_ = ui::BoutonTexte(cadre, QStringLiteral("Valider"), 15, 5);

  modele_ = new ui::ModeleLignes(
      7, [] { return EditeurJeux::kLignes - 1; }, [this](int r, int c) { return editeur_.Cellule(r, c); }, this);
  grille_ = modele_->Vue(this, QRect(6, 157, 370, 181), 48);
  grille_->setColumnWidth(0, 45);
  grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(grille_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && !deplacement_) AfficheLigne(i.row() + 1);
  });

  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::accept);
  connect(boutonAjouter_, &QPushButton::clicked, this, &TJeux::Ajouter);
  connect(boutonSupprimer_, &QPushButton::clicked, this, &TJeux::Supprimer);
  connect(boutonValider_, &QPushButton::clicked, this, &TJeux::Valider);

  QWidget* ordre[] = {numeros_[0],
                      numeros_[1],
                      numeros_[2],
                      numeros_[3],
                      numeros_[4],
                      numeros_[5],
                      boutonValider_,
                      grille_,
                      champDate_,
                      boutonAjouter_,
                      boutonSupprimer_,
                      navigation_->premier(),
                      navigation_->precedent(),
                      navigation_->suivant(),
                      navigation_->dernier(),
                      boutonFermer_};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) setTabOrder(ordre[i], ordre[i + 1]);
  champDate_->setDate(ui::DepuisQDate(ui::Services::temps().maintenant().date()));
}

TJeux::~TJeux() = default;

void TJeux::Remplit(const TableJeu& jeu) {
  const std::int32_t date = editeur_.Remplit(jeu);
  if (date >= 10000000) champDate_->setDate(date);
  modele_->Tout();
  Va(1);
}

void TJeux::Relit(TableJeu& jeu) {
  editeur_.Relit(jeu, champDate_->date());
}

void TJeux::MetChamps(const Grille& g) {
  for (std::size_t i = 0; i < 6; ++i) numeros_[i]->setValue(g[i]);
}

void TJeux::Va(int ligne) {
  deplacement_ = true;
  modele_->Va(grille_, ligne);
  deplacement_ = false;
  AfficheLigne(ligne);
}

void TJeux::AfficheLigne(int ligne) {
  Grille g{};
  if (editeur_.Selectionne(ligne, g)) MetChamps(g);
}

void TJeux::Ajouter() {
  Grille g{};
  // The game's date is the player's: a grid added keeps it; only an empty game starts on today.
  if (editeur_.NombreGrilles() == 0) champDate_->setDate(ui::DepuisQDate(ui::Services::temps().maintenant().date()));
  editeur_.Ajouter(g);
  MetChamps(g);
  numeros_[0]->setFocus();
  numeros_[0]->selectAll();
}

void TJeux::Supprimer() {
  const int r = editeur_.selection();
  editeur_.Supprimer();
  modele_->Lignes(r, EditeurJeux::kLignes - 1);
  AfficheLigne(r);
}

void TJeux::Valider() {
  Grille g{};
  for (std::size_t i = 0; i < 6; ++i) {
    numeros_[i]->interpretText();
    g[i] = numeros_[i]->value();
  }
  const int avant = editeur_.NombreGrilles();
  switch (editeur_.Valider(g)) {
    case EditeurJeux::Validation::Identiques:
      ui::Services::messages().information(this, QStringLiteral("Il y a deux nombres identiques"));
      break;
    case EditeurJeux::Validation::Pleine:
      ui::Services::messages().information(
          this, QStringLiteral("Le jeu est plein : il ne peut pas recevoir plus de 8000 grilles."));
      break;
    case EditeurJeux::Validation::Ecrite:
      modele_->Lignes(std::min(editeur_.selection(), avant + 1), std::max(editeur_.selection(), avant + 1));
      if (editeur_.NombreGrilles() > avant) grille_->scrollTo(modele_->index(avant, 0));
      break;
  }
}

void TJeux::done(int r) {
  // However the window is closed ("Fermer", the close box, Escape), the date is checked first:
  // a date that is not one is refused by its field and the window stays open.
  if (!champDate_->Valide()) return;
  QDialog::done(r);
}

bool TJeux::eventFilter(QObject* o, QEvent* e) {
  // Enter in a number field validates the grid; in the date field, it checks the date.
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      if (o == champDate_)
        champDate_->Valide();
      else
        Valider();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ryx::games

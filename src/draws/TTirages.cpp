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

#include "ui/BarreNavigation.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/ModeleLignes.hpp"
#include "ui/Services.hpp"

namespace ryx::draws {

namespace {
constexpr int kLignesLibres = 3;
}

TTirages::TTirages(QWidget* parent) : QDialog(parent) {
  QFrame* haut = ui::FenetreOutils(this, QStringLiteral("Tirages"), 449, 336);
  auto* navigation = new ui::BarreNavigation(haut, 12, 24,
                                             {[this] { Va(editeur_.Premier()); }, [this] { Va(editeur_.Precedent()); },
                                              [this] { Va(editeur_.Suivant()); }, [this] { Va(editeur_.Dernier()); }});
  SpeedButton1 = navigation->premier();
  SpeedButton2 = navigation->precedent();
  SpeedButton3 = navigation->suivant();
  SpeedButton4 = navigation->dernier();
  Button1 = ui::BoutonTexte(haut, QStringLiteral("Fermer"), 343, 4);

  auto* groupe = new QGroupBox(this);
  groupe->setGeometry(4, 34, 309, 119);
  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Refuse;  // a draw always has a date
  DateTimePicker1 = new ui::ChampDate(groupe, options);
  DateTimePicker1->setGeometry(48, 12, 102, 24);
  DateTimePicker1->installEventFilter(this);
  const char* const noms[] = {"Date", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
  const QPoint etiquettes[] = {{8, 16}, {8, 40}, {8, 64}, {8, 88}, {184, 16}, {184, 40}, {184, 64}, {184, 88}};
  const QPoint champs[] = {{48, 36}, {48, 60}, {48, 84}, {224, 12}, {224, 36}, {224, 60}, {224, 84}};
  for (int i = 0; i < 8; ++i) {
    auto* l = new QLabel(QString::fromLatin1(noms[i]), groupe);
    l->move(etiquettes[i]);
    if (i == 0) {
      l->setBuddy(DateTimePicker1);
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

  Button2 = ui::BoutonTexte(this, QStringLiteral("Ajouter"), 344, 48);
  Button3 = ui::BoutonTexte(this, QStringLiteral("Supprimer"), 344, 80);
  auto* cadre = new QFrame(this);
  cadre->setGeometry(328, 116, 105, 33);
  cadre->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Button4 = ui::BoutonTexte(cadre, QStringLiteral("Valider"), 15, 4);

  // The list ends a few empty rows below the last draw rather than at the 8000th slot, so that
  // scrolling to its end shows the latest draws.
  modele_ = new ui::ModeleLignes(
      9, [this] { return std::min(editeur_.NombreLignes() + kLignesLibres, EditeurTirages::kLignes - 1); },
      [this](int r, int c) { return editeur_.Cellule(r, c); }, this);
  StringGrid1 = modele_->Vue(this, QRect(4, 156, 440, 177), 40);
  StringGrid1->setColumnWidth(1, 84);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->installEventFilter(this);
  connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && !deplacement_) StringGrid1Click(i.row() + 1);
  });

  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &TTirages::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TTirages::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TTirages::Button4Click);

  // The fields first, then "Valider", the grid, the tool bar, "Ajouter" and "Supprimer".
  QWidget* ordre[] = {DateTimePicker1, numeros_[0],  numeros_[1], numeros_[2], numeros_[3],  numeros_[4],
                      numeros_[5],     numeros_[6],  Button4,     StringGrid1, SpeedButton1, SpeedButton2,
                      SpeedButton3,    SpeedButton4, Button1,     Button2,     Button3};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) setTabOrder(ordre[i], ordre[i + 1]);
}

TTirages::~TTirages() = default;

void TTirages::Remplit(const Tirages& table) {
  editeur_.Remplit(table);
  modele_->Tout();
  // An empty table has no draw to show: the fields offer today for the first one.
  if (editeur_.NombreLignes() == 0) MetChamps({ui::DepuisQDate(ui::Services::horloge().maintenant().date())});
  // The latest draw is the one a player comes for; Home in the grid goes to the first.
  Va(std::max(1, editeur_.NombreLignes()));
  StringGrid1->scrollTo(StringGrid1->currentIndex(), QAbstractItemView::PositionAtCenter);
  StringGrid1->setFocus();
}

void TTirages::Relit(Tirages& table) const {
  editeur_.Relit(table);
}

void TTirages::MetChamps(const EditeurTirages::Champs& c) {
  DateTimePicker1->setDate(c.date);
  for (std::size_t i = 0; i < 7; ++i) numeros_[i]->setValue(c.n[i]);
}

EditeurTirages::Champs TTirages::LitChamps() const {
  EditeurTirages::Champs c;
  c.date = DateTimePicker1->date();
  for (std::size_t i = 0; i < 7; ++i) {
    numeros_[i]->interpretText();
    c.n[i] = numeros_[i]->value();
  }
  return c;
}

void TTirages::Va(int ligne) {
  deplacement_ = true;
  modele_->Va(StringGrid1, ligne);
  deplacement_ = false;
  StringGrid1Click(ligne);
}

void TTirages::StringGrid1Click(int ligne) {
  EditeurTirages::Champs c;
  if (editeur_.Selectionne(ligne, c)) MetChamps(c);
}

void TTirages::Button2Click() {
  EditeurTirages::Champs c;
  if (!editeur_.Ajouter(ui::DepuisQDate(ui::Services::horloge().maintenant().date()), c)) {
    ui::Services::messages().information(
        this, QStringLiteral("La table est pleine : elle ne peut pas recevoir plus de 8000 tirages."));
    return;
  }
  MetChamps(c);
  DateTimePicker1->setFocus();
}

void TTirages::Button3Click() {
  const int r = editeur_.selection();
  editeur_.Supprimer();
  modele_->Lignes(r, EditeurTirages::kLignes - 1);
  StringGrid1Click(r);
}

void TTirages::Button4Click() {
  // A date that is not one is refused by its field (message, focus kept) and nothing is written.
  if (!DateTimePicker1->Valide()) return;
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
      if (editeur_.NombreLignes() > avant) StringGrid1->scrollTo(modele_->index(avant, 0));
      break;
  }
}

bool TTirages::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // In the grid, Home and End go to the first and the latest draw.
    if (o == StringGrid1 && (touche == Qt::Key_Home || touche == Qt::Key_End)) {
      Va(touche == Qt::Key_Home ? editeur_.Premier() : editeur_.Dernier());
      return true;
    }
    if (o == StringGrid1) return QDialog::eventFilter(o, e);
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      if (o == DateTimePicker1) {
        Button4Click();
      } else {
        QApplication::beep();  // Enter in a number field is refused
      }
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ryx::draws

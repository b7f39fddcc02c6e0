#include "games/DialoguesJeux.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/draws/TTirage.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/Services.hpp"

namespace ryx::games {

namespace {
constexpr int kLargeur = 390, kLigne = 28;
}

DialogueJeu::DialogueJeu(QWidget* parent, const QString& titre, int hauteur)
    : DialogueOk(parent, titre, kLargeur, hauteur), hauteur_(hauteur) {
  cadre_ = new QGroupBox(this);
  cadre_->setGeometry(8, 4, 280, hauteur - 12);
  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Refuse;  // the grids built always have a date
  champDate_ = new ui::ChampDate(cadre_, options);
  champDate_->setGeometry(140, 14, 120, 24);
  // One label in every builder's dialog, as in the rest of the program; Alt+T reaches it.
  auto* l = new QLabel(QStringLiteral("Date du &tirage"), cadre_);
  l->move(12, 18);
  l->setBuddy(champDate_);
  PlaceBoutons({300, 16}, {300, 52});
}

QSpinBox* DialogueJeu::Champ(const QString& libelle, int ligne, int minimum, int maximum, int valeur,
                             QLabel** etiquette) {
  auto* s = new QSpinBox(cadre_);
  s->setRange(minimum, maximum);
  s->setValue(valeur);
  s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  s->setGeometry(140, 14 + kLigne * ligne, 80, 24);
  auto* l = new QLabel(libelle, cadre_);
  l->move(12, 18 + kLigne * ligne);
  l->setBuddy(s);
  if (etiquette) *etiquette = l;
  return s;
}

void DialogueJeu::AjouteChance(int ligne, QWidget* avant) {
  ligneChance_ = ligne;
  champChance_ = Champ(QStringLiteral("N° &Chance"), ligne, 0, 10, 0, &etiquetteChance_);
  etiquetteCout_ = new QLabel(cadre_);
  etiquetteCout_->setObjectName(QStringLiteral("cout"));
  connect(champDate_, &QLineEdit::textChanged, this, [this] {
    if (champDate_->date() == 0) return;  // a date half typed keeps the price of the last one
    dateCout_ = champDate_->date();
    MetAJourCout();
  });
  champChance_->setSpecialValueText(QStringLiteral("1 à 10"));
  champChance_->setToolTip(
      QStringLiteral("Le N° Chance de toutes les grilles, ou « 1 à 10 » pour les dix répartis sur les grilles"));
  setTabOrder(avant, champChance_);
  setTabOrder(champChance_, boutonOk_);
  setTabOrder(boutonOk_, boutonAnnuler_);
  ChoisitFormule(Formule::Loto649);
}

void DialogueJeu::ChoisitFormule(Formule f) {
  formule_ = f;
  const bool chance = ReglesDe(f).chanceMax > 0;  // the grids have a N° Chance
  champChance_->setVisible(chance);
  etiquetteChance_->setVisible(chance);
  // The cost takes the line after the last field, one more under 5/49.
  const int hauteur = hauteur_ + kLigne + (chance ? kLigne : 0);
  setFixedSize(kLargeur, hauteur);
  cadre_->resize(cadre_->width(), hauteur - 12);
  etiquetteCout_->setGeometry(12, 18 + kLigne * (ligneChance_ + (chance ? 1 : 0)), cadre_->width() - 20, 18);
  MetAJourCout();
}

void DialogueJeu::MetAJourCout() {
  static const Sel aucune;
  Commande c = CommandeVue();
  c.date = dateCout_;
  etiquetteCout_->setText(QString::fromStdString(CoutPrevu(c, sel_ ? *sel_ : aucune, ReglesDe(formule_))));
}

std::int32_t DialogueJeu::Date() const {
  return champDate_->date();
}

int DialogueJeu::Chance() const {
  if (ReglesDe(formule_).chanceMax == 0) return 0;
  champChance_->interpretText();
  return champChance_->value();
}

void DialogueJeu::showEvent(QShowEvent* e) {
  ProposeDate();
  MetAJourCout();
  DialogueOk::showEvent(e);
}

void DialogueJeu::ProposeDate() {
  champDate_->setDate(ProchainTirage(ReglesDe(formule_), ui::DepuisQDate(ui::Services::temps().maintenant().date())));
}

bool DialogueJeu::PeutValider() {
  return champDate_->Valide();
}

TGrilles::TGrilles(QWidget* parent) : DialogueJeu(parent, QStringLiteral("Générer grilles"), 192) {
  champGrilles_ = Champ(QStringLiteral("&Nombre de grilles"), 1, 1, 8000, 1);
  for (int i = 0; i < 3; ++i)
    // Two digits whatever they make: a 50 typed is refused at OK, never silently read as 5.
    favoris_[static_cast<std::size_t>(i)] = Champ(QStringLiteral("Favori n° &%1").arg(i + 1), 2 + i, 0, 99, 0);
  setTabOrder(champDate_, champGrilles_);
  setTabOrder(champGrilles_, favoris_[0]);
  setTabOrder(favoris_[0], favoris_[1]);
  setTabOrder(favoris_[1], favoris_[2]);
  AjouteChance(5, favoris_[2]);
  connect(champGrilles_, &QSpinBox::valueChanged, this, &TGrilles::MetAJourCout);
}

Commande TGrilles::CommandeVue() const {
  Commande c{Commande::Constructeur::Generation};
  c.grilles = champGrilles_->value();
  for (std::size_t i = 0; i < 3; ++i) c.favoris[i] = favoris_[i]->value();
  return c;
}

void TGrilles::showEvent(QShowEvent* e) {
  for (QSpinBox* f : favoris_) f->setValue(0);
  champGrilles_->setFocus();
  champGrilles_->selectAll();
  DialogueJeu::showEvent(e);
}

bool TGrilles::PeutValider() {
  if (!DialogueJeu::PeutValider()) return false;
  for (QSpinBox* f : favoris_) {
    f->interpretText();
    if (f->value() <= regles().numerosMax) continue;
    ui::Services::messages().information(this, QString::fromStdString(NumeroHorsBornes(regles())));
    f->setFocus();
    f->selectAll();
    return false;
  }
  return true;
}

TGrilles::Choix TGrilles::Result() const {
  Choix c;
  if (!ok()) return c;
  c.date = Date();
  champGrilles_->interpretText();
  c.grilles = champGrilles_->value();
  for (std::size_t i = 0; i < 3; ++i) {
    favoris_[i]->interpretText();
    c.favoris[i] = favoris_[i]->value();
  }
  c.chance = Chance();
  return c;
}

TBrasse::TBrasse(QWidget* parent) : DialogueJeu(parent, QStringLiteral("Brassage"), 97) {
  AjouteChance(1, champDate_);
}

TBrasse::Choix TBrasse::Result() const {
  if (!ok()) return {};
  return {Date(), Chance()};
}

void TBrasse::Init(bool reduit) {
  reduit_ = reduit;
  setWindowTitle(reduit ? QStringLiteral("Brassage réduit à garantie 3") : QStringLiteral("Brassage"));
  MetAJourCout();
}

Commande TBrasse::CommandeVue() const {
  return {reduit_ ? Commande::Constructeur::BrassageReduit : Commande::Constructeur::Brassage};
}

void TBrasse::showEvent(QShowEvent* e) {
  DialogueJeu::showEvent(e);
  champDate_->setFocus();  // its one field has the keyboard
}

TFlash::TFlash(QWidget* parent) : DialogueJeu(parent, QStringLiteral("Système flash"), 144) {
  champGrilles_ = Champ(QStringLiteral("&Nombre de grilles"), 1, 1, 8000, 1);
  caseSelection_ = new QCheckBox(QStringLiteral("&Utiliser la sélection"), cadre_);
  caseSelection_->setGeometry(12, 14 + 2 * kLigne + 4, 200, 22);
  setTabOrder(champDate_, champGrilles_);
  setTabOrder(champGrilles_, caseSelection_);
  AjouteChance(3, caseSelection_);
  connect(champGrilles_, &QSpinBox::valueChanged, this, &TFlash::MetAJourCout);
  connect(caseSelection_, &QCheckBox::toggled, this, &TFlash::MetAJourCout);
}

void TFlash::Init(bool selection) {
  caseSelection_->setEnabled(selection);
  champGrilles_->setFocus();  // the digits typed at once are the number of grids
  ProposeDate();
}

Commande TFlash::CommandeVue() const {
  Commande c{Commande::Constructeur::Flash};
  c.grilles = champGrilles_->value();
  c.avecSelection = caseSelection_->isChecked();
  return c;
}

TFlash::Choix TFlash::Result() const {
  Choix c;
  if (!ok()) return c;
  champGrilles_->interpretText();
  c.grilles = champGrilles_->value();
  c.avecSelection = caseSelection_->isChecked();
  c.date = Date();
  c.chance = Chance();
  return c;
}

}  // namespace ryx::games

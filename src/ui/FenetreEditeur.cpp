#include "ui/FenetreEditeur.hpp"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "core/draws/Tirages.hpp"
#include "ui/BarreDOutils.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/Boutons.hpp"
#include "ui/ModeleLignes.hpp"
#include "ui/Services.hpp"

namespace ryx::ui {

FenetreEditeur::FenetreEditeur(QWidget* parent, std::unique_ptr<ListeLignes> liste, const Disposition& d)
    : QDialog(parent), liste_(std::move(liste)), disposition_(d) {
  haut_ = FixeAvecBarreDOutils(this, d.titre, d.client.width(), d.client.height());
  QFrame* haut = haut_;
  navigation_ = new BarreNavigation(haut, 12, 24,
                                    {[this] { Va(liste_->Premier()); }, [this] { Va(liste_->Precedent()); },
                                     [this] { Va(liste_->Suivant()); }, [this] { Va(liste_->Dernier()); }});
  compte_ = new QLabel(haut);
  compte_->setObjectName(QStringLiteral("compte"));
  compte_->setGeometry(120, 4, d.xFermer - 128, 25);
  compte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  boutonFermer_ = BoutonTexte(haut, QStringLiteral("&Fermer"), d.xFermer, 4);

  auto* groupe = new QGroupBox(this);
  groupe->setGeometry(d.groupe);
  champDate_ = new ChampDate(groupe, d.optionsDate);
  champDate_->setGeometry(d.date);
  champDate_->installEventFilter(this);
  auto* date = new QLabel(QStringLiteral("&Date"), groupe);
  date->move(d.etiquetteDate);
  date->setBuddy(champDate_);
  for (const Numero& n : d.numeros) {
    auto* l = new QLabel(n.nom, groupe);
    l->move(n.etiquette);
    auto* s = new QSpinBox(groupe);
    s->setRange(0, 99);
    s->setValue(1);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    s->setGeometry(QRect(n.champ, QSize(57, 24)));
    s->setAccessibleName(n.nom);
    s->installEventFilter(this);
    l->setBuddy(s);
    numeros_.push_back(s);
    etiquettes_.push_back(l);
  }

  boutonAjouter_ = BoutonTexte(this, QStringLiteral("&Ajouter"), d.ajouter.x(), d.ajouter.y());
  boutonSupprimer_ = BoutonTexte(this, QStringLiteral("&Supprimer"), d.supprimer.x(), d.supprimer.y());
  auto* cadre = new QFrame(this);
  cadre->setGeometry(d.cadreValider);
  cadre->setFrameStyle(QFrame::Box | QFrame::Sunken);
  boutonValider_ = BoutonTexte(cadre, QStringLiteral("&Valider"), d.valider.x(), d.valider.y());

  const int libres = d.lignesLibres;
  modele_ = new ModeleLignes(
      d.colonnes,
      [this, libres] {
        const int toutes = liste_->Rangees() - 1;
        return libres < 0 ? toutes : std::min(liste_->NombreLignes() + libres, toutes);
      },
      [this](int r, int c) { return liste_->Cellule(r, c); }, this);
  grille_ = modele_->Vue(this, d.liste, d.largeurColonne);
  grille_->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
  grille_->installEventFilter(this);
  connect(grille_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && !deplacement_) AfficheLigne(i.row() + 1);
  });

  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::accept);
  connect(boutonAjouter_, &QPushButton::clicked, this, [this] { Nouvelle(); });
  connect(boutonSupprimer_, &QPushButton::clicked, this, &FenetreEditeur::Supprimer);
  connect(boutonValider_, &QPushButton::clicked, this, &FenetreEditeur::Valider);

  // The fields, "Valider", the list, then the buttons that change the list and those that
  // move through it, and "Fermer".
  std::vector<QWidget*> ordre;
  if (d.dateEnTete) ordre.push_back(champDate_);
  ordre.insert(ordre.end(), numeros_.begin(), numeros_.end());
  if (!d.dateEnTete) ordre.push_back(champDate_);
  for (QWidget* w : std::initializer_list<QWidget*>{boutonValider_, grille_, boutonAjouter_, boutonSupprimer_,
                                                    navigation_->premier(), navigation_->precedent(),
                                                    navigation_->suivant(), navigation_->dernier(), boutonFermer_})
    ordre.push_back(w);
  for (std::size_t i = 0; i + 1 < ordre.size(); ++i) setTabOrder(ordre[i], ordre[i + 1]);
  MetCompte();

  // The list is what the player comes for: the window opens on most of the screen's height, no
  // narrower than its fields and every column, and keeps whatever size the player then gives
  // it, for the whole run (the window lives as long as the program).
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setMinimumSize(d.client);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int hauteur = ecran ? ecran->availableGeometry().height() * 4 / 5 : d.client.height();
  resize(d.client.width(), std::max(d.client.height(), hauteur));
}

void FenetreEditeur::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (!grille_) return;
  // The fields stay where they are; the tool bar and the list take the width and height given,
  // and "Fermer" keeps its place at the tool bar's right end.
  const Disposition& d = disposition_;
  const int dx = width() - d.client.width(), dy = height() - d.client.height();
  haut_->resize(width(), haut_->height());
  boutonFermer_->move(d.xFermer + dx, boutonFermer_->y());
  compte_->resize(d.xFermer + dx - 128, compte_->height());
  grille_->setGeometry(d.liste.adjusted(0, 0, dx, dy));
}

FenetreEditeur::~FenetreEditeur() = default;

void FenetreEditeur::ToutRevoir() {
  modele_->Tout();
  MetCompte();
}

void FenetreEditeur::MetCompte() {
  const int n = liste_->NombreLignes();
  const QString& texte = n == 0 ? disposition_.aucune : n == 1 ? disposition_.une : disposition_.plusieurs;
  compte_->setText(QString(texte).replace(QStringLiteral("%1"), QString::fromStdString(Milliers(n))));
}

std::vector<int> FenetreEditeur::LitNumeros() const {
  std::vector<int> n;
  for (QSpinBox* s : numeros_) {
    s->interpretText();
    n.push_back(s->value());
  }
  return n;
}

void FenetreEditeur::MetNumeros(const std::vector<int>& n) {
  for (std::size_t i = 0; i < n.size() && i < numeros_.size(); ++i) numeros_[i]->setValue(n[i]);
}

void FenetreEditeur::Va(int ligne) {
  deplacement_ = true;
  modele_->Va(grille_, ligne);
  deplacement_ = false;
  AfficheLigne(ligne);
}

void FenetreEditeur::Supprimer() {
  const int r = liste_->selection();
  if (!liste_->Pleine(r)) return;
  // Nothing undoes a deletion: the player confirms it, and Entrée keeps the line.
  if (!Services::messages().okAnnuler(this, QuestionSuppression(r))) return;
  liste_->Supprimer();
  modele_->Lignes(r, liste_->Rangees() - 1);
  MetCompte();
  // The fields follow the row now selected: the next line, or the previous one when the last
  // line went.
  Va(liste_->Pleine(r) || r == 1 ? r : r - 1);
}

void FenetreEditeur::Valider() {
  const int avant = liste_->NombreLignes();
  if (!Ecrit()) return;
  const int ecrite = liste_->selection();
  modele_->Lignes(std::min(ecrite, avant + 1), std::max(ecrite, avant + 1));
  MetCompte();
  Va(ecrite);
}

bool FenetreEditeur::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // In the list, Home and End go to the first and the last line.
    if (o == grille_ && (touche == Qt::Key_Home || touche == Qt::Key_End)) {
      Va(touche == Qt::Key_Home ? liste_->Premier() : liste_->Dernier());
      return true;
    }
    if (o != grille_ && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
      switch (o == champDate_ ? disposition_.entreeDate : disposition_.entreeNumero) {
        case Entree::Valide:
          Valider();
          break;
        case Entree::Verifie:
          champDate_->Valide();
          break;
      }
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ryx::ui

/*
 * Shows the current time and date in two green-on-black displays, refreshed by a once-a-second
 * beat from ui::Services::temps() that Activee starts and Desactivee stops. The first press of
 * "Régler" sets reglage_ and stops the beat, so the displays hold still. While they are still, the
 * radio group picks a field and the up-down arrows call Pas, which rewrites the displayed text.
 * The second press hands that same text to RegleHeureSysteme with the installed HeureSysteme, then
 * restarts the beat. The displays' text is the only copy of the time being set: what is written to
 * the system clock is exactly what they show.
 */
#include "utilitaires/THorloge.hpp"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Fond.hpp"
#include "ui/Police.hpp"
#include "ui/Services.hpp"
#include "utilitaires/BoutonHautBas.hpp"

namespace ryx::utilitaires {

namespace {
// Captions of the five field buttons, in order; the button at index i gets id i + 1 in the group.
constexpr const char* kChamps[] = {"Hr", "Mn", "Jo", "Mo", "An"};

// Builds one sunken, centred display 142 by 34 at height y in the panel; the clock places the time
// at 12 and the date at 63, with a white line between them at 52.
QLabel* Afficheur(QWidget* parent, int y, const QFont& police) {
  auto* l = new QLabel(parent);
  l->setGeometry(12, y, 142, 34);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(police);
  ui::Fond(l, Qt::black, QColor(0, 255, 0));
  return l;
}
}  // namespace

THorloge::THorloge(QWidget* parent) : FenetreUtilitaire(parent, QStringLiteral("Horloge"), ui::Image::Horloge) {
  setFixedSize(277, 156);
  auto* panneau = new QFrame(this);
  panneau->setGeometry(0, 0, 277, 156);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ui::Fond(panneau, Qt::black, Qt::white);

  const QFont police = ui::Police(this, 23, true, QStringLiteral("Arial"));
  afficheurHeure_ = Afficheur(panneau, 12, police);
  afficheurHeure_->setAccessibleName(QStringLiteral("Heure"));
  auto* trait = new QFrame(panneau);
  trait->setGeometry(8, 52, 153, 1);
  ui::Fond(trait, Qt::white);
  afficheurDate_ = Afficheur(panneau, 63, police);
  afficheurDate_->setAccessibleName(QStringLiteral("Date"));

  auto* legende = new QLabel(QStringLiteral("Ryx Loto"), panneau);
  QFont f = ui::Police(this, 27, true, QStringLiteral("Arial"));
  f.setItalic(true);
  legende->setFont(f);
  legende->move(12, 112);
  legende->adjustSize();

  // A QButtonGroup is exclusive by default, so at most one field is chosen at a time.
  groupeChamps_ = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(kChamps[i]), panneau);
    r->setGeometry(166, 8 + 18 * i, 54, 18);
    r->setFont(ui::Police(this, 13, true));
    QPalette blanc = r->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    blanc.setColor(QPalette::Base, Qt::white);
    blanc.setColor(QPalette::Text, Qt::black);
    r->setPalette(blanc);
    groupeChamps_->addButton(r, i + 1);  // the ids follow Champ: Hr is 1
  }

  flechesChamp_ = new BoutonHautBas(panneau);
  flechesChamp_->setGeometry(236, 26, 20, 25);
  // Each arrow click steps the chosen field by one unit, up or down.
  connect(flechesChamp_, &BoutonHautBas::monte, this, [this] { Pas(1); });
  connect(flechesChamp_, &BoutonHautBas::descend, this, [this] { Pas(-1); });

  boutonRegler_ = new QPushButton(QStringLiteral("Régler"), panneau);
  boutonRegler_->setGeometry(212, 66, 53, 24);  // wide enough for its French caption
  boutonRegler_->setCheckable(true);            // seen pressed while the displays are being set
  boutonRegler_->setAutoDefault(false);
  boutonRegler_->setToolTip(
      QStringLiteral("Régler l'horloge : une première fois pour figer l'affichage, "
                     "une seconde fois pour l'écrire dans l'horloge du système"));
  // The button is checkable, so a click already toggles it; Regle sets its checked state from
  // reglage_ again so that the two never differ.
  connect(boutonRegler_, &QPushButton::clicked, this, &THorloge::Regle);
  boutonFermer_ = new QPushButton(QStringLiteral("Fermer"), panneau);
  boutonFermer_->setGeometry(162, 112, 86, 32);
  boutonFermer_->setAutoDefault(false);
  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::reject);

  // The beat calls AfficheHeure on each tick; Activee, Desactivee and Regle start and stop it.
  minuterieSeconde_ = ui::Services::temps().battement(this, [this] { AfficheHeure(); });
}

QString THorloge::heure() const {
  return afficheurHeure_->text();
}
QString THorloge::date() const {
  return afficheurDate_->text();
}

// Button ids are the Champ values, so the cast maps c straight to its button; a value with no
// button yields nullptr.
QRadioButton* THorloge::champ(Champ c) const {
  return qobject_cast<QRadioButton*>(groupeChamps_->button(static_cast<int>(c)));
}

void THorloge::AfficheHeure() {
  const QDateTime maintenant = ui::Services::temps().maintenant();
  // Hours are shown on 24 hours with leading zeros, so 9 h 5 min 3 s reads "09:05:03"; the date
  // reads day, month, year.
  afficheurHeure_->setText(maintenant.time().toString(QStringLiteral("HH:mm:ss")));
  afficheurDate_->setText(maintenant.date().toString(QStringLiteral("dd/MM/yyyy")));
}

// Adjustments left unwritten are forgotten: the displays tick again.
void THorloge::Activee() {
  // Leaving setting mode here, before the display is refreshed, discards any stepped values that
  // were never written.
  reglage_ = false;
  boutonRegler_->setChecked(false);
  AfficheHeure();
  minuterieSeconde_->demarre();
}

void THorloge::Desactivee() {
  // No ticking while the window is inactive; Activee redraws at once on return.
  minuterieSeconde_->arrete();
}

void THorloge::Regle() {
  reglage_ = !reglage_;
  boutonRegler_->setChecked(reglage_);
  // Entering setting mode: with the beat stopped, what Pas writes stays on the displays.
  if (reglage_) {
    minuterieSeconde_->arrete();
    return;
  }
  // The machine's clock is installed by main() alone: a test that forgot its own stops here
  // instead of setting the clock of the machine it runs on.
  if (!systeme_) qFatal("Horloge système non installée");
  // The strings passed are the displayed "HH:mm:ss" and "dd/MM/yyyy" texts; on failure the reason
  // is shown and the beat still restarts, so the displays return to the real time.
  const Resultat regle = RegleHeureSysteme(*systeme_, heure().toStdString(), date().toStdString());
  if (!regle) ui::Services::messages().information(this, QString::fromStdString(regle.raison()));
  minuterieSeconde_->demarre();
}

void THorloge::Pas(int sens) {
  // checkedId() is -1 when no field is chosen; that case becomes Champ value 0, below every button
  // id.
  const auto c = static_cast<Champ>(groupeChamps_->checkedId() < 0 ? 0 : groupeChamps_->checkedId());
  std::string h = heure().toStdString(), d = date().toStdString();
  // utilitaires::Pas rewrites h and d in place; because it starts from the displayed text,
  // successive steps add up on the displays.
  utilitaires::Pas(h, d, c, sens);
  afficheurHeure_->setText(QString::fromStdString(h));
  afficheurDate_->setText(QString::fromStdString(d));
}

}  // namespace ryx::utilitaires

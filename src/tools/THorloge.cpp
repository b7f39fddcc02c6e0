/*
 * A black clock panel whose two green displays show the time and the date, refreshed each second
 * by a timer while the window is active. Set toggles a setting mode: the first press stops the
 * timer so the field chosen by the radio buttons can be stepped with the up-down button, and the
 * second writes the shown time and date to the system clock through systeme_ and restarts the
 * ticking. Activation drops any unwritten adjustment; deactivation stops the timer.
 */
#include "tools/THorloge.hpp"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tools/BoutonHautBas.hpp"
#include "ui/Services.hpp"

namespace ryx::tools {

namespace {
// Radio captions in Champ order; they get ids 1 to 5.
constexpr const char* kChamps[] = {"Hr", "Mn", "Jo", "Mo", "An"};

// A sunken 142 × 34 display at x 12, green on black.
QLabel* Afficheur(QWidget* parent, int y, const QFont& police) {
  auto* l = new QLabel(parent);
  l->setGeometry(12, y, 142, 34);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(police);
  Fond(l, Qt::black, QColor(0, 255, 0));
  return l;
}
}  // namespace

THorloge::THorloge(QWidget* parent) : FenetreOutil(parent, QStringLiteral("Horloge"), ImageOutil::Horloge) {
  setFixedSize(277, 156);
  auto* panneau = new QFrame(this);
  // The panel covers the whole fixed window, so its black background is the window's.
  panneau->setGeometry(0, 0, 277, 156);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Fond(panneau, Qt::black, Qt::white);

  const QFont police = Police(this, 23, true, QStringLiteral("Arial"));
  Label1 = Afficheur(panneau, 12, police);
  Label1->setAccessibleName(QStringLiteral("Heure"));
  auto* trait = new QFrame(panneau);
  // A white 1-pixel rule between the displays: the first ends at 12 + 34 = 46 and the second
  // begins at 63.
  trait->setGeometry(8, 52, 153, 1);
  Fond(trait, Qt::white);
  Label2 = Afficheur(panneau, 63, police);
  Label2->setAccessibleName(QStringLiteral("Date"));

  auto* legende = new QLabel(QStringLiteral("Ryx Loto"), panneau);
  QFont f = Police(this, 27, true, QStringLiteral("Arial"));
  f.setItalic(true);
  legende->setFont(f);
  legende->move(12, 112);
  legende->adjustSize();

  RadioGroup1 = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(kChamps[i]), panneau);
    // Radios stacked 18 apart: tops at 8, 26, 44, 62 and 80.
    r->setGeometry(166, 8 + 18 * i, 54, 18);
    r->setFont(Police(this, 13, true));
    // White captions on the black panel; the indicator keeps a white base with black text.
    QPalette blanc = r->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    blanc.setColor(QPalette::Base, Qt::white);
    blanc.setColor(QPalette::Text, Qt::black);
    r->setPalette(blanc);
    RadioGroup1->addButton(r, i + 1);  // the ids follow Champ: Hr is 1
  }

  UpDown1 = new BoutonHautBas(panneau);
  UpDown1->setGeometry(236, 26, 20, 25);
  connect(UpDown1, &BoutonHautBas::monte, this, [this] { Pas(1); });
  connect(UpDown1, &BoutonHautBas::descend, this, [this] { Pas(-1); });

  Button1 = new QPushButton(QStringLiteral("Set"), panneau);
  Button1->setGeometry(228, 66, 37, 24);
  Button1->setCheckable(true);  // seen pressed while the displays are being set
  Button1->setAutoDefault(false);
  Button1->setToolTip(
      QStringLiteral("Régler l'horloge : une première fois pour figer l'affichage, "
                     "une seconde fois pour l'écrire dans l'horloge du système"));
  connect(Button1, &QPushButton::clicked, this, &THorloge::Button1Click);
  Button2 = new QPushButton(QStringLiteral("Fermer"), panneau);
  Button2->setGeometry(162, 112, 86, 32);
  Button2->setAutoDefault(false);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  Timer1 = new QTimer(this);
  // Set to one tick per second here, but started only by FormActivate and Button1Click.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &THorloge::Timer1Timer);
}

QString THorloge::heure() const {
  return Label1->text();
}
QString THorloge::date() const {
  return Label2->text();
}

QRadioButton* THorloge::champ(Champ c) const {
  return qobject_cast<QRadioButton*>(RadioGroup1->button(static_cast<int>(c)));
}

void THorloge::Timer1Timer() {
  const QDateTime maintenant = ui::Services::horloge().maintenant();
  // Heure and date are read back from these texts by Pas and RegleHorloge, so the formats are what
  // they parse.
  Label1->setText(maintenant.time().toString(QStringLiteral("HH:mm:ss")));
  Label2->setText(maintenant.date().toString(QStringLiteral("dd/MM/yyyy")));
}

// Adjustments left unwritten are forgotten: the displays tick again.
void THorloge::FormActivate() {
  reglage_ = false;
  Button1->setChecked(false);
  // Called at once so the displays are right on showing, not one second later.
  Timer1Timer();
  Timer1->start();
}

void THorloge::FormDeactivate() {
  Timer1->stop();
}

void THorloge::Button1Click() {
  reglage_ = !reglage_;
  // The checked state follows reglage_ rather than the click's own toggle.
  Button1->setChecked(reglage_);
  if (reglage_) {
    Timer1->stop();
    return;
  }
  // The machine's clock is installed by main() alone: a test that forgot its own stops here
  // instead of setting the clock of the machine it runs on.
  if (!systeme_) qFatal("Horloge système non installée");
  const std::string message = RegleHorloge(*systeme_, heure().toStdString(), date().toStdString());
  // Shown only when RegleHorloge returns a non-empty message.
  if (!message.empty()) ui::Services::messages().information(this, QString::fromStdString(message));
  Timer1->start();
}

void THorloge::Pas(int sens) {
  // With no radio checked, checkedId is -1, which becomes Champ 0.
  const auto c = static_cast<Champ>(RadioGroup1->checkedId() < 0 ? 0 : RadioGroup1->checkedId());
  std::string h = heure().toStdString(), d = date().toStdString();
  // The two strings are changed in place by sens, 1 up or -1 down, and shown again below.
  tools::Pas(h, d, c, sens);
  Label1->setText(QString::fromStdString(h));
  Label2->setText(QString::fromStdString(d));
}

}  // namespace ryx::tools

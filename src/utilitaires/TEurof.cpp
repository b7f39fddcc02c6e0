/*
 * A fixed-size euro converter drawn around euro_, which holds the amount, the rate and the
 * direction. Every key, button and arrow forwards to euro_, and Affiche then copies its amount,
 * result and rate texts into the displays. Ouverte empties the amount at each opening; Activee
 * calls euro_.Active, refreshes the displays and puts the focus on "=". Key presses reach Touche
 * both directly and through a filter installed on every child.
 */
#include "utilitaires/TEurof.hpp"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Fond.hpp"
#include "ui/Police.hpp"
#include "utilitaires/BoutonHautBas.hpp"

namespace ryx::utilitaires {

namespace {
// The two displays share their x, width and colours and differ only in y and height: the amount
// sits at y=10 and the result at y=46 on the 84-pixel band.
QLabel* Afficheur(QWidget* parent, int y, int hauteur, const QFont& police) {
  auto* l = new QLabel(parent);
  l->setGeometry(14, y, 230, hauteur);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMargin(4);
  l->setFont(police);
  ui::Fond(l, QColor(0, 128, 128), Qt::white);
  return l;
}
}  // namespace

TEurof::TEurof(QWidget* parent) : FenetreUtilitaire(parent, QStringLiteral("Convertisseur euro"), ui::Image::Euro) {
  setFixedSize(260, 273);
  setFont(ui::Police(this, 17));
  ui::Fond(this, QColor(0, 0, 128), Qt::white);

  auto* bande = new QFrame(this);
  bande->setGeometry(0, 0, 260, 84);
  ui::Fond(bande, QColor(192, 192, 192));
  afficheurMontant_ = Afficheur(bande, 10, 27, ui::Police(this, 17, true));
  afficheurResultat_ = Afficheur(bande, 46, 28, ui::Police(this, 17, true));
  afficheurMontant_->setAccessibleName(QStringLiteral("Montant"));
  afficheurResultat_->setAccessibleName(QStringLiteral("Résultat"));

  const auto touche = [this](const QString& texte, int x, int y) {
    auto* b = new QPushButton(texte, this);
    b->setGeometry(x, y, 34, 33);
    b->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    b->setAutoDefault(false);
    ui::Fond(b, QColor(192, 192, 192), Qt::black);
    b->setAutoFillBackground(false);
    pave_ << b;
    // Each key sends the first character of its caption, such as '7' or ',', to euro_.Touche, the
    // same path a typed key takes.
    const char c = texte.at(0).toLatin1();
    connect(b, &QPushButton::clicked, this, [this, c] {
      euro_.Touche(c);
      Affiche();
    });
    return b;
  };
  const char* chiffres = "789456123";
  // The loop fills three rows of three from "789456123": i=4 ('5') gives column 1 and row 1, so
  // x=8+48=56 and y=89+48=137; 0 and the comma take a fourth row at y=233.
  for (int i = 0; i < 9; ++i) touche(QString(QLatin1Char(chiffres[i])), 8 + 48 * (i % 3), 89 + 48 * (i / 3));
  bouton(QStringLiteral("9"))->setFont(ui::Police(this, 17, true));
  touche(QStringLiteral("0"), 8, 233);
  touche(QStringLiteral(","), 56, 233);

  boutonEgal_ = new QPushButton(QStringLiteral("="), this);
  boutonEgal_->setGeometry(104, 233, 34, 33);
  boutonEgal_->setAutoDefault(false);
  connect(boutonEgal_, &QPushButton::clicked, this, &TEurof::Convertit);
  boutonFermer_ = new QPushButton(QStringLiteral("Fermer"), this);
  boutonFermer_->setGeometry(164, 233, 82, 33);
  boutonFermer_->setAutoDefault(false);
  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::reject);

  auto* groupe = new QGroupBox(this);
  groupe->setGeometry(153, 88, 96, 65);
  // The radio buttons are children of the window, laid over the group box rather than inside it;
  // they stay mutually exclusive because they share the window as parent.
  choixVersEuro_ = new QRadioButton(QStringLiteral("Fr>Euro"), this);
  choixVersEuro_->setGeometry(157, 104, 90, 20);
  choixVersFranc_ = new QRadioButton(QStringLiteral("Euro>Fr"), this);
  choixVersFranc_->setGeometry(157, 128, 90, 20);
  for (QRadioButton* r : {choixVersEuro_, choixVersFranc_}) {
    r->setFont(ui::Police(this, 15, true));
    QPalette blanc = r->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    blanc.setColor(QPalette::Base, Qt::white);
    blanc.setColor(QPalette::Text, Qt::black);
    r->setPalette(blanc);
  }
  choixVersEuro_->setChecked(true);
  // Only Fr>Euro is connected: checking Euro>Fr unchecks it, and that toggled(false) switches the
  // direction to francs.
  connect(choixVersEuro_, &QRadioButton::toggled, this, [this](bool coche) { euro_.setVersEuro(coche); });

  champTaux_ = new QLineEdit(this);
  champTaux_->setGeometry(152, 186, 73, 28);
  // The rate is never typed: it is read-only, cannot take focus and changes only through the
  // arrows.
  champTaux_->setReadOnly(true);
  champTaux_->setFocusPolicy(Qt::NoFocus);
  champTaux_->setAccessibleName(QStringLiteral("Taux"));
  ui::Fond(champTaux_, Qt::white, Qt::black);
  flechesTaux_ = new BoutonHautBas(this);
  flechesTaux_->setGeometry(224, 188, 20, 25);
  connect(flechesTaux_, &BoutonHautBas::monte, this, [this] {
    euro_.Plus();
    Affiche();
  });
  connect(flechesTaux_, &BoutonHautBas::descend, this, [this] {
    euro_.Moins();
    Affiche();
  });

  // Installed once every child exists, so each button, radio button, field and display passes its
  // key presses to eventFilter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  Affiche();
}

QPushButton* TEurof::bouton(const QString& texte) const {
  // pave_ holds only the digits and the comma, so "=" gives nullptr.
  for (QPushButton* b : pave_)
    if (b->text() == texte) return b;
  return nullptr;
}

QString TEurof::montant() const {
  return afficheurMontant_->text();
}
QString TEurof::resultat() const {
  return afficheurResultat_->text();
}
QString TEurof::taux() const {
  return champTaux_->text();
}

void TEurof::Affiche() {
  afficheurMontant_->setText(QString::fromStdString(euro_.Montant()));
  afficheurResultat_->setText(QString::fromStdString(euro_.Resultat()));
  champTaux_->setText(QString::fromStdString(euro_.TexteTaux()));
}

void TEurof::Convertit() {
  euro_.Convertit();
  Affiche();
}

void TEurof::Ouverte() {
  // A conversion of another time is not carried into a new one: the converter opens empty,
  // keeping only its rate and its direction.
  euro_.Vide();
}

void TEurof::Activee() {
  euro_.Active();
  Affiche();
  // With the focus on "=", Space keeps its usual meaning through the filter, so pressing it
  // converts.
  boutonEgal_->setFocus();
}

// Enter and "=" convert, Escape closes; any other character goes to the amount.
bool TEurof::Touche(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Equal:
      Convertit();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    default:
      break;
  }
  const QString texte = e->text();
  // Only a single printable character is passed on; arrows and modifier keys carry empty or
  // non-printable text and are left to the caller.
  if (texte.size() != 1 || !texte.at(0).isPrint()) return false;
  euro_.Touche(texte.at(0).toLatin1());
  Affiche();
  return true;
}

void TEurof::keyPressEvent(QKeyEvent* e) {
  // Reached when the window itself has the focus; keys Touche does not handle keep the dialog's
  // usual behaviour.
  if (!Touche(e)) FenetreUtilitaire::keyPressEvent(e);
}

bool TEurof::eventFilter(QObject* o, QEvent* e) {
  // A space on a focused button or radio button keeps its usual meaning.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Space is left to the focused widget; any key Touche handles, digits and Return included, is
    // consumed before that widget sees it.
    if (k->key() != Qt::Key_Space && Touche(k)) return true;
  }
  return FenetreUtilitaire::eventFilter(o, e);
}

}  // namespace ryx::utilitaires

/*
 * A calculator window in which each key of a fixed table becomes a button, stored by its caption
 * in boutons_ together with "Fermer". A click goes to Clic, which turns the caption into one
 * Calculatrice call and shows calc_.Affichage() through Affiche; Affiche shrinks the font so that
 * the text fits. The window filters the key events of every button, so a key reaches Touche
 * whichever button has the focus; Touche finds the button through BoutonDeTouche and clicks it. An
 * error string returned by the calculator is shown in a message after the display is updated.
 */
#include "utilitaires/TPocket.hpp"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/Fond.hpp"
#include "ui/Police.hpp"
#include "ui/Services.hpp"

namespace ryx::utilitaires {

namespace {
// Top-left corner of one 34 by 33 key in the window.
struct BoutonPocket {
  const char* texte;
  int x, y;
};
// Rows are 40 apart and columns 48 apart; the last row has four keys, and "Fermer" takes the fifth
// place with a wider button.
constexpr BoutonPocket kBoutons[] = {
    {"7", 8, 57},  {"8", 56, 57},  {"9", 104, 57},  {"+", 152, 57},  {"1/x", 200, 57},
    {"4", 8, 97},  {"5", 56, 97},  {"6", 104, 97},  {"-", 152, 97},  {"sqr", 200, 97},
    {"1", 8, 137}, {"2", 56, 137}, {"3", 104, 137}, {"*", 152, 137}, {"C", 200, 137},
    {",", 8, 177}, {"0", 56, 177}, {"=", 104, 177}, {"/", 152, 177},
};
}  // namespace

TPocket::TPocket(QWidget* parent) : FenetreUtilitaire(parent, QStringLiteral("Calculatrice"), ui::Image::Calculatrice) {
  setFixedSize(342, 219);
  setFont(ui::Police(this, 17));
  ui::Fond(this, QColor(0, 128, 128));

  auto* bande = new QFrame(this);
  bande->setGeometry(0, 0, 342, 49);
  ui::Fond(bande, Qt::white);
  auto* cadre = new QFrame(bande);
  cadre->setGeometry(4, 4, 185, 41);
  ui::Fond(cadre, QColor(0, 0, 128));
  afficheur_ = new QLabel(cadre);
  afficheur_->setGeometry(4, 4, 177, 33);
  afficheur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  afficheur_->setFont(ui::Police(this, 20));
  afficheur_->setMargin(4);
  afficheur_->setAccessibleName(QStringLiteral("Affichage"));
  ui::Fond(afficheur_, QColor(192, 192, 192), Qt::black);
  auto* bandeRouge = new QFrame(bande);
  bandeRouge->setGeometry(192, 8, 147, 9);
  ui::Fond(bandeRouge, Qt::red);

  for (const BoutonPocket& t : kBoutons) {
    const QString texte = QString::fromUtf8(t.texte);
    auto* b = new QPushButton(texte, this);
    b->setGeometry(t.x, t.y, 34, 33);
    // Clic, BoutonDeTouche and Activee look buttons up by this caption text, so a caption changed
    // here must change there too.
    boutons_.insert(texte, b);
    connect(b, &QPushButton::clicked, this, [this, texte] { Clic(texte); });
    // Without this filter, a key typed while a button has the focus would go to that button and
    // not to Touche.
    b->installEventFilter(this);
  }
  auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
  fermer->setGeometry(248, 177, 74, 33);
  fermer->installEventFilter(this);
  // Listed so that bouton("Fermer") finds it; BoutonDeTouche never returns it.
  boutons_.insert(fermer->text(), fermer);
  connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
}

QString TPocket::affichage() const {
  return afficheur_->text();
}

void TPocket::Activee() {
  calc_.Raz();
  Affiche(QString());
  // The "=" key is always present in the table, so the lookup finds a button.
  boutons_.value(QStringLiteral("="))->setFocus();
}

// A long number is written smaller so that it shows whole, down to a size still read easily;
// beyond that, its last digits show.
void TPocket::Affiche(const QString& texte) {
  QFont f = afficheur_->font();
  // Tries sizes from 20 down to 11 pixels and keeps the first that fits; when none fits, the loop
  // ends with 11.
  for (int taille = 20; taille >= 11; --taille) {
    f.setPixelSize(taille);
    // The room is the label width less a margin on each side: 177 − 2 × 4 = 169 pixels.
    if (QFontMetrics(f).horizontalAdvance(texte) <= afficheur_->width() - 2 * afficheur_->margin()) break;
  }
  afficheur_->setFont(f);
  afficheur_->setText(texte);
}

void TPocket::Clic(const QString& texte) {
  std::string erreur;
  const QChar c = texte.at(0);
  // The size test is needed because "1/x" also begins with a digit.
  if (c.isDigit() && texte.size() == 1) {
    calc_.Chiffre(c.toLatin1());
  } else if (texte == QLatin1String(",")) {
    calc_.Virgule();
  } else if (texte == QLatin1String("=")) {
    erreur = calc_.Egal();
  } else if (texte == QLatin1String("1/x")) {
    erreur = calc_.Inverse();
  } else if (texte == QLatin1String("sqr")) {
    erreur = calc_.Racine();
  } else if (texte == QLatin1String("C")) {
    // Activee resets the calculation, empties the display and gives "=" the focus; the display is
    // then refreshed from the cleared calculator below.
    Activee();
  } else {
    // Only "+", "-", "*" and "/" remain here, passed as a single character.
    erreur = calc_.Operateur(c.toLatin1());
  }
  // The display is updated before any message, so the state the calculator is left in is already
  // visible.
  Affiche(QString::fromStdString(calc_.Affichage()));
  if (!erreur.empty()) ui::Services::messages().information(this, QString::fromStdString(erreur));
}

QPushButton* TPocket::BoutonDeTouche(const QString& texte) const {
  // Keys with no text, or with several characters, name no button, and the event goes on.
  if (texte.size() != 1) return nullptr;
  const QChar c = texte.at(0);
  // Digits and operators find the button of the same caption, "." stands for ",", and the letters
  // C, S and X work in either case.
  if (c.isDigit() || QStringLiteral("+-*/=,").contains(c)) return boutons_.value(QString(c));
  if (c == QLatin1Char('.')) return boutons_.value(QStringLiteral(","));
  if (c.toUpper() == QLatin1Char('C')) return boutons_.value(QStringLiteral("C"));
  if (c.toUpper() == QLatin1Char('S')) return boutons_.value(QStringLiteral("sqr"));
  if (c.toUpper() == QLatin1Char('X')) return boutons_.value(QStringLiteral("1/x"));
  return nullptr;
}

// A key that names a button acts as a click on it: the button is seen pressed and takes the
// focus.
bool TPocket::Touche(QKeyEvent* e) {
  // Escape closes, even while a button is still seen pressed by the last key.
  if (e->key() == Qt::Key_Escape) {
    // Checked before any lookup, so Escape always closes the window.
    reject();
    return true;
  }
  QPushButton* b = BoutonDeTouche(e->text());
  if (!b) return false;
  b->setFocus();
  // click() runs Clic at once; setDown then shows the button pressed, and the timer, tied to b,
  // releases it after 100 ms.
  b->click();
  b->setDown(true);
  QTimer::singleShot(100, b, [b] { b->setDown(false); });
  return true;
}

void TPocket::keyPressEvent(QKeyEvent* e) {
  // Keys that Touche leaves, such as Enter, get the dialog's usual handling.
  if (!Touche(e)) FenetreUtilitaire::keyPressEvent(e);
}

bool TPocket::eventFilter(QObject* o, QEvent* e) {
  // Only key presses go to Touche; every other event takes the base filter's path.
  if (e->type() == QEvent::KeyPress && Touche(static_cast<QKeyEvent*>(e))) return true;
  return FenetreUtilitaire::eventFilter(o, e);
}

}  // namespace ryx::utilitaires

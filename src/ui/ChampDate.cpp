#include "ui/ChampDate.hpp"

#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "ui/Dates.hpp"
#include "ui/Services.hpp"

namespace ryx::ui {

namespace {

constexpr int kLongueur = 10;
constexpr QChar kBlanc = QLatin1Char('_');

bool EstSeparateur(int i) {
  return i == 2 || i == 5;
}

// A day or a month of two characters: one digit alone is that number ("4 " and " 4" are 04).
QString Complete(QString deux) {
  const bool d0 = deux[0].isDigit(), d1 = deux[1].isDigit();
  if (d0 && !d1) return QStringLiteral("0") + deux[0];
  if (!d0 && d1) return QStringLiteral("0") + deux[1];
  return deux;
}

}  // namespace

ChampDate::ChampDate(QWidget* parent, OptionsDate options) : QLineEdit(parent), options_(std::move(options)) {
  setInputMask(QStringLiteral("99/99/0000;_"));
}

QString ChampDate::texte() const {
  QString t = displayText();
  t.replace(kBlanc, QLatin1Char(' '));
  return t;
}

void ChampDate::setTexte(const QString& dix) {
  // Digit by digit at its own place, so that a blank inside the year never shifts the others.
  setText(QString());
  for (int i = 0; i < qMin(kLongueur, int(dix.size())); ++i) {
    if (EstSeparateur(i) || !dix[i].isDigit()) continue;
    setCursorPosition(i);
    insert(QString(dix[i]));
  }
  setCursorPosition(0);
  texteEntree_ = texte();
}

bool ChampDate::estVide() const {
  return Analyser(texte(), options_.anneeMin).etat == Analyse::Etat::Vide;
}

std::int32_t ChampDate::date() const {
  const Analyse a = Analyser(texte(), options_.anneeMin);
  return a.etat == Analyse::Etat::Date ? a.date : 0;
}

void ChampDate::setDate(std::int32_t yyyymmdd) {
  if (yyyymmdd == 0) {
    Vide();
    return;
  }
  // Shown digit for digit, so that a stored date that is no real one is seen as it is (and refused
  // when the field is left) rather than turned into another.
  const QChar zero = QLatin1Char('0');
  setTexte(QStringLiteral("%1/%2/%3")
               .arg(yyyymmdd % 100, 2, 10, zero)
               .arg(yyyymmdd / 100 % 100, 2, 10, zero)
               .arg(yyyymmdd / 10000, 4, 10, zero));
}

void ChampDate::Vide() {
  setText(QString());
  setCursorPosition(0);
  texteEntree_ = texte();
}

ChampDate::Analyse ChampDate::Analyser(const QString& dix, int anneeMin) {
  QString t = dix.leftJustified(kLongueur, QLatin1Char(' '), true);
  t.replace(kBlanc, QLatin1Char(' '));
  Analyse a;
  bool blanc = true;
  for (int i = 0; i < kLongueur; ++i)
    if (!EstSeparateur(i) && t[i] != QLatin1Char(' ')) blanc = false;
  if (blanc) return a;
  a.etat = Analyse::Etat::Refus;
  const QString jour = Complete(t.mid(0, 2)), mois = Complete(t.mid(3, 2)), annee = t.mid(6, 4);
  const auto chiffres = [](const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
  };
  if (!chiffres(jour) || !chiffres(mois) || !chiffres(annee)) return a;
  a.texte = jour + QLatin1Char('/') + mois + QLatin1Char('/') + annee;
  const QDate d(annee.toInt(), mois.toInt(), jour.toInt());
  if (!d.isValid()) {
    a.raison = Analyse::Raison::Inexistante;
    return a;
  }
  if (d.year() < anneeMin) {
    a.raison = Analyse::Raison::TropAncienne;
    return a;
  }
  a.etat = Analyse::Etat::Date;
  a.date = DepuisQDate(d);
  return a;
}

bool ChampDate::Valide() {
  const Analyse a = Analyser(texte(), options_.anneeMin);
  bool ok = false;
  switch (a.etat) {
    case Analyse::Etat::Vide:
      if (options_.vide == OptionsDate::Vide::Aujourdhui) setDate(DepuisQDate(Services::temps().maintenant().date()));
      ok = options_.vide != OptionsDate::Vide::Refuse;
      break;
    case Analyse::Etat::Date:
      if (a.texte != texte()) setTexte(a.texte);
      ok = true;
      break;
    case Analyse::Etat::Refus:
      break;
  }
  if (ok) {
    retenu_ = false;
    return true;
  }
  Refuse(a.etat == Analyse::Etat::Refus ? MessageRefus(a) : options_.messageRefus);
  return false;
}

QString ChampDate::nom() const {
  for (const QLabel* l : window()->findChildren<QLabel*>()) {
    if (l->buddy() != this) continue;
    QString t = l->text();
    t.remove(QLatin1Char('&'));  // the mnemonic's mark
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
    return t;
  }
  return {};
}

QString ChampDate::MessageRefus(const Analyse& a) const {
  QString pourquoi;
  switch (a.raison) {
    case Analyse::Raison::Incomplete:
      return options_.messageRefus;
    case Analyse::Raison::Inexistante:
      pourquoi = QStringLiteral("le %1 n'existe pas").arg(a.texte);
      break;
    case Analyse::Raison::TropAncienne:
      pourquoi = QStringLiteral("le %1 est antérieur à %2").arg(a.texte).arg(options_.anneeMin);
      break;
  }
  // Named after its label where the window has one, so that the player knows which field to mend.
  const QString n = nom();
  if (n.isEmpty()) return pourquoi.left(1).toUpper() + pourquoi.mid(1);
  return n + QStringLiteral(" : ") + pourquoi;
}

void ChampDate::Refuse(const QString& message) {
  // The focus comes back at once; the message waits for the focus change to end, so that its
  // box never opens in the middle of one.
  retenu_ = true;
  setFocus(Qt::OtherFocusReason);
  messageEnAttente_ = message;
  if (refusEnAttente_) return;
  refusEnAttente_ = true;
  QTimer::singleShot(0, this, [this] {
    refusEnAttente_ = false;
    // A window closed meanwhile (its close button took the click) has nothing left to correct.
    if (isVisible()) Services::messages().information(window(), messageEnAttente_);
  });
}

bool ChampDate::Barre() {
  // A slash closes the day or the month being typed; it never skips an empty part. Typed after
  // one digit, that digit is the whole part, even over the digit an earlier date left there.
  if (hasSelectedText()) return true;
  const int p = cursorPosition();
  if (p > 5) return true;
  const int debut = p <= 2 ? 0 : 3;
  const QString t = displayText();
  if (p == debut + 1 && t[debut].isDigit()) {
    setCursorPosition(debut);
    insert(QStringLiteral("0") + t[debut]);
  }
  if (p > debut) setCursorPosition(debut + 3);
  return true;
}

void ChampDate::PlaceCurseur() {
  // Typing starts at the first blank, wherever the click fell to its right.
  const int premierBlanc = displayText().indexOf(kBlanc);
  if (premierBlanc >= 0 && cursorPosition() > premierBlanc) setCursorPosition(premierBlanc);
}

void ChampDate::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  if (t == QLatin1String("/") || t == QLatin1String(".") || t == QLatin1String("-")) {
    Barre();
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // Escape gives back the text the field had on entry; once nothing is changed, it goes on to
    // the window (a dialog closes).
    if (texte() != texteEntree_) {
      setTexte(texteEntree_);
      e->accept();
      return;
    }
    e->ignore();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void ChampDate::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Escape goes back to the text of this entry into the field: neither coming back from another
  // window nor being held after a refusal starts a new one.
  if (!retenu_ && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
    texteEntree_ = texte();
  // Reached by the keyboard, a date is selected whole so that typing replaces it, as in any
  // field (a masked field would only put the cursor at its start and keep the old digits).
  const bool clavier = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                       e->reason() == Qt::ShortcutFocusReason;
  if (clavier && !estVide())
    selectAll();
  else if (!hasSelectedText())
    PlaceCurseur();
}

void ChampDate::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Only a move to another control of the window is a leave; another window taking the focus
  // (a message, a menu) is not.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason || !isVisible()) return;
  Valide();
}

void ChampDate::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  if (!hasSelectedText()) PlaceCurseur();
}

}  // namespace ryx::ui

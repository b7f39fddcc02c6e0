// The program's date field, typed key by key as a person types: with or without slashes, a
// slash after one digit, a slash too many, leaving it blank, incomplete or impossible, Escape.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/ChampDate.hpp"

using namespace ryx;
using ryx::ui::ChampDate;
using ryx::ui::OptionsDate;

// Tests ChampDate, the program's date field, by typing into it through QtTest in a fresh dialog
// for each test, next to a second line edit that can take the focus. Ouvre builds the dialog,
// installs the fake services whose message list records every refusal, and focuses the field;
// Quitte tabs away and processes events so any refusal can arrive. cleanup drops the dialog and
// the services after each test, so every case starts with no messages. The checks read texte() for
// the text shown and date() for the stored year-month-day integer, which is 0 when the text is no
// valid date.
class TestChampDate : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<QDialog> fenetre_;
  // Both widgets are children of the dialog, so resetting fenetre_ deletes them; the pointers are
  // only valid between Ouvre and cleanup.
  ChampDate* champ_ = nullptr;
  QLineEdit* suivant_ = nullptr;

  void Ouvre(OptionsDate options = {}) {
    InstalleServices();
    fenetre_ = std::make_unique<QDialog>();
    champ_ = new ChampDate(fenetre_.get(), options);
    // The field is 91 pixels wide; the click tests aim 5 pixels from its right edge, past any
    // typed part.
    champ_->setGeometry(10, 10, 91, 28);
    suivant_ = new QLineEdit(fenetre_.get());
    suivant_->setGeometry(110, 10, 100, 28);
    fenetre_->show();
    // The window must be active before the field takes the focus, so that key events reach it.
    QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    champ_->setFocus();
  }

  // Tab out of the field, then let the refusal message (if any) arrive.
  void Quitte() {
    // Tab goes to whichever widget holds the focus, which is the field unless a test moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
  }

 private slots:
  void cleanup() {
    fenetre_.reset();
    services_.reset();
  }

  // Slashes, dots, dashes, one-digit days or months, and doubled, leading or misplaced slashes
  // must all end as the same two-digit day and month, four-digit year, and integer date.
  void typedFormsGiveTheSameDate_data() {
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("date");
    QTest::newRow("avec barres") << "04/10/2008"
                                 << "04/10/2008" << 20081004;
    QTest::newRow("sans barres") << "04102008"
                                 << "04/10/2008" << 20081004;
    QTest::newRow("jour d'un chiffre") << "4/10/2008"
                                       << "04/10/2008" << 20081004;
    QTest::newRow("jour et mois d'un chiffre") << "4/1/2008"
                                               << "04/01/2008" << 20080104;
    QTest::newRow("barre de trop") << "04//10//2008"
                                   << "04/10/2008" << 20081004;
    QTest::newRow("barre en tête") << "/04/10/2008"
                                   << "04/10/2008" << 20081004;
    QTest::newRow("barre dans l'année") << "04/10/20/08"
                                        << "04/10/2008" << 20081004;
    QTest::newRow("points") << "4.10.2008"
                            << "04/10/2008" << 20081004;
    QTest::newRow("tirets") << "04-10-2008"
                            << "04/10/2008" << 20081004;
  }
  void typedFormsGiveTheSameDate() {
    QFETCH(QString, frappe);
    QFETCH(QString, attendu);
    QFETCH(int, date);
    Ouvre();
    // The text is already normalised while typing, before the field is left; leaving must keep it,
    // add no message, and pass the focus on.
    QTest::keyClicks(champ_, frappe);
    QCOMPARE(champ_->texte(), attendu);
    Quitte();
    QVERIFY(services_->messages->textes.isEmpty());
    QVERIFY(suivant_->hasFocus());
    QCOMPARE(champ_->texte(), attendu);
    QCOMPARE(champ_->date(), date);
  }

  // Typed from the start over a date already shown, a slash after one digit still makes that
  // digit the whole day or month: "1/2/2008" over 25/12/1999 is 01/02/2008, never 12/12/2008.
  void aSlashAfterOneDigitOverAnEarlierDate() {
    Ouvre();
    champ_->setDate(19991225);
    // Home puts the cursor at the first position, so the typing overwrites the stored date from
    // the start.
    QTest::keyClick(champ_, Qt::Key_Home);
    QTest::keyClicks(champ_, "1/2/2008");
    QCOMPARE(champ_->texte(), QStringLiteral("01/02/2008"));
    Quitte();
    QVERIFY(services_->messages->textes.isEmpty());
    QCOMPARE(champ_->date(), 20080201);
  }

  void aStoredDateThatIsNoneIsShownAsItIs() {
    Ouvre();
    // An impossible stored date keeps its text but reads back as 0.
    champ_->setDate(20080231);
    QCOMPARE(champ_->texte(), QStringLiteral("31/02/2008"));
    QCOMPARE(champ_->date(), 0);
  }

  void aClickPastTheTypedPartTypesFromTheFirstBlank() {
    Ouvre();
    // The focus starts elsewhere so that the click is what brings it to the field; the second
    // click, past "0410", lets typing go on at the year.
    suivant_->setFocus();
    QTest::mouseClick(champ_, Qt::LeftButton, {}, QPoint(champ_->width() - 5, champ_->height() / 2));
    QVERIFY(champ_->hasFocus());
    QTest::keyClicks(champ_, "0410");
    QTest::mouseClick(champ_, Qt::LeftButton, {}, QPoint(champ_->width() - 5, champ_->height() / 2));
    QTest::keyClicks(champ_, "2008");
    QCOMPARE(champ_->texte(), QStringLiteral("04/10/2008"));
  }

  // An incomplete year or a missing day or month gets the general message; an impossible day or
  // month and a year before 1900 each get a message naming the date.
  void whatCannotBeADateIsRefusedAndKeepsTheFocus_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    const QString incomplete = "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";
    QTest::newRow("année incomplète") << "04/10/20  " << incomplete;
    QTest::newRow("jour absent") << "  /10/2008" << incomplete;
    QTest::newRow("mois absent") << "04/  /2008" << incomplete;
    QTest::newRow("31 février") << "31/02/2008"
                                << "Le 31/02/2008 n'existe pas";
    QTest::newRow("mois 13") << "04/13/2008"
                             << "Le 04/13/2008 n'existe pas";
    QTest::newRow("avant 1900") << "04/10/1899"
                                << "Le 04/10/1899 est antérieur à 1900";
  }
  void whatCannotBeADateIsRefusedAndKeepsTheFocus() {
    QFETCH(QString, texte);
    QFETCH(QString, message);
    Ouvre();
    // setTexte sets the raw text without typing, so nothing normalises it before leaving.
    champ_->setTexte(texte);
    Quitte();
    QCOMPARE(services_->messages->textes, QStringList{message});
    QVERIFY(champ_->hasFocus());
    QCOMPARE(champ_->texte(), texte);  // never turned into another date
    QCOMPARE(champ_->date(), 0);
  }

  // A whole date that does not exist is told as such, under the name its label gives the field;
  // a date typed incomplete keeps the general message.
  void anImpossibleDateTypedNamesItsFieldAndSaysWhy_data() {
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("message");
    QTest::newRow("étiquette") << "&Date du tirage :"
                               << "31022008"
                               << "Date du tirage : le 31/02/2008 n'existe pas";
    QTest::newRow("sans deux-points") << "&Du"
                                      << "30/02/2024"
                                      << "Du : le 30/02/2024 n'existe pas";
    QTest::newRow("sans étiquette") << ""
                                    << "31/4/2024"
                                    << "Le 31/04/2024 n'existe pas";
    QTest::newRow("incomplète") << "&Date du tirage :"
                                << "3102"
                                << "Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications";
  }
  void anImpossibleDateTypedNamesItsFieldAndSaysWhy() {
    QFETCH(QString, etiquette);
    QFETCH(QString, frappe);
    QFETCH(QString, message);
    Ouvre();
    // The label is a child of the dialog and a buddy of the field, which is where the message
    // takes the field's name from.
    if (!etiquette.isEmpty()) (new QLabel(etiquette, fenetre_.get()))->setBuddy(champ_);
    test::TapeDate(champ_, frappe);
    Quitte();
    QCOMPARE(services_->messages->textes, QStringList{message});
    QVERIFY(champ_->hasFocus());
  }

  void anIncompleteYearTypedIsRefusedThenEscapeGivesBackTheEntryText() {
    Ouvre();
    champ_->setDate(19990305);
    suivant_->setFocus();
    champ_->setFocus(Qt::TabFocusReason);
    QVERIFY(champ_->hasSelectedText());  // typing replaces the whole date
    // Six digits fill the day, month and the first half of the year, leaving two blanks.
    QTest::keyClicks(champ_, "071020");
    Quitte();
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(champ_->hasFocus());
    QCOMPARE(champ_->texte(), QStringLiteral("07/10/20  "));
    QTest::keyClick(champ_, Qt::Key_Escape);
    QCOMPARE(champ_->texte(), QStringLiteral("05/03/1999"));
    QVERIFY(fenetre_->isVisible());  // the first Escape only undoes
    Quitte();
    QVERIFY(suivant_->hasFocus());
    // Leaving after the undo raises no new message, so the count stays at 1.
    QCOMPARE(services_->messages->textes.size(), 1);
    champ_->setFocus();
    QTest::keyClick(champ_, Qt::Key_Escape);  // nothing to undo: the dialog has it
    QVERIFY(!fenetre_->isVisible());
  }

  void oneDigitDayOrMonthIsCompletedOnLeaving() {
    Ouvre();
    // A space after a one-digit day or month is completed with a leading zero when the field is
    // left.
    champ_->setTexte("4 /1 /2008");
    Quitte();
    QVERIFY(services_->messages->textes.isEmpty());
    QCOMPARE(champ_->texte(), QStringLiteral("04/01/2008"));
  }

  // Accepte leaves the blank mask and moves on, Aujourdhui fills in the fake clock's date, and
  // Refuse keeps the focus and shows messageRefus.
  void aBlankFieldFollowsItsOption_data() {
    QTest::addColumn<int>("vide");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("accepte") << int(OptionsDate::Vide::Accepte) << "  /  /    " << false;
    QTest::newRow("aujourd'hui") << int(OptionsDate::Vide::Aujourdhui) << "12/12/2026" << false;
    QTest::newRow("refuse") << int(OptionsDate::Vide::Refuse) << "  /  /    " << true;
  }
  void aBlankFieldFollowsItsOption() {
    QFETCH(int, vide);
    QFETCH(QString, attendu);
    QFETCH(bool, refuse);
    OptionsDate o;
    o.vide = OptionsDate::Vide(vide);
    o.messageRefus = "Date obligatoire";
    Ouvre(o);
    // A newly opened field with default options starts empty.
    QVERIFY(champ_->estVide());
    Quitte();
    QCOMPARE(champ_->texte(), attendu);
    QCOMPARE(champ_->hasFocus(), refuse);
    QCOMPARE(services_->messages->textes, refuse ? QStringList{"Date obligatoire"} : QStringList{});
  }

  void anotherWindowTakingTheFocusIsNoLeave() {
    Ouvre();
    QTest::keyClicks(champ_, "0410");
    // Another window becoming active must not count as leaving the field: no message, and the
    // half-typed text keeps its blanks.
    QDialog autre;
    autre.show();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    QCoreApplication::processEvents();
    QVERIFY(services_->messages->textes.isEmpty());
    QCOMPARE(champ_->texte(), QStringLiteral("04/10/    "));
  }
};

QTEST_MAIN(TestChampDate)
#include "TestChampDate.moc"

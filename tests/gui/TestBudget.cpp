// The budget journal window, driven from the keyboard and the mouse: entering, correcting,
// deleting, months, re-activation, and from the main window its load, print and save.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "budget/TBudget.hpp"
#include "commun/LitFichier.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/ChampDate.hpp"

using namespace ryx;
using ryx::budget::TBudget;

namespace {

// Returns the text the table's model shows at a row and column, so an empty row gives an empty
// string. As the tests use them, column 0 holds the date, 1 the description, 2 the expense and 3
// the receipt.
QString Cellule(const TBudget& b, int ligne, int colonne) {
  return b.tableau()->model()->index(ligne, colonne).data().toString();
}

// Types a whole line as a person does: date, Tab, description, Tab, expense, Tab, receipt, Enter.
void Tape(TBudget& b, const QString& date, const QString& description, const QString& depense,
          const QString& recette = {}) {
  // The date field is masked, so the typed characters fill its slots rather than replace a free
  // text.
  QTest::keyClicks(b.champDate(), date);
  QTest::keyClick(b.champDate(), Qt::Key_Tab);
  b.champDescription()->insert(description);  // QTest types ASCII only: accents come as a paste
  QTest::keyClick(b.champDescription(), Qt::Key_Tab);
  QTest::keyClicks(b.champDepense(), depense);
  // With no receipt, Enter in the expense field validates the line. Otherwise Tab moves on to the
  // receipt and Enter is pressed there, so both paths a person takes are exercised.
  if (recette.isEmpty()) {
    QTest::keyClick(b.champDepense(), Qt::Key_Return);
    return;
  }
  QTest::keyClick(b.champDepense(), Qt::Key_Tab);
  QTest::keyClicks(b.champRecette(), recette);
  QTest::keyClick(b.champRecette(), Qt::Key_Return);
}

// Clicks the centre of the description cell of a row, which selects that row for the delete
// button.
void Clic(TBudget& b, int ligne) {
  QTableView* g = b.tableau();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(ligne, 1)).center());
}

// A plain click comes first, as a person's first press would, so the row is selected before the
// double-click opens it for correction.
void DoubleClic(TBudget& b, int ligne) {
  QTableView* g = b.tableau();
  const QRect r = g->visualRect(g->model()->index(ligne, 1));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

// Each test builds its own window, either through Ouvre or through the main window, and cleanup
// takes it all down before the next one.
class TestBudget : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<budget::Journal> journal_;
  // The window is built on a reference to journal_, so it must be destroyed before the journal is.
  std::unique_ptr<TBudget> fenetre_;

  // The window alone, on a journal of March 1999 (or today, 12/12/2026, when `mois` is 0).
  TBudget& Ouvre(int annee = 1999, int mois = 3) {
    // Services go in first, so the window's messages, clock and printer are the fakes the tests
    // read back.
    InstalleServices();
    journal_ = std::make_unique<budget::Journal>();
    fenetre_ = std::make_unique<TBudget>(*journal_);
    // The year and month are set after construction but before show, and the banner shows them
    // (see the "Mars 1999" check). With mois at 0 the journal keeps its own month.
    if (mois) {
      journal_->Annee = annee;
      journal_->Mois = mois;
    }
    fenetre_->show();
    // QVERIFY returns from the function it sits in, so it is wrapped in a void lambda: Ouvre
    // itself returns a reference and could not host it.
    [&] { QVERIFY(QTest::qWaitForWindowActive(fenetre_.get())); }();
    return *fenetre_;
  }

 private slots:
  // QtTest runs this after every test. The window goes before the journal it refers to, and the
  // services go last, since both may use them.
  void cleanup() {
    fenetre_.reset();
    journal_.reset();
    services_.reset();
  }

  // Every line validated (entered, corrected, deleted) is in the file at once: read back after
  // each, with nothing killed. Read-only data refuse a change and say why, writing nothing.
  void everyValidatedChangeIsSavedAtOnceAndReadOnlyDataRefuseIt() {
    TBudget& b = Ouvre();
    QTemporaryDir dossier;
    b.setDossier(dossier.path().toStdString());
    // Reads the file back into a fresh Journal, so what is checked is what reached the disk, not
    // the window's memory. It collects the descriptions and stops at the first line with an empty
    // date cell.
    const auto fichier = [&] {
      budget::Journal relu;
      // Wrapped in a void lambda for the same reason as in Ouvre, since this lambda returns a
      // list.
      [&] { QVERIFY(relu.Charge(dossier.path().toStdString(), kFichierBudget)); }();
      relu.Annee = 1999;
      relu.Mois = 3;
      relu.LitMois();
      QStringList lignes;
      for (int i = 0; i < budget::kLignesMois && !relu.lignesMois[static_cast<std::size_t>(i)][0].empty(); ++i)
        lignes << QString::fromStdString(relu.lignesMois[static_cast<std::size_t>(i)][1]);
      return lignes;
    };
    Tape(b, "15031999", "Grille", "12.5");
    QCOMPARE(fichier(), QStringList{QStringLiteral("Grille")});
    Tape(b, "02031999", "Journal", "1");
    // Lines are kept sorted by date, so the second line typed, dated earlier, comes first.
    QCOMPARE(fichier(), (QStringList{QStringLiteral("Journal"), QStringLiteral("Grille")}));
    // Row 1 is the first line typed, now second. Correcting it replaces it in place, and the file
    // still holds two lines.
    DoubleClic(b, 1);
    b.champDescription()->clear();
    b.champDescription()->insert(QStringLiteral("Grille corrigée"));
    QTest::keyClick(b.champDepense(), Qt::Key_Return);
    QCOMPARE(fichier(), (QStringList{QStringLiteral("Journal"), QStringLiteral("Grille corrigée")}));
    Clic(b, 0);
    b.boutonSupprimer()->click();
    QCOMPARE(fichier(), QStringList{QStringLiteral("Grille corrigée")});
    // None of these saves showed a message.
    QVERIFY(services_->messages->textes.isEmpty());

    // Another copy holds the data: nothing is entered, and the player is told why.
    journal_->garde.LectureSeule();
    const std::string avant = test::Lit(dossier.filePath(QStringLiteral("RyxLoto.bgt")));
    Tape(b, "20031999", "Refusée", "3");
    QCOMPARE(services_->messages->textes.value(0),
             QStringLiteral("Le journal du budget ne peut pas être modifié : les données sont ouvertes en lecture "
                            "seule, un autre programme Ryx Loto les utilise."));
    // Row 1 stays empty, so the refused line was not entered.
    QCOMPARE(Cellule(b, 1, 1), QString());
    // Deleting is refused too: row 0 keeps its line.
    Clic(b, 0);
    b.boutonSupprimer()->click();
    QCOMPARE(Cellule(b, 0, 1), QStringLiteral("Grille corrigée"));
    QCOMPARE(test::Lit(dossier.filePath(QStringLiteral("RyxLoto.bgt"))), avant);
  }

  void linesTypedAreEnteredSortedAndTotalled() {
    TBudget& b = Ouvre();
    QCOMPARE(b.windowTitle(), QStringLiteral("Gestion du budget"));
    QCOMPARE(b.size(), QSize(654, 382));
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Mars 1999"));
    QCOMPARE(b.totalDepenses()->text().trimmed(), QStringLiteral("0,00"));
    QCOMPARE(b.totalRecettes()->text().trimmed(), QStringLiteral("0,00"));
    QVERIFY(b.champDate()->hasFocus());

    // "12.5", typed with a point, is shown with a comma and two decimals as "12,50".
    Tape(b, "15031999", "Grille", "12.5");
    QCOMPARE(Cellule(b, 0, 0), QStringLiteral("15/03/1999"));
    QCOMPARE(Cellule(b, 0, 2), QStringLiteral("12,50"));
    // The journal stores amount cells padded with leading spaces, so it holds more than the five
    // characters of "12,50". The totals label is padded the same way.
    const std::string& cellule = journal_->lignesMois[0][2];
    QVERIFY(cellule.size() > 5 && cellule.front() == ' ' && cellule.substr(cellule.size() - 5) == "12,50");
    QVERIFY(b.totalDepenses()->text().startsWith(' '));
    QCOMPARE(b.totalDepenses()->text().trimmed(), QStringLiteral("12,50"));
    // The fields are emptied and the date field waits for the next line.
    QVERIFY(b.champDate()->hasFocus());
    // An empty date field shows the mask's placeholders rather than an empty string.
    QCOMPARE(b.champDate()->displayText(), QStringLiteral("__/__/____"));
    QVERIFY(b.champDescription()->text().isEmpty() && b.champDepense()->text().isEmpty());

    // The expense is left blank and only a receipt is typed. After sorting by date, this line
    // lands in row 0. The expense total is 12,50 + 2 = 14,50.
    Tape(b, "2/3/1999", "Gain", "", "100");
    Tape(b, "15/03/1999", "Flash", "2");
    QCOMPARE(Cellule(b, 0, 0), QStringLiteral("02/03/1999"));
    QCOMPARE(Cellule(b, 1, 0), QStringLiteral("15/03/1999"));
    QCOMPARE(Cellule(b, 2, 0), QStringLiteral("15/03/1999"));
    QCOMPARE(Cellule(b, 0, 2), QString());  // a receipt alone
    QCOMPARE(b.totalDepenses()->text().trimmed(), QStringLiteral("14,50"));
    QCOMPARE(b.totalRecettes()->text().trimmed(), QStringLiteral("100,00"));
    QCOMPARE(journal_->NbLignes, 3);
    QVERIFY(services_->messages->textes.isEmpty());
  }

  // Tabbing out of an empty date fills in today's date from the fake clock.
  void aDateLeftBlankIsTodayAndEnterWithoutAmountGoesToTheExpense() {
    TBudget& b = Ouvre();
    QTest::keyClick(b.champDate(), Qt::Key_Tab);
    QCOMPARE(b.champDate()->texte(), QStringLiteral("12/12/2026"));
    QTest::keyClicks(b.champDescription(), "Rien");
    QTest::keyClick(b.champDescription(), Qt::Key_Tab);
    QTest::keyClick(b.champDepense(), Qt::Key_Tab);
    // Enter with both amounts empty enters nothing and sends the focus back to the expense.
    QTest::keyClick(b.champRecette(), Qt::Key_Return);
    QVERIFY(b.champDepense()->hasFocus());
    QCOMPARE(journal_->NbLignes, 0);
    // With an expense typed, Tab out of the receipt comes back to it.
    QTest::keyClicks(b.champDepense(), "5");
    QTest::keyClick(b.champDepense(), Qt::Key_Tab);
    QTest::keyClick(b.champRecette(), Qt::Key_Tab);
    QVERIFY(b.champDepense()->hasFocus());
  }

  void anIncompleteDateOrABadAmountIsRefusedAndNothingChanges() {
    TBudget& b = Ouvre();
    // Six of the eight digits leave the date incomplete. The Tab is refused with a message, and
    // the focus stays in the field.
    QTest::keyClicks(b.champDate(), "150319");
    QTest::keyClick(b.champDate(), Qt::Key_Tab);
    // Lets the queued events run before the messages are read.
    QCoreApplication::processEvents();
    QCOMPARE(services_->messages->textes,
             QStringList{"Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"});
    QVERIFY(b.champDate()->hasFocus());
    QCOMPARE(b.champDate()->texte(), QStringLiteral("15/03/19  "));  // the message kept what was typed

    // The two digits complete the date the message left in place.
    QTest::keyClicks(b.champDate(), "99");
    QTest::keyClick(b.champDate(), Qt::Key_Tab);
    QTest::keyClicks(b.champDescription(), "Grille");
    QTest::keyClick(b.champDescription(), Qt::Key_Tab);
    // An amount holding both a comma and a point is refused. The fields are not cleared, so the
    // player can correct them.
    QTest::keyClicks(b.champDepense(), "12,5.0");
    QTest::keyClick(b.champDepense(), Qt::Key_Return);
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("« 12,5.0 » n'est pas un montant"));
    QCOMPARE(journal_->NbLignes, 0);
    QCOMPARE(b.champDepense()->text(), QStringLiteral("12,5.0"));
    QCOMPARE(b.champDescription()->text(), QStringLiteral("Grille"));
    QCOMPARE(b.champDate()->texte(), QStringLiteral("15/03/1999"));
  }

  void correctingDeletingAndADoubleClickBelowTheLines() {
    TBudget& b = Ouvre();
    Tape(b, "01031999", "Un", "1");
    Tape(b, "02031999", "Deux", "2");
    Tape(b, "03031999", "Trois", "4");
    // Double-clicking a line loads it into the fields, with the expense formatted as "2,00".
    // Validating it then corrects that row and adds none: the count stays at 3.
    DoubleClic(b, 1);
    QVERIFY(b.champDate()->hasFocus());
    QCOMPARE(b.champDate()->texte(), QStringLiteral("02/03/1999"));
    QCOMPARE(b.champDescription()->text(), QStringLiteral("Deux"));
    QCOMPARE(b.champDepense()->text().trimmed(), QStringLiteral("2,00"));
    b.champDescription()->setFocus();
    b.champDescription()->setText("Deux bis");
    b.champDepense()->setFocus();
    QTest::keyClick(b.champDepense(), Qt::Key_Return);
    QCOMPARE(Cellule(b, 1, 1), QStringLiteral("Deux bis"));
    QCOMPARE(journal_->NbLignes, 3);

    // Deleting the second line: the third moves up, totals follow.
    QTest::mouseClick(b.tableau()->viewport(), Qt::LeftButton, {},
                      b.tableau()->visualRect(b.tableau()->model()->index(1, 0)).center());
    b.boutonSupprimer()->click();
    QCOMPARE(journal_->NbLignes, 2);
    QCOMPARE(Cellule(b, 1, 1), QStringLiteral("Trois"));
    QCOMPARE(Cellule(b, 2, 0), QString());
    // With the middle line gone, the totals are 1 + 4 = 5,00.
    QCOMPARE(b.totalDepenses()->text().trimmed(), QStringLiteral("5,00"));

    // A double-click on an empty row starts a new line, added after the last one.
    DoubleClic(b, 6);
    QCOMPARE(b.champDate()->displayText(), QStringLiteral("__/__/____"));
    Tape(b, "09031999", "Neuf", "3");
    QCOMPARE(journal_->NbLignes, 3);
    QCOMPARE(Cellule(b, 2, 1), QStringLiteral("Neuf"));
    QCOMPARE(Cellule(b, 6, 1), QString());
  }

  void pagesAndMonthButtonsMoveBetweenMonthsAndKeepTheirLines() {
    TBudget& b = Ouvre(1999, 12);
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Décembre 1999"));
    // The line is validated, while the half-typed description is not. Changing month throws the
    // unvalidated text away.
    Tape(b, "24121999", "Noël", "10");
    b.champDescription()->insert("à moitié tapé");
    QTest::keyClick(b.champDescription(), Qt::Key_PageDown);
    // PageDown from the last month of a year goes to the first month of the next.
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Janvier 2000"));
    QVERIFY(b.champDescription()->text().isEmpty());
    QCOMPARE(Cellule(b, 0, 0), QString());
    // The click gives the table focus, so the PageUp below goes to the table's own handling.
    QTest::mouseClick(b.tableau()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(b.tableau(), Qt::Key_PageUp);
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Décembre 1999"));
    QCOMPARE(Cellule(b, 0, 1), QStringLiteral("Noël"));
    // The month buttons keep the year shown: button 0 goes to January of it.
    b.boutonMois(0)->click();
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Janvier 1999"));
    b.boutonMoisSuivant()->click();
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Février 1999"));
    b.boutonMoisPrecedent()->click();
    // Two steps back from February cross into December of the year before.
    b.boutonMoisPrecedent()->click();
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Décembre 1998"));
    // Lignes holds the whole journal across months. Visiting empty months added nothing to it.
    QCOMPARE(journal_->Lignes.size(), 5u);  // " " and the four lines of December 1999
  }

  void comingBackFromAnotherWindowRereadsTheMonthAndClearsTheFields() {
    TBudget& b = Ouvre();
    Tape(b, "05031999", "Grille", "1");
    // Partly typed date digits that switching windows must discard.
    QTest::keyClicks(b.champDate(), "0603");
    QDialog autre;
    autre.show();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    QCOMPARE(journal_->Lignes.size(), 5u);  // written back on leaving
    // The list is changed behind the window's back, to show that activation re-reads the month
    // from Lignes.
    journal_->Lignes[2] =
        "1999030001Grille chang\xE9"
        "e ailleurs";  // the list is in Windows-1252
    autre.hide();
    b.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b));
    QCOMPARE(b.champDate()->displayText(), QStringLiteral("__/__/____"));
    QCOMPARE(Cellule(b, 0, 1), QStringLiteral("Grille changée ailleurs"));
  }

  void aBadAmountOfTheFileIsNamedOnceWhenTheMonthIsRead() {
    InstalleServices();
    journal_ = std::make_unique<budget::Journal>();
    // The lines are set before the window exists. The window reads the month when it is shown.
    journal_->Lignes = {"199903000001/03/1999", "1999030002 douze", "199903001002/03/1999", "1999030013 3,00"};
    fenetre_ = std::make_unique<TBudget>(*journal_);
    journal_->Annee = 1999;
    journal_->Mois = 3;
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    // QTRY_COMPARE waits, since the message may come after the window is shown.
    QTRY_COMPARE(services_->messages->textes, QStringList{"« douze » n'est pas un montant"});
    QCOMPARE(fenetre_->totalRecettes()->text().trimmed(), QStringLiteral("3,00"));
    Tape(*fenetre_, "05031999", "Grille", "1");
    QCoreApplication::processEvents();
    // A later entry does not repeat the message: the bad amount is named only once.
    QCOMPARE(services_->messages->textes.size(), 1);
    // The expense total counts only the new 1, so the unreadable amount adds nothing.
    QCOMPARE(fenetre_->totalDepenses()->text().trimmed(), QStringLiteral("1,00"));
  }

  // A message box of the window (a refused amount, a refused date) is no switch to another window.
  void aBoxOfItsOwnKeepsTheTypedFields() {
    TBudget& b = Ouvre();
    QTest::keyClicks(b.champDate(), "0503");
    b.champDescription()->setText("Grille");
    // QuandModal closes the next modal widget, which lets exec() below return.
    test::QuandModal([](QWidget* w) { w->close(); });
    QDialog boite(&b);
    boite.exec();
    b.activateWindow();  // as the window system does when the box goes
    QTRY_VERIFY(b.isActiveWindow());
    QCoreApplication::processEvents();
    // Unlike a switch to another window, the window's own box leaves the partly typed fields as
    // they were.
    QCOMPARE(b.champDate()->texte(), QStringLiteral("05/03/    "));
    QCOMPARE(b.champDescription()->text(), QStringLiteral("Grille"));
  }

  void theProgramLoadsPrintsAndSavesTheJournal() {
    QTemporaryDir dossier;
    const QString ancien = QDir::currentPath();
    const std::string octets = LitFichier(RYX_TEST_DATA "/budget-accents.bgt").value();
    QVERIFY(EcritFichier((dossier.path() + "/RyxLoto.bgt").toStdString(), octets));
    // The program finds RyxLoto.bgt in the current folder, so the test moves into the temporary
    // one. It moves back before the file is checked.
    QDir::setCurrent(dossier.path());
    InstalleServices();
    // The fake clock fixes the current month, which the print reads first.
    services_->temps->instant = QDateTime(QDate(1999, 3, 20), QTime(20, 0));
    app::CreeFenetres();
    app::TMainForm& main = *app::fenetres().mainForm;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Printed before the window was ever shown: the current month is read first.
    main.action(app::Commande::ImprimerJournal)->trigger();
    QCOMPARE(services_->imprimante->pages.size(), 1);
    const RecordingCanvas& page = services_->imprimante->pages[0];
    QVERIFY(page.findText("Journal de Mars 1999"));
    QVERIFY(page.findText("Gain à Noël – «bis»"));
    QVERIFY(page.findText("100,00"));
    // The totals row is labelled, on the totals' line.
    const auto textes = page.texts();
    // The "Total" label sits three texts from the end and on the same line as the last figure.
    QCOMPARE(textes[textes.size() - 3].texte, std::string("Total"));
    QCOMPARE(textes[textes.size() - 3].y1, textes.back().y1);

    bool vu = false;
    // The journal window opens modally, so the checks run inside the callback. vu proves the
    // callback ran and saw the expected first row.
    test::QuandModal([&](QWidget* w) {
      auto* b = qobject_cast<TBudget*>(w);
      QVERIFY(b);
      QTRY_VERIFY(b->isActiveWindow());
      vu = Cellule(*b, 0, 1) == QStringLiteral("Grille été");
      Tape(*b, "20031999", "Café", "3");
      b->boutonFermer()->click();
    });
    main.bouton(app::Commande::Journal)->click();
    QVERIFY(vu);

    // The help tells of the journal, its print and its file.
    const app::TAide& aide = *app::fenetres().aide;
    QStringList ancres;
    for (const auto& r : aide.rubriques()) ancres << r.ancre;
    for (const char* ancre : {"budget-journal", "budget-imprimer", "budget-fichier"})
      QVERIFY2(ancres.contains(QLatin1String(ancre)), ancre);
    // Searching for the delete phrase must find the journal's help topic.
    QVERIFY(aide.Trouve(QStringLiteral("Supprimer écriture")).contains(ancres.indexOf("budget-journal")));
    QVERIFY(main.close());
    app::DetruitFenetres();
    QDir::setCurrent(ancien);
    const std::string apres = LitFichier((dossier.path() + "/RyxLoto.bgt").toStdString()).value();
    // After closing, the whole journal is written back: lines of other months and a line whose key
    // is not all digits come out as they were read, next to the new one.
    QVERIFY(apres.starts_with(" \r\n"));
    QVERIFY(apres.find("1999040001Flash \x80\r\n") != std::string::npos);
    QVERIFY(apres.find("1999030021Caf\xE9\r\n") != std::string::npos);
    QVERIFY(apres.find("199903X000ligne ab\xEEm\xE9"
                       "e\r\n") != std::string::npos);
  }

  void anUnreadableBudgetFileIsNamedAtStartAndLeftAloneAtClose() {
    QTemporaryDir dossier;
    const QString ancien = QDir::currentPath();
    // A folder named like the budget file makes it unreadable. One message names this at start, a
    // second one at close, and the folder is left as it was.
    QVERIFY(QDir(dossier.path()).mkdir("RyxLoto.bgt"));
    QDir::setCurrent(dossier.path());
    InstalleServices();
    app::CreeFenetres();
    app::fenetres().mainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(app::fenetres().mainForm));
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].contains("RyxLoto.bgt n'a pas pu être lu"));
    QVERIFY(app::fenetres().mainForm->close());
    app::DetruitFenetres();
    QDir::setCurrent(ancien);
    QCOMPARE(services_->messages->textes.size(), 2);
    QVERIFY(services_->messages->textes[1].contains("RyxLoto.bgt n'a pas été enregistré"));
    QVERIFY(QFileInfo(dossier.path() + "/RyxLoto.bgt").isDir());
  }

  // Amounts typed as the French write them: thousands apart with a space of any kind, rounded
  // on the digits typed, and the player told when they are; a text that is no amount says so.
  void frenchAmountsAreReadRoundedAsTypedAndNamedWhenNone() {
    TBudget& b = Ouvre();
    // A space between thousands is accepted, so "1 000,50" becomes 1000,50.
    Tape(b, "05031999", "Gain", "", QStringLiteral("1 000,50"));
    // Rounding works on the typed digits: 2.675 becomes 2,68, a binary double would hold slightly
    // less than 2.675, and the player is told.
    Tape(b, "06031999", "Grille", "2.675");
    // The non-breaking spaces come as a paste, as from another program: QTest types ASCII only.
    QTest::keyClicks(b.champDate(), "07031999");
    QTest::keyClick(b.champDate(), Qt::Key_Tab);
    QTest::keyClicks(b.champDescription(), "Loto");
    QTest::keyClick(b.champDescription(), Qt::Key_Tab);
    QTest::keyClicks(b.champDepense(), "1");
    // Inserted as a paste, since QTest types ASCII only. "1", a non-breaking space and "234,5"
    // give 1234,50.
    b.champDepense()->insert(QStringLiteral("\u00A0"));
    QTest::keyClicks(b.champDepense(), "234,5");
    QTest::keyClick(b.champDepense(), Qt::Key_Tab);
    QTest::keyClicks(b.champRecette(), "2");
    b.champRecette()->insert(QStringLiteral("\u202F"));
    QTest::keyClicks(b.champRecette(), "000");
    QTest::keyClick(b.champRecette(), Qt::Key_Return);
    QCOMPARE(journal_->NbLignes, 3);
    QCOMPARE(Cellule(b, 0, 3), QStringLiteral("1000,50"));
    QCOMPARE(Cellule(b, 1, 2), QStringLiteral("2,68"));
    QCOMPARE(Cellule(b, 2, 2), QStringLiteral("1234,50"));
    QCOMPARE(Cellule(b, 2, 3), QStringLiteral("2000,00"));
    // The amounts that needed no rounding leave no message.
    QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("2.675 arrondi à 2,68")});

    Tape(b, "08031999", "Erreur", "12,3a");
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("« 12,3a » n'est pas un montant"));
    QCOMPARE(journal_->NbLignes, 3);
    QCOMPARE(b.champDepense()->text(), QStringLiteral("12,3a"));
  }

  // A line dated in another month than the one shown goes to its month, which the player is
  // told, and is found there; none is lost.
  void aLineOfAnotherMonthGoesToItsMonthAndSaysSo() {
    TBudget& b = Ouvre();
    Tape(b, "15/03/1999", "Grille", "2");
    // This line is dated in the month before the one shown. It is stored in its own month, the
    // shown month keeps only one line, and its total stays at 2,00.
    Tape(b, "15/02/1999", "Flash", "3");
    QCOMPARE(services_->messages->textes,
             QStringList{QStringLiteral("La ligne du 15/02/1999 est enregistrée en Février 1999.")});
    QCOMPARE(journal_->NbLignes, 1);
    QCOMPARE(b.totalDepenses()->text().trimmed(), QStringLiteral("2,00"));
    QTest::mouseClick(b.boutonMoisPrecedent(), Qt::LeftButton);
    QCOMPARE(b.bandeau()->text(), QStringLiteral("Février 1999"));
    QCOMPARE(Cellule(b, 0, 0), QStringLiteral("15/02/1999"));
    QCOMPARE(Cellule(b, 0, 1), QStringLiteral("Flash"));
    QCOMPARE(b.totalDepenses()->text().trimmed(), QStringLiteral("3,00"));
  }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestBudget)
#include "TestBudget.moc"

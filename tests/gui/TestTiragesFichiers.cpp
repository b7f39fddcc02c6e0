// Import, export and printing of draws as the user reaches them from the menus: the file
// dialogs and the date dialog answered as a user would, the table saved at close.
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <cerrno>

#include "app/Fenetres.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "commun/LitFichier.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "draws/TDatestir.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/Impression.hpp"
#include "ui/ServicesQt.hpp"

using namespace ryx;
using namespace ryx::draws;
using namespace ryx::app;

namespace {

void Ecrit(const QString& chemin, const QByteArray& octets) {
  // On a failed open, QVERIFY records the failure and returns from this function, so nothing is
  // written.
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

using test::Lit;

// `n` draws, two a date from 1 January 2008.
void Remplit(Tirages& t, int n) {
  // Two draws share each date: i = 0 and 1 fall on 20080101, i = 2 and 3 on 20080102, so 60 draws
  // end on 20080130; the seventh number runs 7 + i % 40.
  for (int i = 0; i < n; ++i) {
    t[static_cast<std::size_t>(i)].date = 20080101 + i / 2;
    t[static_cast<std::size_t>(i)].n = {1, 2, 3, 4, 5, 6, static_cast<std::uint8_t>(7 + i % 40)};
  }
}

// The names the file dialog lists.
QStringList Liste(QFileDialog* d) {
  // Reads the list by the child's object name; when no such child exists the loop stops at once
  // and the list is empty.
  auto* vue = d->findChild<QListView*>(QStringLiteral("listView"));
  QStringList noms;
  for (int r = 0; vue && r < vue->model()->rowCount(vue->rootIndex()); ++r)
    noms << vue->model()->index(r, 0, vue->rootIndex()).data().toString();
  // Sorted so the comparison does not depend on the order the dialog lists files in.
  noms.sort();
  return noms;
}

}  // namespace

// Unlike the statistics tests, each test here gets its own directory, services and windows,
// created in init and destroyed in cleanup.
class TestTiragesFichiers : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier_;
  // Holds every text sent to the status displayer, including empty ones, so a test can check that
  // progress was shown and then cleared.
  QStringList statuts_;  // every progress text of status panel 0

  TMainForm& main() { return *fenetres().mainForm; }
  Loto& loto() { return fenetres().loto->loto(); }
  QString Chemin(const QString& nom) const { return dossier_->filePath(nom); }

  // Imports `fichier` through the menu, as the file kind of index `filtre` in the dialog.
  void Importe(const QString& fichier, int filtre) {
    // The path and the file kind are queued before the menu item is chosen, so the file service
    // has its answers ready when the import asks for them.
    services_->fichiers->ouvertures.enqueue(fichier);
    services_->fichiers->filtresChoisis.enqueue(filtre);
    main().action(app::Commande::ImporterTirages)->trigger();
  }

 private slots:
  void init() {
    // A fresh temporary directory per test, so files left by one test never reach the next.
    dossier_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dossier_->path());
    InstalleServices();
    CreeFenetres();
    statuts_.clear();
    // Each status text is recorded and still passed on to the main form, so both the sequence and
    // the panel's final text can be checked.
    ui::Services::setAfficheurStatut([this](const QString& t) {
      statuts_ << t;
      main().Statut(t);
    });
    main().show();
    // Waits until the main window is shown, so keys and focus reach real widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }
  void cleanup() {
    // A test that has already destroyed the windows itself leaves mainForm empty, and they are not
    // destroyed twice.
    if (fenetres().mainForm) DetruitFenetres();
  }

  void officialHistoryImportsWholeIsSavedAtCloseAndItsKindIsOfferedNext() {
    // The official history holds 4858 draws, from 19/05/1976 to 04/10/2008.
    QVERIFY(QFile::copy(RYX_TEST_DATA "/fdj-loto-197605.csv", Chemin("loto.csv")));
    Importe(Chemin("loto.csv"), 2);
    QCOMPARE(NombreTirages(loto().tirages), 4858);
    QCOMPARE(loto().tirages[0].date, 19760519);
    QCOMPARE(loto().tirages[4857].date, 20081004);
    QVERIFY(loto().TiragesModifies);
    // The setting keeps the chosen kind plus one: index 2 is stored as 3, 0 meaning none yet.
    QCOMPARE(loto().FiltreImport, 3);
    // One progress text during the import, then an empty one to clear the panel.
    QCOMPARE(statuts_, QStringList({QStringLiteral("Importe..."), QString()}));
    QCOMPARE(main().statut(), QString());
    QCOMPARE(services_->messages->textes, QStringList(QStringLiteral("4 858 tirages importés.")));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("4 858 tirages, dernier le 04/10/2008"));

    // The second import of the same file finds no draw newer than the table's last, so nothing is
    // added.
    Importe(Chemin("loto.csv"), 2);  // again: nothing newer
    QCOMPARE(NombreTirages(loto().tirages), 4858);
    QCOMPARE(
        services_->messages->textes.last(),
        QStringLiteral("Aucun tirage importé : le fichier n'a aucun tirage plus récent que le dernier de la table."));
    main().action(app::Commande::ImporterTirages)->trigger();  // cancelled: nothing happens
    // The three dialogs were proposed kinds 0, 2 and 2: the first before any import, the others
    // after the setting moved to kind 2.
    QCOMPARE(services_->fichiers->filtresProposes, QList<int>({0, 2, 2}));
    // Two status texts for each of the two imports and none for the cancelled one.
    QCOMPARE(statuts_.size(), 4);

    const QString dossier = dossier_->path();
    // Closing the main window is what writes the modified table and the settings to disk.
    QVERIFY(main().close());
    DetruitFenetres();
    // The table file takes 12 bytes per draw.
    QCOMPARE(Lit(dossier + "/Tirages.trg").size(), std::size_t{4858 * 12});
    QCOMPARE(Lit(dossier + "/RyxLoto.ini"), std::string("N\r\n49\r\n3\r\n\r\n"));
  }

  void refusedFilesAndLinesAreSaid_data() {
    QTest::addColumn<int>("filtre");
    // An empty content means the file is never written, so the import finds no file.
    QTest::addColumn<QByteArray>("contenu");  // empty: the file is gone when it is read
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("ajoutes");
    // The value kept is the kind plus one, as after the official import above.
    QTest::addColumn<int>("filtreImport");  // the setting afterwards (0: unchanged)
    QTest::newRow("kind 2 without BOULE")
        << 1 << QByteArray("19990612;3;19;22;33;41;45;7\r\n") << QString::fromUtf8(kPasFichierFdj) << 0 << 0;
    // A header of five numbers and a chance number belongs to the other game; the player is asked
    // whether to switch to it.
    QTest::newRow("five-number game") << 2
                                      << QByteArray(
                                             "annee;date_de_tirage;boule_1;boule_2;boule_3;boule_4;"
                                             "boule_5;numero_chance;\n")
                                      << QString::fromUtf8(kNouveauLoto) +
                                             QStringLiteral(
                                                 ".\n\nAfficher le Loto 5/49 + N° Chance (depuis 2008) "
                                                 "et y importer ce fichier ?")
                                      << 0 << 0;
    // The second line holds 50, out of range for this game: it is rejected and counted, the other
    // two lines come in, and kind 0 is stored as 1.
    QTest::newRow("a number out of range")
        << 0 << QByteArray("19990612;3;19;22;33;41;45;7\n19990616;3;19;22;33;41;50;7\n19990619;1;2;3;4;5;6;7\n")
        << QStringLiteral("2 tirages importés.\n") + QString::fromStdString(MessageLignesRejetees(1, Formule::Loto649))
        << 2 << 1;
    QTest::newRow("gone before it is read")  // %1: the file's path
        << 0 << QByteArray() << QStringLiteral("Le fichier %1 n'existe pas.") << 0 << 0;
  }
  void refusedFilesAndLinesAreSaid() {
    QFETCH(int, filtre);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    QFETCH(int, ajoutes);
    QFETCH(int, filtreImport);
    // The expected message names the file's path, known only once the directory exists.
    if (message.contains(QLatin1String("%1"))) message = message.arg(Chemin("in.csv"));
    if (!contenu.isEmpty()) Ecrit(Chemin("in.csv"), contenu);
    // An answer queued for the question the five-number file asks; the other rows ask nothing.
    services_->messages->reponsesOk << false;  // a file of the other Loto: stay on this one
    Importe(Chemin("in.csv"), filtre);
    QCOMPARE(services_->messages->textes, QStringList(message));
    QCOMPARE(NombreTirages(loto().tirages), ajoutes);
    // The table counts as modified only when at least one draw came in.
    QCOMPARE(loto().TiragesModifies, ajoutes > 0);
    QCOMPARE(loto().FiltreImport, filtreImport);
    QCOMPARE(main().statut(), QString());
  }

  // "Today" is the time service's: a draw after it is left out and named, and comes in once
  // that day has come.
  void aDrawAfterTodayWaitsForItsDay() {
    // Today is 13/01/2026 at 21:00: the draw of the 13th comes in, the one of the 14th is after
    // today.
    services_->temps->instant = QDateTime(QDate(2026, 1, 13), QTime(21, 0));
    Ecrit(Chemin("in.csv"), "20260113;1;2;3;4;5;6;7\r\n20260114;8;9;10;11;12;13;14\r\n");
    Importe(Chemin("in.csv"), 0);
    QCOMPARE(services_->messages->textes,
             QStringList(QStringLiteral("1 tirage importé.\n1 ligne ignorée : sa date, 14/01/2026, vient après "
                                        "aujourd'hui.")));
    QCOMPARE(NombreTirages(loto().tirages), 1);
    // Once the clock reaches 14/01 the same file brings in only the draw of the 14th, since the
    // 13th is no longer newer than the table's last draw.
    services_->temps->instant = QDateTime(QDate(2026, 1, 14), QTime(0, 0));
    Importe(Chemin("in.csv"), 0);
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("1 tirage importé."));
    QCOMPARE(loto().tirages[1].date, 20260114);
  }

  // The operator's current file chosen as one of the other kinds is imported all the same, and
  // left as it was; each kind has a label of its own, with its patterns.
  void theOperatorsFileUnderAnotherKindIsImportedAndLeftAlone() {
    QStringList noms;
    // Each kind's label is taken without its patterns, the part before its first parenthesis.
    for (const auto& f : kFiltresImport) noms << QString::fromUtf8(f.nom).section(QLatin1Char('('), 0, 0).trimmed();
    QCOMPARE(noms,
             QStringList({QStringLiteral("Texte+point virgule"), QStringLiteral("Française des jeux, ancien format"),
                          QStringLiteral("Française des jeux, fichier officiel")}));
    QVERIFY(QString::fromUtf8(kFiltresImport[1].nom).endsWith(QStringLiteral("(*.*)")));
    QVERIFY(QString::fromUtf8(kFiltresImport[2].nom).endsWith(QStringLiteral("(*.csv;*.zip)")));

    // The file's bytes before any import, to show the import leaves it as it was.
    const std::string avant = Lit(QStringLiteral(RYX_TEST_DATA "/fdj-loto-197605.csv"));
    for (int filtre : {0, 1}) {
      loto().RazTirages();
      // The setting is set to name the same kind the dialog will return, so only the file's
      // content can move it to 3.
      loto().FiltreImport = filtre + 1;
      services_->messages->textes.clear();
      QVERIFY(QFile::copy(RYX_TEST_DATA "/fdj-loto-197605.csv", Chemin("loto.csv")));
      Importe(Chemin("loto.csv"), filtre);
      // The official file is recognised whatever kind it was chosen under, and every draw comes
      // in.
      QCOMPARE(NombreTirages(loto().tirages), 4858);
      QCOMPARE(services_->messages->textes,
               QStringList(QStringLiteral("4 858 tirages importés.\n") + QString::fromUtf8(kOfficielReconnu)));
      QCOMPARE(Lit(Chemin("loto.csv")), avant);
      QCOMPARE(loto().FiltreImport, 3);
      // Removed so the next pass's copy can create it again, since QFile::copy does not overwrite
      // an existing file.
      QVERIFY(QFile::remove(Chemin("loto.csv")));
    }
  }

  void exportThenImportGivesTheSameTable() {
    Remplit(loto().tirages, 5);
    // A name typed without an extension is written with .csv added.
    services_->fichiers->enregistrements.enqueue(Chemin("sortie"));  // typed without extension
    main().action(app::Commande::ExporterTirages)->trigger();
    // One line per draw, date then seven numbers separated by semicolons, each ending in CR LF.
    QCOMPARE(Lit(Chemin("sortie.csv")), std::string("20080101;1;2;3;4;5;6;7\r\n20080101;1;2;3;4;5;6;8\r\n"
                                                    "20080102;1;2;3;4;5;6;9\r\n20080102;1;2;3;4;5;6;10\r\n"
                                                    "20080103;1;2;3;4;5;6;11\r\n"));
    const Tirages avant = loto().tirages;
    loto().RazTirages();
    Importe(Chemin("sortie.csv"), 0);
    // Importing the exported file back gives exactly the table that was exported.
    QVERIFY(loto().tirages == avant);

    // A path in a folder that does not exist makes the write fail with the system's message.
    services_->fichiers->enregistrements.enqueue(Chemin("absent/sortie.csv"));
    main().action(app::Commande::ExporterTirages)->trigger();
    main().action(app::Commande::ExporterTirages)->trigger();  // cancelled
    // Three messages in order: the export, the import back, and the failed write; the cancelled
    // export adds none.
    QCOMPARE(services_->messages->textes,
             QStringList({QStringLiteral("5 tirages exportés dans le fichier %1").arg(Chemin("sortie.csv")),
                          QStringLiteral("5 tirages importés."),
                          QStringLiteral("Erreur en écriture : Fichier ou dossier introuvable")}));
  }

  // The print dialog opens on the month of the latest draw, so that Enter alone prints the
  // latest draws, and every page says which period it shows; an empty table proposes today.
  void printingDrawsProposesTheLatestMonthAndPagesNameTheirPeriod() {
    for (int i = 0; i < 60; ++i) {
      TTirage& t = loto().tirages[static_cast<std::size_t>(i)];
      // Sixty consecutive days from 06/08/2008, the last, i = 59, on 04/10/2008.
      t.date = ui::DepuisQDate(QDate(2008, 8, 6).addDays(i));  // 06/08/2008 to 04/10/2008
      t.n = {1, 2, 3, 4, 5, 6, 7};
    }
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<draws::TDatestir*>(w);
      QVERIFY(d);
      // A failing check returns from this lambda early; the guard still rejects the dialog so the
      // print call returns instead of waiting on an open window.
      const auto ferme = qScopeGuard([d] {  // a failed check must not leave it open
        if (d->isVisible()) d->reject();
      });
      // The dialog proposes the first of the latest draw's month to the latest draw's date.
      QCOMPARE(d->champDu()->texte(), QStringLiteral("01/10/2008"));
      QCOMPARE(d->champAu()->texte(), QStringLiteral("04/10/2008"));
      // Waits until the dialog has the keyboard focus, so the Return below reaches it.
      QTRY_VERIFY(QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == d);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    main().action(app::Commande::ImprimerTirages)->trigger();
    QCOMPARE(services_->imprimante->pages.size(), 1);
    // Only October's draws are printed: 04/10 is there, 30/09 is not.
    QVERIFY(services_->imprimante->pages[0].findText("Tirages du 01/10/2008 au 04/10/2008"));
    QVERIFY(services_->imprimante->pages[0].findText("04/10/2008"));
    QVERIFY(!services_->imprimante->pages[0].findText("30/09/2008"));

    // Typed over two months: each of the two pages carries the line.
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<draws::TDatestir*>(w);
      const auto ferme = qScopeGuard([d] {
        if (d->isVisible()) d->reject();
      });
      // Only the start is typed; the end keeps the proposed 04/10/2008, so the range spans August
      // to October.
      test::TapeDate(d->champDu(), QStringLiteral("01082008"));
      QTest::keyClick(d->champDu(), Qt::Key_Return);
    });
    main().action(app::Commande::ImprimerTirages)->trigger();
    QCOMPARE(services_->imprimante->pages.size(), 2);
    // The printer service keeps one canvas per print job; index 1 is this second job, and its
    // pages are counted on that canvas.
    const RecordingCanvas& c = services_->imprimante->pages[1];
    QCOMPARE(c.pages(), 2);
    for (int page = 0; page < 2; ++page)
      QCOMPARE(QString::fromStdString(c.texts(page).at(0).texte),
               QStringLiteral("Tirages du 01/08/2008 au 04/10/2008"));

    // With no draw there is no latest month, and both fields hold the same day.
    loto().tirages = {};
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<draws::TDatestir*>(w);
      QCOMPARE(d->champDu()->date(), 20261212);
      QCOMPARE(d->champAu()->date(), 20261212);
      d->boutonAnnuler()->click();
    });
    main().action(app::Commande::ImprimerTirages)->trigger();
  }

  void aRangeIsPrintedFiftyOneDrawsAPage() {
    // Sixty draws, two a day, from 01/01/2008 to 30/01/2008.
    Remplit(loto().tirages, 60);  // 01/01/2008 to 30/01/2008
    // The messages service is captured by pointer, since the handler runs while the print command
    // is still on the stack.
    test::QuandModal([messages = services_->messages](QWidget* w) {
      auto* d = qobject_cast<draws::TDatestir*>(w);
      QVERIFY(d);
      QCOMPARE(d->windowTitle(), QStringLiteral("Imprimer tirages"));
      QCOMPARE(d->champDu()->date(), 20080101);
      QCOMPARE(d->champAu()->date(), 20080130);
      // Typed as a player types them: with slashes in one field, without in the other; a date
      // that is none keeps the dialog open with its message.
      QTest::keyClick(d->champDu(), Qt::Key_Home);
      QTest::keyClicks(d->champDu(), QStringLiteral("02/01/2008"));
      QTest::keyClick(d->champDu(), Qt::Key_Tab);
      QTest::keyClicks(d->champAu(), QStringLiteral("31022008"));
      // 31/02/2008 is not a date: Return leaves the dialog open and the message names the field
      // and the date.
      QTest::keyClick(d->champAu(), Qt::Key_Return);
      QCoreApplication::processEvents();
      QVERIFY(d->isVisible());
      QCOMPARE(d->champAu()->texte(), QStringLiteral("31/02/2008"));
      QCOMPARE(messages->textes, QStringList{QStringLiteral("Au : le 31/02/2008 n'existe pas")});
      messages->textes.clear();
      QTest::keyClick(d->champAu(), Qt::Key_Home);
      // Typed over the refused date from its start, giving 27/01/2008.
      QTest::keyClicks(d->champAu(), QStringLiteral("27012008"));
      QCOMPARE(d->champDu()->date(), 20080102);
      QCOMPARE(d->champAu()->date(), 20080127);
      QTest::keyClick(d->champAu(), Qt::Key_Return);  // the default button: OK
    });
    main().action(app::Commande::ImprimerTirages)->trigger();
    QCOMPARE(services_->imprimante->pages.size(), 1);
    const RecordingCanvas& c = services_->imprimante->pages[0];
    // From 02/01 to 27/01 at two draws a day: draws 2 to 53, so 52 draws, which fill 51 lines on
    // the first page and 1 on the second.
    QCOMPARE(c.pages(), 2);  // 52 draws: 51, then 1
    const auto seconde = c.texts(1);
    const auto derniere = std::find_if(seconde.begin(), seconde.end(), [](auto& t) { return t.texte == "27/01/2008"; });
    QVERIFY(derniere != seconde.end());
    // The last draw printed stands at y = 25 × 23 and x = 12 × 23 on the second page.
    QCOMPARE(derniere->y1, 25 * 23);
    QCOMPARE(derniere->x1, 12 * 23);
    QVERIFY(c.findText("02/01/2008"));
    // The draws just outside the typed range are left out.
    QVERIFY(!c.findText("01/01/2008") && !c.findText("28/01/2008"));

    // Each showing starts again on the latest month; "Annuler" prints nothing, nor does the close box.
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<draws::TDatestir*>(w);
      // The latest month is January 2008, so the start is proposed as 01/01 again and not as the
      // 02/01 typed before.
      QCOMPARE(d->champDu()->date(), 20080101);
      d->boutonAnnuler()->click();
    });
    main().action(app::Commande::ImprimerTirages)->trigger();
    test::QuandModal([](QWidget* w) { w->close(); });
    main().action(app::Commande::ImprimerTirages)->trigger();
    // Only the one print accepted earlier produced a document.
    QCOMPARE(services_->imprimante->documents.size(), 1);
    QVERIFY(services_->messages->textes.isEmpty());
  }

  void aPrintThatFailsOrFindsNoPrinterSaysSo() {
    Remplit(loto().tirages, 3);
    // Each print types 01/01/2008 as start and confirms with Return in the end field.
    auto imprime = [&] {
      test::QuandModal([](QWidget* w) {
        auto* d = qobject_cast<draws::TDatestir*>(w);
        QVERIFY(d);
        QTest::keyClick(d->champDu(), Qt::Key_Home);
        QTest::keyClicks(d->champDu(), QStringLiteral("01012008"));
        QTest::keyClick(d->champAu(), Qt::Key_Return);
      });
      main().action(app::Commande::ImprimerTirages)->trigger();
    };
    // A failure reported at the end of the job reaches the player as its own text.
    services_->imprimante->erreurFin = QStringLiteral("L'impression a échoué.");
    imprime();
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("L'impression a échoué."));
    services_->imprimante->erreurFin.clear();
    // When the job ends as a PDF, the message says there is no printer and gives the PDF's path.
    services_->imprimante->pdfFin = QStringLiteral("/docs/Ryx Loto - Tirages.pdf");
    imprime();
    QVERIFY(services_->messages->textes.last().contains(QStringLiteral("Aucune imprimante")));
    QVERIFY(services_->messages->textes.last().contains(QStringLiteral("/docs/Ryx Loto - Tirages.pdf")));
  }

  void withoutAPrinterTheJobGoesToAPdfInTheDocuments() {
    // Only meaningful where no default printer exists, since then the job goes to a PDF.
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("this machine has a printer");
    QTemporaryDir maison;
    const QByteArray ancienne = qgetenv("HOME");
    // HOME and the documents folder point into a temporary directory, so the PDF lands there.
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (maison.path() + "/Documents").toUtf8());
    QDir(maison.path()).mkdir(QStringLiteral("Documents"));
    auto travail = ui::ImpressionImprimante(QStringLiteral("Tirages"));
    travail->canvas().text(10, 10, "x");
    QString erreur;
    const QString pdf = travail->termine(&erreur);
    // HOME is restored before the checks, so a failing check does not leave it pointing at the
    // temporary directory.
    qputenv("HOME", ancienne);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QVERIFY(pdf.startsWith(maison.path()));
    QVERIFY(QFileInfo(pdf).size() > 0);

    // Without a home, nothing goes to the root of the system: the player is told why.
    const QStringList racineAvant = QDir(QStringLiteral("/")).entryList(QDir::AllEntries | QDir::Hidden);
    // Two cases: HOME not set at all, and HOME set to a relative path.
    for (const QByteArray& sans : {QByteArray(), QByteArray("relatif")}) {
      if (sans.isEmpty())
        qunsetenv("HOME");
      else
        qputenv("HOME", sans);
      auto sansMaison = ui::ImpressionImprimante(QStringLiteral("Tirages"));
      sansMaison->canvas().text(10, 10, "x");
      QString pourquoi;
      // Each case returns no path and explains why nothing was printed.
      QVERIFY(sansMaison->termine(&pourquoi).isEmpty());
      QCOMPARE(pourquoi, QStringLiteral("Aucune imprimante, et aucun dossier personnel où enregistrer le PDF (la "
                                        "variable HOME n'est pas définie) : rien n'a été imprimé."));
    }
    qputenv("HOME", ancienne);
    QCOMPARE(QDir(QStringLiteral("/")).entryList(QDir::AllEntries | QDir::Hidden), racineAvant);
  }

  // A PDF is saved as the data files are: a write that fails anywhere leaves the old PDF whole
  // and says why; a PDF never replaces a FIFO nor takes a data file's name.
  void aPdfIsSavedWholeOrNotAtAll() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("tirages.pdf"));
    // Writes a PDF of three pages to the path given and returns the error text, empty on success.
    const auto imprime = [](const QString& pdf) {
      auto travail = ui::ImpressionPdf(pdf, QStringLiteral("Tirages"));
      for (int page = 0; page < 3; ++page) {
        if (page > 0) travail->canvas().newPage();
        travail->canvas().text(10, 10, "page " + std::to_string(page));
      }
      QString erreur;
      travail->termine(&erreur);
      return erreur;
    };
    QCOMPARE(imprime(chemin), QString());
    const std::string avant = Lit(chemin);
    // A PDF file begins with "%PDF".
    QVERIFY(avant.rfind("%PDF", 0) == 0);
    for (int panne = 0; panne < 3; ++panne) {
      // Each pass makes one system call fail with ENOSPC: the write, then the sync, then the
      // rename.
      AppelsFichiers appels = AppelsSysteme();
      const auto echoue = [](auto...) {
        errno = ENOSPC;
        return -1;
      };
      // Wrapped in a lambda of the write call's own signature, since the shared failing lambda
      // does not match it.
      if (panne == 0) appels.write = [&](int, const char*, std::size_t) -> long { return echoue(); };
      if (panne == 1) appels.fsync = echoue;
      if (panne == 2) appels.rename = echoue;
      // The failing calls are handed to PannesFichiers, which lives until the end of the pass.
      PannesFichiers pannes(appels);
      QCOMPARE(imprime(chemin),
               QStringLiteral("Le fichier PDF n'a pas pu être enregistré : Plus de place sur le disque"));
      // The PDF written first stays byte for byte as it was.
      QCOMPARE(Lit(chemin), avant);
      // Still one file in the folder: the failed save leaves nothing behind beside the PDF.
      QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    QVERIFY(::mkfifo(qPrintable(dossier.filePath(QStringLiteral("tube"))), 0600) == 0);
    // An existing FIFO is refused by name, not written over.
    QVERIFY(imprime(dossier.filePath(QStringLiteral("tube"))).contains(QStringLiteral("est un tube (FIFO)")));
    QVERIFY(imprime(dossier.filePath(QStringLiteral("RYXLOTO.INI"))).contains(QStringLiteral("fichier de données")));
    // Refused as a data file's name, and no file of that name is created.
    QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("RYXLOTO.INI"))));
  }

  // The help has a topic for each command, and every link of the help leads to a topic.
  void helpTopicsOfTheDrawsAndNoDeadLink() {
    const TAide& aide = *fenetres().aide;
    QStringList ancres;
    for (const auto& r : aide.rubriques()) ancres << r.ancre;
    for (const char* ancre :
         {"tirages-editeur", "tirages-importer", "tirages-fins-de-ligne", "tirages-exporter", "tirages-imprimer"})
      QVERIFY2(ancres.contains(QLatin1String(ancre)), ancre);
    // Searching for BOULE finds the import topic, which explains the official file's header.
    QVERIFY(aide.Trouve(QStringLiteral("BOULE")).contains(ancres.indexOf("tirages-importer")));
    int liens = 0;
    // Every help page in the resources is read and each internal link is checked against the
    // anchors gathered above.
    for (const QString& nom : QDir(QStringLiteral(":/aide")).entryList()) {
      QFile f(QStringLiteral(":/aide/") + nom);
      QVERIFY(f.open(QIODevice::ReadOnly));
      static const QRegularExpression lien(QStringLiteral("href=\"#([^\"]+)\""));
      for (auto it = lien.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
        const QString ancre = it.next().captured(1);
        QVERIFY2(ancres.contains(ancre), qPrintable(nom + ": #" + ancre));
        ++liens;
      }
    }
    // At least 14 links were found, so the check did read the help pages.
    QVERIFY(liens >= 14);  // the links of the contents and of the draws' topics were read
  }

  // The real open dialog: each kind lists its own files, the chosen kind comes back.
  void theOpenDialogListsTheFilesOfEachKind() {
    // Four files: a.csv and b.zip match the official kind's patterns, loto and d.txt only the
    // all-files one.
    for (const char* nom : {"a.csv", "b.zip", "loto", "d.txt"}) Ecrit(Chemin(nom), "x");
    QStringList filtres;
    for (const auto& f : kFiltresImport) filtres << QString::fromUtf8(f.nom);
    test::QuandModal([this](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      const auto ferme = qScopeGuard([d] {  // a failed check must not leave it open
        if (d->isVisible()) d->reject();
      });
      // QTRY_COMPARE waits for the dialog to fill its list, since it reads the directory after
      // showing.
      QTRY_COMPARE(Liste(d), QStringList({"a.csv", "b.zip"}));  // opened on the official file
      auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      // Up on the kind list moves to kind 1, whose *.* shows all four files.
      QTest::keyClick(types, Qt::Key_Up);
      QTRY_COMPARE(Liste(d), QStringList({"a.csv", "b.zip", "d.txt", "loto"}));
      QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), QStringLiteral("loto"));
      static_cast<QDialog*>(d)->accept();  // "Ouvrir"
    });
    // Passed in as the kind to open on and read back as the kind chosen: 2 on the way in, 1 on the
    // way out.
    int filtre = 2;
    const QString choisi = ui::FichiersQt().ouvrir(nullptr, QStringLiteral("Importer tirages"), filtres, &filtre);
    QCOMPARE(QFileInfo(choisi).fileName(), QStringLiteral("loto"));
    QCOMPARE(filtre, 1);
  }

  // The real file dialog speaks French, its list included: the column titles, a file's size and
  // its date, whatever the machine's language.
  void theFileDialogListsSizesAndDatesInFrench() {
    // Installs the French translations of Qt's own texts before the dialog is built.
    ui::TraduitQt();
    // 2000 bytes are 1.95 KiB, shown with a decimal comma.
    Ecrit(Chemin("a.csv"), QByteArray(2000, 'x'));
    {
      QFile f(Chemin("a.csv"));
      QVERIFY(f.open(QIODevice::ReadWrite));
      // The modification time is set so the date shown is known.
      QVERIFY(f.setFileTime(QDateTime(QDate(2008, 10, 5), QTime(20, 30)), QFileDevice::FileModificationTime));
    }
    QStringList filtres;
    for (const auto& f : kFiltresImport) filtres << QString::fromUtf8(f.nom);
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      const auto ferme = qScopeGuard([d] {
        if (d->isVisible()) d->reject();
      });
      // Switches the dialog to its detail view, the one with size and date columns.
      QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("detailModeButton")), Qt::LeftButton);
      auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
      QVERIFY(vue);
      // Waits for the directory to be read: only a.csv is there.
      QTRY_COMPARE(vue->model()->rowCount(vue->rootIndex()), 1);
      const QModelIndex ligne = vue->model()->index(0, 0, vue->rootIndex());
      QCOMPARE(ligne.data().toString(), QStringLiteral("a.csv"));
      QStringList titres;
      for (int c = 0; c < 4; ++c) titres << vue->model()->headerData(c, Qt::Horizontal).toString();
      QCOMPARE(titres, (QStringList{"Nom", "Taille", "Type", "Dernière modification"}));
      QCOMPARE(ligne.siblingAtColumn(1).data().toString(), QStringLiteral("1,95 Kio"));
      QCOMPARE(ligne.siblingAtColumn(3).data().toString(), QStringLiteral("05/10/2008 20:30"));
    });
    int filtre = 0;
    ui::FichiersQt().ouvrir(nullptr, QStringLiteral("Importer tirages"), filtres, &filtre);
  }

  // The real export dialog proposes a name, not a pattern: Entrée writes "tirages.csv". A pattern
  // that comes back as a name writes nothing, and says why.
  void theExportDialogProposesANameNotAPattern() {
    Remplit(loto().tirages, 2);
    // The name returned is a pattern: nothing is written and one message says a name may hold
    // neither * nor ?.
    services_->fichiers->enregistrements.enqueue(Chemin("*.csv"));
    main().action(app::Commande::ExporterTirages)->trigger();
    QVERIFY(!QFileInfo::exists(Chemin("*.csv")));
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY2(services_->messages->textes[0].contains(QStringLiteral("ni * ni ?")),
             qPrintable(services_->messages->textes[0]));

    // The pointer to the queued file service is cleared before the real dialog service takes its
    // place.
    services_->fichiers = nullptr;
    ui::Services::installe(std::unique_ptr<ui::FileDialogService>(std::make_unique<ui::FichiersQt>()));
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      QVERIFY(d);
      const auto ferme = qScopeGuard([d] {
        if (d->isVisible()) d->reject();
      });
      auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // The name field proposes a file name, not the kind's pattern.
      QCOMPARE(nom->text(), QStringLiteral("tirages.csv"));
      QTest::keyClick(nom, Qt::Key_Return);
    });
    main().action(app::Commande::ExporterTirages)->trigger();
    // Return accepts the proposed name, and the export writes tirages.csv in the current
    // directory.
    QVERIFY(QFileInfo(Chemin("tirages.csv")).isFile());
  }
};

// QTEST_MAIN builds the application object and runs every private slot of TestTiragesFichiers.
QTEST_MAIN(TestTiragesFichiers)
#include "TestTiragesFichiers.moc"

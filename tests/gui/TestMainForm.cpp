// The main window: start in a directory, the commands' states, hints, the clock, the options
// dialog and the close sequence that saves into the program's directory.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/EtiquetteNumero.hpp"
#include "app/Fenetres.hpp"
#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "commun/LitFichier.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/fichiers/Verrou.hpp"
#include "draws/TTirages.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TJeux.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/ServicesQt.hpp"

using namespace ryx;
using namespace ryx::app;

namespace {

using test::Lit;

void EcritTroisTirages(const QString& dossier) {
  Tirages t{};
  for (int i = 0; i < 3; ++i) {
    t[static_cast<std::size_t>(i)].date = 19990612 + i;
    t[static_cast<std::size_t>(i)].n = {1, 2, 3, 4, 5, 6, 7};
  }
  QVERIFY(EcritFichier((dossier + "/Tirages.trg").toStdString(), OctetsTirages(t)));
}

}  // namespace

class TestMainForm : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier_;
  QString ancien_;

  TMainForm& main() { return *fenetres().mainForm; }
  Loto& loto() { return fenetres().loto->loto(); }

  // Starts the program in a fresh directory, optionally holding some files first.
  void Demarre(std::function<void(const QString&)> prepare = {}) {
    Lance(std::move(prepare));
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }
  // The same, the first questions answered with `reponsesOk`, without waiting for the window.
  void Lance(std::function<void(const QString&)> prepare, QList<bool> reponsesOk = {}) {
    dossier_ = std::make_unique<QTemporaryDir>();
    if (prepare) prepare(dossier_->path());
    QDir::setCurrent(dossier_->path());
    InstalleServices();
    for (bool r : reponsesOk) services_->messages->reponsesOk.enqueue(r);
    CreeFenetres();
    main().show();
  }

  // Closes the main window; true when it really closed.
  bool Ferme() {
    const bool ferme = main().close();
    if (ferme) DetruitFenetres();
    return ferme;
  }

 private slots:
  void initTestCase() { ancien_ = QDir::currentPath(); }
  void cleanup() {
    if (fenetres().mainForm) DetruitFenetres();
    QDir::setCurrent(ancien_);
  }

  void startsEmptyWithGameCommandsOffThenSavesIntoTheProgramDirectory() {
    Demarre();
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto"));
    QCOMPARE(main().RepertoireProgramme(), QDir(dossier_->path()).canonicalPath());
    QCOMPARE(NombreTirages(loto().tirages), 0);
    QCOMPARE(loto().Periode, 49);
    QVERIFY(!loto().Complementaire);

    for (QAction* a : {main().action(app::Commande::ConsulterJeu), main().action(app::Commande::ImprimerJeu),
                       main().action(app::Commande::GrillesGagnantes), main().action(app::Commande::EnregistrerJeu),
                       main().action(app::Commande::EnregistrerJeuSous), main().action(app::Commande::GenererGrilles),
                       main().action(app::Commande::Brassage)})
      QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QToolButton* b : {main().bouton(app::Commande::EnregistrerJeu), main().bouton(app::Commande::ImprimerJeu),
                           main().bouton(app::Commande::GrillesGagnantes)})
      QVERIFY(!b->isEnabled());
    for (QToolButton* b : {main().bouton(app::Commande::NouveauJeu), main().bouton(app::Commande::OuvrirJeu),
                           main().bouton(app::Commande::ConsulterTirages), main().bouton(app::Commande::Journal)})
      QVERIFY(b->isEnabled());
    QVERIFY(main().action(app::Commande::ImprimerJournal)->isVisible() &&
            main().action(app::Commande::ImprimerJournal)->isEnabled());
    QCOMPARE(main().action(app::Commande::Quitter)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));

    // A file dialog moved the current directory: the files still go to the program's directory.
    QTemporaryDir ailleurs;
    QDir::setCurrent(ailleurs.path());
    const QString dossier = dossier_->path();
    QVERIFY(Ferme());
    QCOMPARE(Lit(dossier + "/RyxLoto.ini"), std::string("N\r\n49\r\n0\r\n\r\n"));
    QVERIFY(!QFile::exists(dossier + "/Tirages.trg"));              // not changed: not written
    QCOMPARE(Lit(dossier + "/RyxLoto.bgt"), std::string(" \r\n"));  // the journal is written every time
    QVERIFY(QDir(ailleurs.path()).isEmpty());
  }

  // Another copy of the program holds the folder: its saves are never undone.
  void dataHeldByAnotherProgramOpenReadOnlyOrNotAtAll() {
    VerrouDossier autre;
    const auto tient = [&](const QString& d) {
      EcritTroisTirages(d);
      autre = VerrouDossier::Prend(d.toStdString(), std::chrono::milliseconds(0));
      QVERIFY(autre.Pris());
    };
    Demarre(tient);  // OK: read-only
    const QString dossier = dossier_->path();
    const std::string tirages = Lit(dossier + "/Tirages.trg");
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].startsWith(
        QStringLiteral("Les données de ce dossier sont utilisées par un autre programme Ryx Loto.")));
    QVERIFY(services_->messages->textes[0].contains(QStringLiteral("lecture seule")));
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto (lecture seule)"));
    QCOMPARE(NombreTirages(loto().tirages), 3);
    loto().RazTirages();
    QVERIFY(Ferme());
    QCOMPARE(Lit(dossier + "/Tirages.trg"), tirages);
    QVERIFY(!QFile::exists(dossier + "/RyxLoto.ini") && !QFile::exists(dossier + "/RyxLoto.bgt"));
    QVERIFY(services_->messages->textes.last().contains(
        QStringLiteral("Tirages.trg n'a pas été enregistré : les données sont ouvertes en lecture seule")));

    Lance(tient, {false});  // Annuler: the program ends at once, having read and written nothing
    QTRY_VERIFY(!main().isVisible());
    QCOMPARE(services_->messages->textes.size(), 1);
    QCOMPARE(NombreTirages(loto().tirages), 0);
    QVERIFY(!QFile::exists(dossier_->path() + "/RyxLoto.ini"));
    autre = VerrouDossier();
    DetruitFenetres();

    // Alone, it holds the folder until it ends, and the temporary files that a cut save left
    // there go at its start.
    Demarre([](const QString& d) {
      const std::filesystem::path reste = (d + "/.Tirages.trg.123456.tmp").toStdString();
      QVERIFY(EcritFichier(reste, "reste"));
      std::filesystem::last_write_time(reste, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    });
    QVERIFY(!QFile::exists(dossier_->path() + "/.Tirages.trg.123456.tmp"));
    QVERIFY(!VerrouDossier::Prend(dossier_->path().toStdString(), std::chrono::milliseconds(0)).Pris());
    QVERIFY(Ferme());
  }

  // A lock file that is no file (here a folder) is no lock: the program says so, naming it, and
  // offers the data read-only, or quits.
  void aLockThatCannotBeTakenOpensReadOnlyOrNotAtAll() {
    const auto dossierVerrou = [](const QString& d) {
      EcritTroisTirages(d);
      QVERIFY(QDir(d).mkdir(QStringLiteral(".RyxLoto.verrou")));
    };
    Demarre(dossierVerrou);
    const QString dossier = QDir(dossier_->path()).canonicalPath();
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY2(services_->messages->textes[0].startsWith(QStringLiteral("Le verrou %1/.RyxLoto.verrou ne peut pas être "
                                                                      "pris (c'est un dossier).")
                                                           .arg(dossier)),
             qPrintable(services_->messages->textes[0]));
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto (lecture seule)"));
    const std::string tirages = Lit(dossier + "/Tirages.trg");
    main().action(app::Commande::SupprimerTirages)->trigger();
    QVERIFY(Ferme());
    QCOMPARE(Lit(dossier + "/Tirages.trg"), tirages);
    QVERIFY(!QFile::exists(dossier + "/RyxLoto.ini") && !QFile::exists(dossier + "/RyxLoto.bgt"));

    Lance(dossierVerrou, {false});  // Annuler: the program ends, having written nothing
    QTRY_VERIFY(!main().isVisible());
    QVERIFY(!QFile::exists(dossier_->path() + "/RyxLoto.ini"));
    DetruitFenetres();
  }

  // The session ends (or a signal ends the program): what "Quitter" saves is saved, without a
  // question, and a changed game goes to the data folder rather than be lost.
  void theEndOfTheSessionSavesWithoutAQuestion() {
    Demarre(EcritTroisTirages);
    const QString dossier = dossier_->path();
    main().action(app::Commande::SupprimerTirages)->trigger();  // confirmed by the fake services
    QCOMPARE(NombreTirages(loto().tirages), 0);
    loto().journal.LitTexte(" \r\n2026120001Mise du samedi\r\n");
    games::PoseGrille(loto().Jeu[0], 20261212, {3, 19, 22, 33, 41, 45});
    loto().JeuModifie = true;
    const qsizetype avant = services_->messages->textes.size();
    main().FinDeSession();
    QCOMPARE(services_->messages->textes.size(), avant);
    QCOMPARE(Lit(dossier + "/Tirages.trg"), std::string());
    QCOMPARE(Lit(dossier + "/RyxLoto.bgt"), std::string(" \r\n2026120001Mise du samedi\r\n"));
    QCOMPARE(Lit(dossier + "/RyxLoto.ini"), std::string("N\r\n49\r\n0\r\n\r\n"));
    QCOMPARE(Lit(dossier + QStringLiteral("/Jeu de fin de séance.jeu")).size(), std::size_t{12});
    // The game is still to be saved where the player chooses.
    QVERIFY(loto().JeuModifie);
    services_->messages->reponsesOui.enqueue(ui::MessageService::Reponse::Non);
    QVERIFY(Ferme());
  }

  // One rule for the menu and the tool bar, from the game's state, after every command: no game,
  // a new one still empty, one with grids not saved, then saved, and none again once the other
  // Loto is shown; the builders follow the selection.
  void gameCommandsFollowTheGamesStateInTheMenuAndTheToolBar() {
    Demarre();
    using enum app::Commande;
    // The game commands enabled, by their menu text; a tool button that differs from its item
    // is listed too.
    const auto actives = [this] {
      QStringList a;
      for (app::Commande c : {ConsulterJeu, ImprimerJeu, GrillesGagnantes, MiseAuBudget, VerifierGarantie,
                              EnregistrerJeu, EnregistrerJeuSous, GenererGrilles, Brassage, BrassageReduit}) {
        QAction* action = main().action(c);
        if (action->isEnabled()) a << action->text().remove(QLatin1Char('&'));
        if (QToolButton* b = main().bouton(c); b && b->isEnabled() != action->isEnabled())
          a << QStringLiteral("bouton ") + action->text();
      }
      return a;
    };
    const QStringList avecGrilles = {QStringLiteral("Consulter jeu..."),       QStringLiteral("Imprimer jeux..."),
                                     QStringLiteral("Grilles gagnantes"),      QStringLiteral("Mise au budget"),
                                     QStringLiteral("Vérifier la garantie 3"), QStringLiteral("Enregistrer"),
                                     QStringLiteral("Enregistrer sous...")};
    QCOMPARE(actives(), QStringList());

    // "Nouveau jeu" from the tool bar, its editor closed without a grid.
    test::QuandModal([](QWidget* w) { qobject_cast<games::TJeux*>(w)->boutonFermer()->click(); });
    QTest::mouseClick(main().bouton(NouveauJeu), Qt::LeftButton);
    QCOMPARE(actives(), QStringList{QStringLiteral("Consulter jeu...")});

    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      t->boutonAjouter()->click();
      test::Tape(t, {5, 3, 9, 1, 7, 2});
      QTest::keyClick(t->champ(0), Qt::Key_Return);
      t->boutonFermer()->click();
    });
    main().action(ConsulterJeu)->trigger();
    QCOMPARE(actives(), avecGrilles);

    // Saved from the tool bar: nothing more to save.
    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("a.jeu"));
    QTest::mouseClick(main().bouton(EnregistrerJeu), Qt::LeftButton);
    QCOMPARE(actives(), QStringList(avecGrilles.begin(), avecGrilles.end() - 2) << avecGrilles.last());

    // Today's Loto: the 6/49 game is gone with its formula.
    main().action(Formule549)->trigger();
    QCOMPARE(actives(), QStringList());
    for (int n : {20, 21, 22, 23}) QTest::mouseClick(fenetres().loto->etiquette(n), Qt::LeftButton);
    QCOMPARE(actives(), QStringList());
    for (int n = 24; n <= 33; ++n) QTest::mouseClick(fenetres().loto->etiquette(n), Qt::LeftButton);
    const QStringList constructeurs = {QStringLiteral("Générer grilles"), QStringLiteral("Brassage à garantie 3"),
                                       QStringLiteral("Brassage réduit à garantie 3")};
    QCOMPARE(actives(), constructeurs);

    // A builder's game, not saved: its tool buttons work at once, as its menu items.
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<games::TGrilles*>(w);
      d->champGrilles()->selectAll();
      QTest::keyClicks(d->champGrilles(), QStringLiteral("3"));
      test::QuandModal([](QWidget* e) { qobject_cast<games::TJeux*>(e)->boutonFermer()->click(); });
      d->boutonOk()->click();
    });
    main().action(GenererGrilles)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 3);
    QCOMPARE(actives(), avecGrilles + constructeurs);

    // Back to the 6/49 Loto, the 5/49 game given up: the 6/49 game saved before comes back (and
    // its selection, none), nothing to save in it.
    services_->messages->reponsesOui << ui::MessageService::Reponse::Non;
    main().action(Formule649)->trigger();
    QCOMPARE(actives(), QStringList(avecGrilles.begin(), avecGrilles.end() - 2) << avecGrilles.last());
    // And the 5/49 game given up does not come back: no game, the selection of 14 numbers.
    main().action(Formule549)->trigger();
    QCOMPARE(actives(), constructeurs);
  }

  void hintsAndProgressShareStatusPanelZeroAndTheClockTicks() {
    Demarre();
    main().action(app::Commande::SupprimerTirages)->showStatusText(&main());
    QCOMPARE(main().statut(), QStringLiteral("Supprimer tous les tirages"));
    QStatusTipEvent survol(main().bouton(app::Commande::ConsulterTirages)->statusTip());
    QApplication::sendEvent(main().bouton(app::Commande::ConsulterTirages), &survol);
    QCOMPARE(main().statut(), QStringLiteral("Consulter tirages"));
    ui::Services::statut(QStringLiteral("Importe..."));
    QCOMPARE(main().statut(), QStringLiteral("Importe..."));
    ui::Services::statut(QString());
    QCOMPARE(main().statut(), QString());

    QCOMPARE(main().horloge(), QStringLiteral("12:34:56"));
    services_->temps->Avance(1);
    QCOMPARE(main().horloge(), QStringLiteral("12:34:57"));
  }

  void deleteAllAsksThenEmptiesTheFileAtClose() {
    Demarre([](const QString& d) { EcritTroisTirages(d); });
    QCOMPARE(loto().DernierTirage, 2);
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("3 tirages, dernier le 14/06/1999"));
    services_->messages->reponsesOk.enqueue(false);
    main().action(app::Commande::SupprimerTirages)->trigger();
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("Supprimer tous les tirages ?"));
    QCOMPARE(NombreTirages(loto().tirages), 3);
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("3 tirages, dernier le 14/06/1999"));
    main().action(app::Commande::SupprimerTirages)->trigger();  // OK this time
    QCOMPARE(NombreTirages(loto().tirages), 0);
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("Aucun tirage"));
    const QString dossier = dossier_->path();
    QVERIFY(Ferme());
    QCOMPARE(QFileInfo(dossier + "/Tirages.trg").size(), 0);
  }

  void optionsDialogSetsBothValuesOnOkOnly() {
    Demarre();
    struct Cas {
      QString combo, periode;
      bool ok;
      bool complementaire;
      int periodeAttendue;
      QString message;
    };
    const Cas cas[] = {
        {"Oui", "5", true, true, 5, {}},
        {"oui", "30", true, false, 30, {}},   // only "Oui" exactly means yes
        {"Oui", "77", false, false, 30, {}},  // "Annuler" leaves both
        {"Oui", "", true, true, 30, "'' n'est pas une valeur entière correcte"},
        {"Non", "-4", true, false, -4, {}},
    };
    for (const Cas& c : cas) {
      test::QuandModal([&](QWidget* w) {
        auto* o = qobject_cast<TOptions*>(w);
        QVERIFY(o);
        o->choixComplementaire()->setEditText(c.combo);
        o->champPeriode()->selectAll();
        o->champPeriode()->del();
        QTest::keyClicks(o->champPeriode(), c.periode);
        (c.ok ? o->boutonOk() : o->boutonAnnuler())->click();
      });
      services_->messages->textes.clear();
      main().action(app::Commande::FixerOptions)->trigger();
      QCOMPARE(loto().Complementaire, c.complementaire);
      QCOMPARE(loto().Periode, c.periodeAttendue);
      QCOMPARE(services_->messages->textes.value(0), c.message);
    }
    // The dialog shows what is set, and a period too long for its field is kept when untouched.
    loto().Periode = 120;
    test::QuandModal([&](QWidget* w) {
      auto* o = qobject_cast<TOptions*>(w);
      QCOMPARE(o->choixComplementaire()->currentText(), QStringLiteral("Non"));
      QCOMPARE(o->champPeriode()->text(), QString());
      o->boutonOk()->click();
    });
    main().action(app::Commande::FixerOptions)->trigger();
    QCOMPARE(loto().Periode, 120);
  }

  void aProgramDirectoryThatVanishedKeepsTheWindowOpen() {
    Demarre();
    const QString dossier = dossier_->path();
    QTemporaryDir ailleurs;
    QDir::setCurrent(ailleurs.path());
    QVERIFY(QDir(dossier).removeRecursively());
    QVERIFY(!main().close());
    QVERIFY(services_->messages->textes.last().contains(QStringLiteral("Rien n'a été enregistré")));
    QVERIFY(main().isVisible());
  }

  void anUnreadableDrawsFileIsNamedAtStartAndLeftAloneAtClose() {
    // A directory where the draws file should be: it can be neither read nor written.
    Demarre([](const QString& d) { QDir(d).mkdir(QStringLiteral("Tirages.trg")); });
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].contains(QStringLiteral("Tirages.trg n'a pas pu être lu")));
    loto().TiragesModifies = true;
    const QString dossier = dossier_->path();
    QVERIFY(Ferme());
    QCOMPARE(services_->messages->textes.size(), 2);
    QVERIFY(services_->messages->textes[1].contains(QStringLiteral("Tirages.trg n'a pas été enregistré")));
    QVERIFY(!services_->messages->textes[1].contains(QStringLiteral("RyxLoto.ini")));
    QCOMPARE(Lit(dossier + "/RyxLoto.ini"), std::string("N\r\n49\r\n0\r\n\r\n"));
  }

  void aSettingsFileThatCannotBeSavedAtCloseIsNamedAndTheDrawsStillSaved() {
    Demarre();
    loto().TiragesModifies = true;
    loto().tirages[0].date = 19990612;
    loto().tirages[0].n = {1, 2, 3, 4, 5, 6, 7};
    // Something took the settings file's name after the start.
    QVERIFY(QDir(dossier_->path()).mkdir(QStringLiteral("RyxLoto.ini")));
    const QString dossier = dossier_->path();
    QVERIFY(Ferme());
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].contains(QStringLiteral("RyxLoto.ini n'a pas pu être enregistré")));
    QVERIFY(!services_->messages->textes[0].contains(QStringLiteral("Tirages.trg")));
    QCOMPARE(Lit(dossier + "/Tirages.trg").size(), std::size_t(12));
  }

  void helpShowsContentsSearchAndItsOwnUse() {
    Demarre();
    TAide& aide = *fenetres().aide;
    main().action(app::Commande::AideRechercher)->trigger();
    QVERIFY(aide.isVisible());
    QCOMPARE(aide.champRecherche()->text(), QString());
    QCOMPARE(aide.resultats()->count(), aide.rubriques().size());  // an empty keyword lists all
    QTest::keyClicks(aide.champRecherche(), QStringLiteral("COMPLEMENTAIRE"));
    QVERIFY(aide.resultats()->count() >= 1);
    QVERIFY(aide.Trouve(QStringLiteral("complémentaire")).contains([&] {
      for (int i = 0; i < aide.rubriques().size(); ++i)
        if (aide.rubriques()[i].ancre == "options") return i;
      return -1;
    }()));
    QVERIFY(aide.Trouve(QStringLiteral("zzzz introuvable")).isEmpty());
    main().action(app::Commande::AideUtiliser)->trigger();
    main().action(app::Commande::AideSommaire)->trigger();
    QVERIFY(aide.rubriques().size() >= 10);
    // Everything is built: no topic says it is still to come.
    for (const auto& r : aide.rubriques()) QVERIFY2(!r.texte.contains(QStringLiteral("à venir")), qPrintable(r.ancre));
  }

  // The status bar: hints, then the draws, then the clock, all inside the window; its tooltip
  // names the data folder.
  void theStatusBarShowsTheDrawsAndTheClockWhole() {
    Demarre();
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("Aucun tirage"));
    QVERIFY(main().statusBar()->toolTip().contains(QDir::toNativeSeparators(main().RepertoireProgramme())));
    for (int largeur : {513, 800, 1280}) {
      main().resize(largeur, 400);
      QTest::qWait(0);
      QCoreApplication::processEvents();
      for (const QLabel* panneau : {main().panneauTirages(), main().panneauHorloge()}) {
        const QRect r(panneau->mapTo(&main(), QPoint(0, 0)), panneau->size());
        QVERIFY2(QRect(QPoint(0, 0), main().size()).contains(r), qPrintable(QString::number(largeur)));
      }
      const QLabel* horloge = main().panneauHorloge();
      QCOMPARE(horloge->text(), main().horloge());
      QVERIFY(horloge->width() >= horloge->fontMetrics().horizontalAdvance(horloge->text()));
    }
  }

  // The real message boxes carry the program's title.
  void messageBoxesAreTitledRyxLoto() {
    Demarre();
    QString titre;
    test::QuandModal([&](QWidget* w) {
      titre = w->windowTitle();
      for (auto* b : w->findChildren<QPushButton*>()) b->click();
    });
    ui::MessagesQt().information(&main(), QStringLiteral("essai"));
    QCOMPARE(titre, QStringLiteral("Ryx Loto"));
    test::QuandModal([&](QWidget* w) {
      titre = w->windowTitle();
      w->close();
    });
    ui::MessagesQt().okAnnuler(&main(), QStringLiteral("essai"));
    QCOMPARE(titre, QStringLiteral("Ryx Loto"));
  }

  // A question that would erase or replace answers Entrée and Échap with "Annuler": Entrée
  // pressed on "Supprimer tous les tirages ?" keeps every draw.
  void enterOnAQuestionKeepsEverything() {
    Demarre();
    for (int touche : {Qt::Key_Return, Qt::Key_Escape}) {
      test::QuandModal([touche](QWidget* w) { QTest::keyClick(w, static_cast<Qt::Key>(touche)); });
      QVERIFY(!ui::MessagesQt().okAnnuler(&main(), QStringLiteral("Supprimer tous les tirages ?")));
    }
    test::QuandModal([](QWidget* w) {
      for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("OK")) b->click();
    });
    QVERIFY(ui::MessagesQt().okAnnuler(&main(), QStringLiteral("Supprimer tous les tirages ?")));
  }

  // F1 opens the topic of the window that has the keyboard, over a modal dialog too; the help's
  // commands open on their own tabs, and its contents list shows its titles whole.
  void f1OpensTheTopicOfTheWindowInUse() {
    Demarre();
    TAide& aide = *fenetres().aide;
    QTest::keyClick(&main(), Qt::Key_F1);
    QVERIFY(aide.isVisible());
    QCOMPARE(aide.rubriqueCourante(), QStringLiteral("fenetre"));
    aide.close();

    QString vue;
    bool modale = false;
    test::QuandModal([&](QWidget* w) {
      QTest::keyClick(fenetres().tirages->grille(), Qt::Key_F1);
      vue = aide.rubriqueCourante();
      modale = aide.isVisible() && QApplication::activeModalWidget() == &aide;
      aide.close();
      w->close();
    });
    main().action(app::Commande::ConsulterTirages)->trigger();
    QCOMPARE(vue, QStringLiteral("tirages-editeur"));
    QVERIFY(modale);  // the help takes the keyboard over the editor

    test::QuandModal([&](QWidget* w) {
      QTest::keyClick(w, Qt::Key_F1);
      vue = aide.rubriqueCourante();
      aide.close();
      w->close();
    });
    main().action(app::Commande::SortiesParPeriodes)->trigger();
    QCOMPARE(vue, QStringLiteral("stats-periodes"));

    main().action(app::Commande::AideRechercher)->trigger();
    QCOMPARE(aide.onglets()->currentIndex(), 1);
    main().action(app::Commande::AideUtiliser)->trigger();
    QCOMPARE(aide.onglets()->tabText(aide.onglets()->currentIndex()), QStringLiteral("&Utiliser l'aide"));
    QCOMPARE(aide.rubriqueCourante(), QStringLiteral("utiliser-aide"));
    main().action(app::Commande::AideSommaire)->trigger();
    QCOMPARE(aide.onglets()->currentIndex(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&aide));
    for (int i = 0; i < aide.sommaire()->count(); ++i) {
      const QListWidgetItem* item = aide.sommaire()->item(i);
      QVERIFY2(
          aide.sommaire()->fontMetrics().horizontalAdvance(item->text()) <= aide.sommaire()->viewport()->width() - 4,
          qPrintable(item->text()));
    }
    aide.close();
  }

  void aboutBoxClosesWithOk() {
    Demarre();
    test::QuandModal([](QWidget* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("A propos"));
      QVERIFY(w->findChild<QLabel*>() != nullptr);
      for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == "OK") b->click();
    });
    main().action(app::Commande::APropos)->trigger();
    QVERIFY(!fenetres().aboutBox->isVisible());
  }
};

QTEST_MAIN(TestMainForm)
#include "TestMainForm.moc"

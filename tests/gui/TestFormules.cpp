// The games in the windows: the choice in the Options menu, what the main window says of it,
// the grid of each game's numbers, the draws editor, the statistics and the games of today's
// Loto, and the 6/49 data left as they were.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/EtiquetteNumero.hpp"
#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "commun/LitFichier.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "draws/TTirages.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TJeux.hpp"
#include "stats/TChance.hpp"
#include "stats/TGroupes.hpp"
#include "stats/TNumeros.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Services.hpp"

using namespace ryx;
using namespace ryx::app;

namespace {

using test::Lit;

void Tape(QSpinBox* s, int valeur) {
  s->selectAll();
  QTest::keyClicks(s, QString::number(valeur));
}

}  // namespace

class TestFormules : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier_;
  QString ancien_;

  TMainForm& main() { return *fenetres().mainForm; }
  Loto& loto() { return fenetres().loto->loto(); }
  QString Fichier(const char* nom) const { return dossier_->filePath(QString::fromLatin1(nom)); }

  // Starts the program in the test's folder; `reponses` answer its first questions, and the
  // shipped history is offered (as at a real start) only when asked.
  void Demarre(bool historique = false, QList<ui::MessageService::Reponse> reponses = {}) {
    QDir::setCurrent(dossier_->path());
    InstalleServices();
    ui::Services::setProposeHistorique(historique);
    for (auto r : reponses) services_->messages->reponsesOui << r;
    CreeFenetres();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }

 private slots:
  void initTestCase() { ancien_ = QDir::currentPath(); }
  void init() {
    dossier_ = std::make_unique<QTemporaryDir>();
    Tirages t{};
    for (int i = 0; i < 3; ++i) {
      t[static_cast<std::size_t>(i)].date = 19990612 + i;
      t[static_cast<std::size_t>(i)].n = {1, 2, 3, 4, 5, 6, 7};
    }
    QVERIFY(EcritFichier(Fichier("Tirages.trg").toStdString(), OctetsTirages(t)));
  }
  void cleanup() {
    if (fenetres().mainForm) {
      main().close();
      DetruitFenetres();
    }
    QDir::setCurrent(ancien_);
  }

  // The choice of the Loto: the caption, the status bar and the menus say which one is shown;
  // each shows its own draws; the 6/49 files come out of it byte for byte; the choice comes
  // back at the next start.
  void theMenuChoosesTheLotoShownAndTheChoiceComesBack() {
    const std::string tirages649 = Lit(Fichier("Tirages.trg"));
    Demarre();
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto"));
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 6/49"));
    QVERIFY(main().action(Commande::Formule649)->isChecked());
    QVERIFY(!main().action(Commande::NumeroChance)->isEnabled());

    main().action(Commande::Formule549)->trigger();
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto 5/49"));
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 5/49"));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("Aucun tirage"));
    QVERIFY(main().action(Commande::Formule549)->isChecked() && !main().action(Commande::Formule649)->isChecked());
    QVERIFY(main().action(Commande::NumeroChance)->isEnabled());

    main().action(Commande::Formule649)->trigger();
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("3 tirages, dernier le 14/06/1999"));
    main().action(Commande::Formule549)->trigger();
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(Lit(Fichier("Tirages.trg")), tirages649);
    QCOMPARE(Lit(Fichier("RyxLoto.formule")), std::string("5/49\r\n"));

    Demarre();
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 5/49"));
    QVERIFY(main().action(Commande::Formule549)->isChecked());
  }

  // Each Loto keeps its own settings through any number of switches, in its own file; a switch
  // the player cancels (keeping a changed game) leaves the menu on the Loto still shown.
  void eachLotoKeepsItsSettingsAndACancelledSwitchKeepsTheMenu() {
    Demarre();
    const auto options = [this](const QString& complementaire, const QString& periode) {
      test::QuandModal([=](QWidget* w) {
        auto* o = qobject_cast<TOptions*>(w);
        QVERIFY(o);
        if (o->choixComplementaire()->isEnabled()) o->choixComplementaire()->setEditText(complementaire);
        o->champPeriode()->selectAll();
        o->champPeriode()->del();
        QTest::keyClicks(o->champPeriode(), periode);
        o->boutonOk()->click();
      });
      main().action(Commande::FixerOptions)->trigger();
    };
    options(QStringLiteral("Oui"), QStringLiteral("30"));
    main().action(Commande::Formule549)->trigger();
    QCOMPARE(loto().Periode, 49);
    options(QStringLiteral("Non"), QStringLiteral("25"));
    QCOMPARE(loto().Periode, 25);
    for (int tour = 0; tour < 2; ++tour) {
      main().action(Commande::Formule649)->trigger();
      QCOMPARE(loto().Periode, 30);
      QVERIFY(loto().Complementaire);
      main().action(Commande::Formule549)->trigger();
      QCOMPARE(loto().Periode, 25);
      QVERIFY(!loto().Complementaire);
    }
    QCOMPARE(Lit(Fichier("RyxLoto.ini")).substr(0, 7), std::string("O\r\n30\r\n"));
    QCOMPARE(Lit(Fichier("Loto549.ini")).substr(0, 7), std::string("N\r\n25\r\n"));

    // A changed game, then a switch answered "Annuler": the 5/49 Loto stays, and so does its tick.
    test::TapeNouveauJeu(main(), {{4, 8, 15, 16, 23, 7}});
    QCOMPARE(games::NombreGrilles(loto().Jeu), 1);
    services_->messages->reponsesOui.enqueue(ui::MessageService::Reponse::Annuler);
    main().action(Commande::Formule649)->trigger();
    QCOMPARE(loto().formule, Formule::Loto549);
    QVERIFY(main().action(Commande::Formule549)->isChecked());
    QVERIFY(!main().action(Commande::Formule649)->isChecked());
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 5/49"));
    QCOMPARE(loto().Periode, 25);
    services_->messages->reponsesOui.enqueue(ui::MessageService::Reponse::Non);
  }

  // Each Loto keeps its selection and its game while the program runs, and the Loto chosen is
  // remembered at once (a second copy started meanwhile shows it).
  void eachLotoKeepsItsSelectionAndItsGameAndTheChoiceIsWrittenAtOnce() {
    Demarre();
    main().action(Commande::Formule549)->trigger();
    QCOMPARE(Lit(Fichier("RyxLoto.formule")), std::string("5/49\r\n"));
    const std::vector<int> choisis = {3, 7, 11, 19, 23, 30, 41};
    for (int n : choisis) QTest::mouseClick(fenetres().loto->etiquette(n), Qt::LeftButton);
    test::TapeNouveauJeu(main(), {{4, 8, 15, 16, 23, 7}});
    services_->fichiers->enregistrements << Fichier("cinq");
    main().action(Commande::EnregistrerJeu)->trigger();
    QVERIFY(QFile::exists(Fichier("cinq.loto")));
    const games::TableJeu jeu = loto().Jeu;

    main().action(Commande::Formule649)->trigger();
    QCOMPARE(Lit(Fichier("RyxLoto.formule")), std::string("6/49\r\n"));
    QCOMPARE(loto().sel.NbSel, 0);
    QCOMPARE(games::NombreGrilles(loto().Jeu), 0);
    QVERIFY(!main().windowTitle().contains(QStringLiteral("cinq")));

    main().action(Commande::Formule549)->trigger();
    QCOMPARE(loto().sel.NbSel, static_cast<int>(choisis.size()));
    for (int n : choisis) QVERIFY(loto().sel.Contient(n));
    QCOMPARE(loto().Jeu, jeu);
    QCOMPARE(QFileInfo(QString::fromStdString(loto().NomJeu)).fileName(), QStringLiteral("cinq.loto"));
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto 5/49 - [cinq.loto]"));
    QVERIFY(main().bouton(Commande::GrillesGagnantes)->isEnabled());

    // A changed game given up at the switch ("Non") does not come back.
    test::TapeNouveauJeu(main(), {{1, 2, 3, 4, 5, 6}});
    services_->messages->reponsesOui << ui::MessageService::Reponse::Non << ui::MessageService::Reponse::Non;
    main().action(Commande::Formule649)->trigger();
    main().action(Commande::Formule549)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 0);
    QCOMPARE(loto().sel.NbSel, static_cast<int>(choisis.size()));
  }

  // Under 5/49 the draws editor has five numbers and the N° Chance, and refuses a date before
  // the first draw of that Loto and a number typed twice, saying so; the statistics count five
  // numbers a draw and the N° Chance has its own window; the builders make its grids.
  void todaysLotoHasItsEditorAndItsStatistics() {
    Demarre();
    main().action(Commande::Formule549)->trigger();
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      QVERIFY(QTest::qWaitForWindowActive(t));
      QCOMPARE(t->windowTitle(), QStringLiteral("Tirages du Loto 5/49"));
      QVERIFY(!t->champ(5)->isVisible());
      QCOMPARE(t->etiquette(6)->text(), QStringLiteral("Chance"));
      QCOMPARE(t->grille()->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Chance"));
      t->boutonAjouter()->click();
      test::TapeDate(t->champDate(), QStringLiteral("05/10/2008"));
      const int numeros[] = {7, 3, 44, 3, 9};
      for (int i = 0; i < 5; ++i) Tape(t->champ(i), numeros[i]);
      Tape(t->champ(6), 10);
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(0),
               QStringLiteral("Le Loto 5/49 commence le 06/10/2008 : le 05/10/2008 n'a pas de tirage de ce Loto."));
      test::TapeDate(t->champDate(), QStringLiteral("06/10/2008"));
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(1), QStringLiteral("Il y a deux nombres identiques."));
      // A number or a chance outside its bounds is typed, then refused with its reason.
      Tape(t->champ(3), 50);
      QTest::keyClick(t->champ(3), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(2), QStringLiteral("Le numéro va de 1 à 49."));
      Tape(t->champ(3), 12);
      Tape(t->champ(6), 11);
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(3), QStringLiteral("Le N° Chance va de 1 à 10."));
      QCOMPARE(t->editeur().NombreLignes(), 0);
      Tape(t->champ(6), 10);
      Tape(t->champ(3), 12);
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(t->editeur().NombreLignes(), 1);
      t->boutonFermer()->click();
    });
    main().action(Commande::ConsulterTirages)->trigger();
    QCOMPARE(LigneTirage(loto().tirages[0], Formule::Loto549), std::string("20081006;7;3;44;12;9;10"));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("1 tirage, dernier le 06/10/2008"));

    test::QuandModal([](QWidget* w) {
      auto* c = qobject_cast<stats::TChance*>(w);
      QVERIFY(c);
      QCOMPARE(c->Cellule(10, 1), QStringLiteral("1"));
      QCOMPARE(c->Cellule(10, 2), QStringLiteral("0"));
      QCOMPARE(c->Cellule(3, 2), QStringLiteral("1"));
      c->reject();
    });
    main().action(Commande::NumeroChance)->trigger();

    test::QuandModal([](QWidget* w) {
      auto* g = qobject_cast<stats::TGroupes*>(w);
      QVERIFY(g);
      QCOMPARE(g->Cellule(2, 0), QStringLiteral("(5 - 0)"));
      QCOMPARE(g->Cellule(7, 0), QStringLiteral("(0 - 5)"));
      QCOMPARE(g->Cellule(8, 0), QStringLiteral("Total"));
      QCOMPARE(g->Cellule(8, 1), QStringLiteral("1"));
      // No empty row under the total: the window ends there.
      QVERIFY(g->grille()->isRowHidden(9) && !g->grille()->isRowHidden(8));
      QVERIFY(g->grille()->viewport()->height() - g->grille()->rowViewportPosition(8) - g->grille()->rowHeight(8) <
              g->grille()->rowHeight(8));
      g->reject();
    });
    main().action(Commande::Groupes)->trigger();

    test::QuandModal([](QWidget* w) {
      auto* o = qobject_cast<TOptions*>(w);
      QVERIFY(o);
      QVERIFY(!o->choixComplementaire()->isEnabled());
      QVERIFY(o->findChild<QLabel*>(QStringLiteral("noteComplementaire"))->isVisible());
      o->reject();
    });
    main().action(Commande::FixerOptions)->trigger();

    // The games are today's Loto's too: the flash builds grids of five numbers and the chance.
    const int avant = static_cast<int>(services_->messages->textes.size());
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<games::TFlash*>(w);
      QVERIFY(d);
      QVERIFY(d->champChance()->isVisible());
      Tape(d->champGrilles(), 3);
      Tape(d->champChance(), 4);
      test::QuandModal([](QWidget* e) {
        auto* t = qobject_cast<games::TJeux*>(e);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Jeux du Loto 5/49"));
        t->boutonFermer()->click();
      });
      d->boutonOk()->click();
    });
    main().action(Commande::SystemeFlash)->trigger();
    QCOMPARE(static_cast<int>(services_->messages->textes.size()), avant);
    QCOMPARE(main().panneauJeu()->text(), QStringLiteral("3 grilles"));
    for (std::size_t i = 0; i < 3; ++i) {
      QCOMPARE(loto().Jeu[i].n[5], 0);
      QCOMPARE(loto().Jeu[i].chance, 4);
    }

    services_->messages->reponsesOui << ui::MessageService::Reponse::Non;  // the game is not kept
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(Lit(Fichier("Loto549.trg")).size(), std::size_t{124});
  }

  // A history of the other Loto given to the import: the program says whose it is and offers to
  // show that Loto and import it there; "Annuler" leaves everything as it was.
  void anImportOfTheOtherLotoOffersToShowIt() {
    Demarre();
    const QString fichier = QStringLiteral(RYX_TEST_DATA "/fdj-loto-201911-2026-extrait.csv");
    services_->fichiers->ouvertures << fichier << fichier;
    services_->messages->reponsesOk << false << true;
    main().action(Commande::ImporterTirages)->trigger();
    QVERIFY(services_->messages->textes.value(0).contains(QStringLiteral("Afficher le Loto 5/49 + N° Chance")));
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 6/49"));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("3 tirages, dernier le 14/06/1999"));
    main().action(Commande::ImporterTirages)->trigger();
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 5/49"));
    QVERIFY(services_->messages->textes.last().startsWith(QStringLiteral("4 tirages importés.\n")));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("4 tirages, dernier le 03/08/2026"));
  }

  // The first start on an empty folder offers the shipped history of the Loto shown, once;
  // "Oui" writes the draws file at once; "Non" is remembered and the menu loads it later; a
  // draws file, even empty, is never replaced and never asked about.
  void theFirstStartOffersTheShippedHistoryOnce() {
    using R = ui::MessageService::Reponse;
    QFile::remove(Fichier("Tirages.trg"));
    Demarre(true, {R::Oui});
    const QStringList premiers = services_->messages->textes;
    QCOMPARE(
        premiers.value(0),
        QStringLiteral("Charger l'historique officiel du Loto 6/49 (4 858 tirages, du 19/05/1976 au 04/10/2008) ?"));
    QCOMPARE(premiers.value(1), QStringLiteral("4 858 tirages chargés, jusqu'au 04/10/2008."));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("4 858 tirages, dernier le 04/10/2008"));
    QCOMPARE(Lit(Fichier("Tirages.trg")).size(), std::size_t{4858 * 12});

    // Today's Loto, shown for the first time: its own question, declined.
    services_->messages->reponsesOui << R::Non;
    main().action(Commande::Formule549)->trigger();
    QVERIFY(services_->messages->textes.last().startsWith(
        QStringLiteral("Charger l'historique officiel du Loto 5/49 (2 669 tirages, du 06/10/2008 au 19/08/2026) ?")));
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("Aucun tirage"));
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(Lit(Fichier("RyxLoto.historique")), std::string("5/49\r\n"));

    Demarre(true);  // not asked again
    QVERIFY(services_->messages->textes.isEmpty());
    main().action(Commande::ChargerHistorique)->trigger();
    QCOMPARE(services_->messages->textes.value(0), QStringLiteral("2 669 tirages chargés, jusqu'au 19/08/2026."));
    QCOMPARE(Lit(Fichier("Loto549.trg")).size(), std::size_t{2669 * 124});
    main().action(Commande::ChargerHistorique)->trigger();  // again: it fills in what the table lacks
    QCOMPARE(services_->messages->textes.value(1), QStringLiteral("0 tirage chargé, jusqu'au 19/08/2026."));
  }

  void anExistingDrawsFileIsNeverReplaced() {
    QVERIFY(EcritFichier(Fichier("Tirages.trg").toStdString(), ""));
    Demarre(true);
    QVERIFY(services_->messages->textes.isEmpty());
    main().action(Commande::ChargerHistorique)->trigger();
    QVERIFY(services_->messages->textes.value(0).contains(QStringLiteral("déjà un fichier de tirages du Loto 6/49")));
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(Lit(Fichier("Tirages.trg")), std::string());
  }

  // The official history is never loaded over a game's draws file; the message names the game
  // as a sentence does.
  void theHistoryIsRefusedOverEachGamesFileNamingIt_data() {
    QTest::addColumn<int>("jeu");  // its place in kFormules
    QTest::addColumn<QString>("jeuNomme");
    QTest::newRow("Loto 6/49") << 0 << "du Loto 6/49";
    QTest::newRow("Loto 5/49") << 1 << "du Loto 5/49";
    QTest::newRow("EuroMillions") << 2 << "de l'EuroMillions";
    QTest::newRow("EuroDreams") << 3 << "de l'EuroDreams";
  }
  void theHistoryIsRefusedOverEachGamesFileNamingIt() {
    QFETCH(int, jeu);
    QFETCH(QString, jeuNomme);
    const Formule f = kFormules[static_cast<std::size_t>(jeu)];
    QVERIFY(EcritFichier(Fichier(ReglesDe(f).fichierTirages).toStdString(), ""));
    Demarre();
    main().action(CommandeFormule(f))->trigger();
    QCOMPARE(loto().formule, f);
    services_->messages->textes.clear();
    main().action(Commande::ChargerHistorique)->trigger();
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY2(
        services_->messages->textes[0].contains(
            QStringLiteral("déjà un fichier de tirages %1 : l'historique officiel ne le remplace pas").arg(jeuNomme)),
        qPrintable(services_->messages->textes[0]));
  }

  // Each game is chosen in the menu "Options", by its Alt letter or by clicks: the caption and
  // the status bar name it, the grid shows its numbers, the commands of games whose grids the
  // program does not know yet are greyed, and the choice comes back at the next start.
  void eachGameIsChosenInTheMenuWithItsGridAndItsCommands_data() {
    QTest::addColumn<int>("jeu");  // its place in kFormules
    QTest::addColumn<bool>("clavier");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("panneau");
    QTest::addColumn<int>("numeros");
    QTest::addColumn<int>("largeur");  // of the grid of numbers
    QTest::addColumn<bool>("grilles");
    QTest::addColumn<QString>("retenue");  // RyxLoto.formule once the program closed
    const QString absent = QStringLiteral("<absent>");
    QTest::newRow("Loto 6/49") << 0 << true << "Ryx Loto"
                               << "Loto 6/49" << 49 << 118 << true << absent;
    QTest::newRow("Loto 5/49") << 1 << false << "Ryx Loto 5/49"
                               << "Loto 5/49" << 49 << 118 << true << "5/49\r\n";
    QTest::newRow("EuroMillions, clavier") << 2 << true << "Ryx Loto EuroMillions"
                                           << "EuroMillions" << 50 << 118 << false << "euromillions\r\n";
    QTest::newRow("EuroMillions, souris") << 2 << false << "Ryx Loto EuroMillions"
                                          << "EuroMillions" << 50 << 118 << false << "euromillions\r\n";
    QTest::newRow("EuroDreams, clavier") << 3 << true << "Ryx Loto EuroDreams"
                                         << "EuroDreams" << 40 << 96 << false << "eurodreams\r\n";
    QTest::newRow("EuroDreams, souris") << 3 << false << "Ryx Loto EuroDreams"
                                        << "EuroDreams" << 40 << 96 << false << "eurodreams\r\n";
  }
  void eachGameIsChosenInTheMenuWithItsGridAndItsCommands() {
    QFETCH(int, jeu);
    QFETCH(bool, clavier);
    QFETCH(QString, legende);
    QFETCH(QString, panneau);
    QFETCH(int, numeros);
    QFETCH(int, largeur);
    QFETCH(bool, grilles);
    QFETCH(QString, retenue);
    const Formule f = kFormules[static_cast<std::size_t>(jeu)];
    Demarre();
    QAction* choix = main().action(CommandeFormule(f));
    QString texte = choix->text();
    QCOMPARE(texte.remove(QLatin1Char('&')), QString::fromUtf8(ReglesDe(f).libelle));
    QVERIFY(choix->isCheckable());

    // The menu "Options" opened with Alt+O or a click, then the game's item.
    QMenu* options = nullptr;
    for (QAction* a : main().menuBar()->actions())
      if (a->text() == QStringLiteral("&Options")) options = a->menu();
    QVERIFY(options);
    if (clavier) {
      QTest::keyClick(&main(), Qt::Key_O, Qt::AltModifier);
    } else {
      QTest::mouseClick(main().menuBar(), Qt::LeftButton, {},
                        main().menuBar()->actionGeometry(options->menuAction()).center());
    }
    QTRY_VERIFY(options->isVisible());
    if (clavier) {
      const qsizetype et = choix->text().indexOf(QLatin1Char('&'));
      QVERIFY(et >= 0);
      QTest::keyClick(options, choix->text().at(et + 1).toLatin1());
    } else {
      QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(choix).center());
    }
    QTRY_VERIFY(!options->isVisible());
    QCOMPARE(loto().formule, f);
    QCOMPARE(main().windowTitle(), legende);
    QCOMPARE(main().panneauFormule()->text(), panneau);
    for (Formule autre : kFormules) QCOMPARE(main().action(CommandeFormule(autre))->isChecked(), autre == f);

    // The grid: the game's numbers, 1-9 then a column per ten; a last full ten in the first
    // column's empty corner, where the arrows reach it.
    TLoto& grille = *fenetres().loto;
    for (int n = 1; n <= kNumeroMaxJeux; ++n) QCOMPARE(grille.etiquette(n)->isVisible(), n <= numeros);
    QCOMPARE(grille.etiquette(1)->pos(), QPoint(4, 26));
    QCOMPARE(grille.etiquette(19)->pos(), QPoint(26, 202));
    QCOMPARE(grille.etiquette(1)->parentWidget()->width(), largeur);
    if (numeros % 10 == 0) {
      EtiquetteNumero* coin = grille.etiquette(numeros);
      QCOMPARE(coin->pos(), QPoint(4, 4));
      main().activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&main()));
      coin->setFocus();
      QVERIFY(coin->hasFocus());
      QTest::keyClick(coin, Qt::Key_Down);
      QVERIFY(grille.etiquette(1)->hasFocus());
      QTest::keyClick(grille.etiquette(1), Qt::Key_Up);
      QVERIFY(coin->hasFocus());
      QTest::keyClick(coin, Qt::Key_Right);
      QVERIFY(grille.etiquette(10)->hasFocus());
    } else {
      QCOMPARE(grille.etiquette(numeros)->pos(), QPoint(4 + 22 * (numeros / 10), 4 + 22 * (numeros % 10)));
    }

    // The game commands, and their tool buttons, are the games' whose grids the program knows;
    // a full selection does not make the builders of the others usable.
    for (int n = 1; n <= 6; ++n) QTest::mouseClick(grille.etiquette(n), Qt::LeftButton);
    for (Commande c : {Commande::NouveauJeu, Commande::OuvrirJeu, Commande::SelectionnerNumeros, Commande::SystemeFlash,
                       Commande::GenererGrilles, Commande::Brassage, Commande::BrassageReduit})
      QVERIFY2(main().action(c)->isEnabled() == grilles, qPrintable(main().action(c)->text()));
    QCOMPARE(main().bouton(Commande::NouveauJeu)->isEnabled(), grilles);
    QCOMPARE(main().bouton(Commande::OuvrirJeu)->isEnabled(), grilles);
    for (Commande c : {Commande::ConsulterTirages, Commande::FrequencesNumeros, Commande::Journal,
                       Commande::FixerOptions, Commande::Calendrier})
      QVERIFY2(main().action(c)->isEnabled(), qPrintable(main().action(c)->text()));
    QCOMPARE(main().action(Commande::NumeroChance)->isEnabled(), !EreCourante(ReglesDe(f)).second.memeUrne);

    // The statistics of the numbers: a box for each of the game's numbers.
    bool ouverte = false;
    test::QuandModalDe<stats::TNumeros>(
        ouverte,
        [numeros](stats::TNumeros* t) {
          for (int k = 1; k <= kMaxNumero; ++k) QCOMPARE(t->CaseNumero(k)->isVisible(), k <= numeros);
          if (numeros % 10 != 0) return;
          // In number order, a last full ten takes the first column's empty corner.
          if (numeros <= kMaxNumero) QCOMPARE(t->CaseNumero(numeros)->pos(), QPoint(4, 4));
          QCOMPARE(t->CaseNumero(1)->pos(), QPoint(4, 26));
        },
        [](stats::TNumeros* t) { t->boutonFermer()->click(); });
    main().action(Commande::FrequencesNumeros)->trigger();
    QVERIFY(ouverte);

    // The next start shows the game chosen, with its grid.
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(QString::fromStdString(Lit(Fichier("RyxLoto.formule"))), retenue);
    Demarre();
    QCOMPARE(loto().formule, f);
    QCOMPARE(main().windowTitle(), legende);
    QVERIFY(main().action(CommandeFormule(f))->isChecked());
    for (int n = 1; n <= kNumeroMaxJeux; ++n) QCOMPARE(fenetres().loto->etiquette(n)->isVisible(), n <= numeros);
    QCOMPARE(main().action(Commande::NouveauJeu)->isEnabled(), grilles);

    // Back to the 6/49 Loto: its grid of 49 as it always was, its commands usable again.
    main().action(Commande::Formule649)->trigger();
    TLoto& retour = *fenetres().loto;
    for (int n = 1; n <= kNumeroMaxJeux; ++n) QCOMPARE(retour.etiquette(n)->isVisible(), n <= 49);
    QCOMPARE(retour.etiquette(40)->pos(), QPoint(92, 4));
    QCOMPARE(retour.etiquette(49)->pos(), QPoint(92, 202));
    QCOMPARE(retour.etiquette(1)->parentWidget()->width(), 118);
    QVERIFY(main().action(Commande::NouveauJeu)->isEnabled());
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto"));
  }
};

QTEST_MAIN(TestFormules)
#include "TestFormules.moc"

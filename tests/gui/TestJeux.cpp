// The games as a player drives them: the selection window, the game editor, the game files,
// the builders' dialogs, the winning grids and the save question at exit.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <numeric>

#include "app/EtiquetteNumero.hpp"
#include "app/Fenetres.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "commun/LitFichier.hpp"
#include "core/Contraste.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Generer.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TGagnants.hpp"
#include "games/TJeux.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/ChampDate.hpp"

using namespace ryx;
using namespace ryx::app;
using Reponse = ui::MessageService::Reponse;

namespace {

QString Ligne(QTableView* v, int r) {
  QStringList cellules;
  for (int c = 0; c < v->model()->columnCount(); ++c) cellules << v->model()->index(r, c).data().toString();
  return cellules.join(QLatin1Char(' '));
}

using test::Tape;
using test::TapeNouveauJeu;

void Tape(QSpinBox* s, int valeur) {
  s->selectAll();
  QTest::keyClicks(s, QString::number(valeur));
}

using test::Lit;

/// The editor that a builder opens at its end: closed at once.
void FermeEditeur() {
  test::QuandModal([](QWidget* w) {
    auto* t = qobject_cast<games::TJeux*>(w);
    QVERIFY(t);
    t->boutonFermer()->click();
  });
}

/// The new game's editor: one grid typed in, then closed.
void UneGrille() {
  test::QuandModal([](QWidget* w) {
    auto* t = qobject_cast<games::TJeux*>(w);
    QVERIFY(t);
    t->boutonAjouter()->click();
    Tape(t, {5, 3, 9, 1, 7, 2});
    QTest::keyClick(t->champ(0), Qt::Key_Return);
    t->boutonFermer()->click();
  });
}

/// Answers the winners list once the draws list has given way to it.
void QuandGagnants(std::function<void(games::TGagnants*)> action) {
  test::QuandModal([action](QWidget* w) {
    auto* g = qobject_cast<games::TGagnants*>(w);
    if (g && g->grille()->model()->headerData(1, Qt::Horizontal).toString() == QStringLiteral("Bons num")) {
      action(g);
    } else {
      QTimer::singleShot(10, [action] { QuandGagnants(action); });
    }
  });
}

/// A double click on a cell of a list, as the mouse makes it: a press first, then the double click.
void DoubleClic(QTableView* v, const QModelIndex& i) {
  v->scrollTo(i);
  const QPoint p = v->visualRect(i).center();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
}

}  // namespace

class TestJeux : public ryx::test::GuiTestBase {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> dossier_;
  QString ancien_;

  TMainForm& main() { return *fenetres().mainForm; }
  TLoto& tloto() { return *fenetres().loto; }
  Loto& loto() { return tloto().loto(); }

  void Clique(int n) { QTest::mouseClick(tloto().etiquette(n), Qt::LeftButton); }

  void CinqTirages() {
    const std::array<std::array<int, 7>, 5> t{{{1, 5, 12, 23, 34, 45, 7},
                                               {2, 9, 17, 28, 36, 41, 11},
                                               {3, 12, 19, 25, 37, 48, 20},
                                               {6, 14, 22, 30, 39, 47, 33},
                                               {8, 12, 16, 27, 33, 44, 2}}};
    for (std::size_t i = 0; i < t.size(); ++i) {
      loto().tirages[i].date = 20240101 + static_cast<int>(i);
      for (std::size_t k = 0; k < 7; ++k) loto().tirages[i].n[k] = static_cast<std::uint8_t>(t[i][k]);
    }
  }

 private slots:
  void initTestCase() { ancien_ = QDir::currentPath(); }
  void init() {
    dossier_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dossier_->path());
    InstalleServices();
    CreeFenetres();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }
  void cleanup() {
    if (fenetres().mainForm) DetruitFenetres();
    QDir::setCurrent(ancien_);
  }

  void labelsSitInTheirColumnsAndClicksToggleTheSelection() {
    QCOMPARE(tloto().etiquette(1)->geometry(), QRect(4, 26, 20, 20));
    QCOMPARE(tloto().etiquette(10)->geometry(), QRect(26, 4, 20, 20));
    QCOMPARE(tloto().etiquette(49)->geometry(), QRect(92, 202, 20, 20));
    QCOMPARE(tloto().etiquette(30)->objectName(), QStringLiteral("numero30"));
    for (int n : {12, 5, 40, 5}) Clique(n);
    QCOMPARE(loto().sel.NbSel, 2);
    QCOMPARE(loto().sel.n[0], 12);
    QCOMPARE(loto().sel.n[1], 40);
    for (int n = 1; n <= 49; ++n) QCOMPARE(tloto().etiquette(n)->choisi(), n == 12 || n == 40);
    QCOMPARE(tloto().etiquette(12)->palette().color(QPalette::Window), QColor(Qt::blue));
    QCOMPARE(tloto().etiquette(5)->palette().color(QPalette::Window), QColor(Qt::white));
    // The keyboard too: the space bar on a label.
    tloto().etiquette(7)->setFocus();
    QTest::keyClick(tloto().etiquette(7), Qt::Key_Space);
    QVERIFY(loto().sel.Contient(7));
  }

  // A number typed outside 1..49 in a grid stays as typed and is refused with its reason, under
  // either Loto (under 5/49 the sixth field is the N° Chance, with its own bounds).
  void aGridNumberOutsideItsBoundsIsRefusedAsTyped_data() {
    QTest::addColumn<bool>("f549");
    QTest::addColumn<int>("champ");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("message");
    const QString numero = QStringLiteral("Le numéro va de 1 à 49.");
    QTest::newRow("6/49, 50") << false << 0 << 50 << numero;
    QTest::newRow("6/49, 0 in N6") << false << 5 << 0 << numero;
    QTest::newRow("5/49, 50") << true << 4 << 50 << numero;
    QTest::newRow("5/49, chance 11") << true << 5 << 11 << QStringLiteral("Le N° Chance va de 1 à 10.");
  }
  void aGridNumberOutsideItsBoundsIsRefusedAsTyped() {
    QFETCH(bool, f549);
    QFETCH(int, champ);
    QFETCH(int, valeur);
    QFETCH(QString, message);
    if (f549) main().action(app::Commande::Formule549)->trigger();
    bool vu = false;
    test::QuandModal([&](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      QVERIFY(t);
      vu = true;
      t->boutonAjouter()->click();
      std::array<int, 6> n = {5, 3, 9, 1, 7, 2};
      n[static_cast<std::size_t>(champ)] = valeur;
      Tape(t, n);
      QCOMPARE(t->champ(champ)->text(), QString::number(valeur));
      QTest::keyClick(t->champ(champ), Qt::Key_Return);
      QCOMPARE(services_->messages->textes, QStringList{message});
      QCOMPARE(t->editeur().NombreGrilles(), 0);
      Tape(t, {5, 3, 9, 1, 7, 2});
      QTest::keyClick(t->champ(champ), Qt::Key_Return);
      QCOMPARE(t->editeur().NombreGrilles(), 1);
      t->boutonFermer()->click();
    });
    main().action(app::Commande::NouveauJeu)->trigger();
    QVERIFY(vu);
    QCOMPARE(games::NombreGrilles(loto().Jeu), 1);
  }

  // The keyboard alone: the flash dialog takes the number of grids typed at once, each time it
  // opens, and Alt+F closes the winning grids.
  void theFlashTakesTheDigitsTypedAndAltFClosesTheWinningGrids() {
    for (int grilles : {23, 7}) {
      if (grilles == 7) services_->messages->reponsesOui << Reponse::Non;  // the game built before goes
      test::QuandModal([grilles](QWidget* w) {
        auto* d = qobject_cast<games::TFlash*>(w);
        QVERIFY(d);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->champGrilles()));
        QTest::keyClicks(QApplication::focusWidget(), QString::number(grilles));
        FermeEditeur();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      });
      main().action(app::Commande::SystemeFlash)->trigger();
      QCOMPARE(games::NombreGrilles(loto().Jeu), grilles);
    }

    CinqTirages();
    bool ferme = false;
    test::QuandModal([&ferme](QWidget* w) {
      auto* g = qobject_cast<games::TGagnants*>(w);
      QVERIFY(g);
      g->boutonFermer()->click();
      ferme = !g->isVisible();
    });
    main().action(app::Commande::GrillesGagnantes)->trigger();
    QVERIFY(ferme);
  }

  void selectCommandComputesShowsAndEnablesTheBuilders() {
    CinqTirages();
    QVERIFY(!main().action(app::Commande::GenererGrilles)->isEnabled());
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    QCOMPARE(loto().sel.NbSel, 25);
    QCOMPARE(loto().sel.n[0], 41);
    QVERIFY(tloto().etiquette(41)->choisi());
    QVERIFY(!tloto().etiquette(22)->choisi());
    QVERIFY(main().action(app::Commande::GenererGrilles)->isEnabled() &&
            main().action(app::Commande::Brassage)->isEnabled());
    QCOMPARE(main().statut(), QString());
    Clique(7);  // before 41, the first listed number greater than 7
    QCOMPARE(loto().sel.n[0], 7);
    QCOMPARE(loto().sel.n[1], 41);
  }

  void newGameEditorAddsWithEnterThenSaveAsNamesTheFile() {
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QStringLiteral("Jeux"));
      QCOMPARE(t->editeur().NombreGrilles(), 0);
      t->boutonAjouter()->click();  // "Ajouter"
      Tape(t, {5, 3, 9, 1, 7, 2});
      QTest::keyClick(t->champ(3), Qt::Key_Return);  // Enter in a number field validates
      QCOMPARE(Ligne(t->grille(), 0), QStringLiteral("1 1 2 3 5 7 9"));
      t->boutonAjouter()->click();
      Tape(t, {5, 5, 9, 1, 7, 2});
      t->boutonValider()->click();
      t->boutonFermer()->click();
    });
    main().action(app::Commande::NouveauJeu)->trigger();
    QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Il y a deux nombres identiques.")});
    QVERIFY(loto().JeuModifie);
    QCOMPARE(games::NombreGrilles(loto().Jeu), 1);
    QCOMPARE(loto().Jeu[0].date, 20261212);  // "Ajouter" put today in the date field
    QVERIFY(main().bouton(app::Commande::ImprimerJeu)->isEnabled() &&
            main().bouton(app::Commande::GrillesGagnantes)->isEnabled() &&
            main().action(app::Commande::EnregistrerJeu)->isEnabled());

    // "Enregistrer sous..." cancelled: one dialog, nothing written, the game still to save.
    main().action(app::Commande::EnregistrerJeuSous)->trigger();
    QCOMPARE(services_->fichiers->dialoguesEnregistrer, 1);
    QVERIFY(loto().JeuModifie && loto().NomJeu.empty());

    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("premier"));
    main().bouton(app::Commande::EnregistrerJeu)->click();
    QCOMPARE(QFileInfo(dossier_->filePath(QStringLiteral("premier.jeu"))).size(), 12);
    QVERIFY(!loto().JeuModifie);
    QCOMPARE(tloto().windowTitle(), QStringLiteral("premier.jeu"));
    QCOMPARE(main().windowTitle(), QStringLiteral("Ryx Loto - [premier.jeu]"));
    QVERIFY(main().close());  // nothing left to save: no question
    QCOMPARE(services_->messages->textes.size(), 1);
  }

  // In a folder whose name has a dot (the data folder "~/.local/share/RyxLoto"), a name typed
  // without an extension still gets the game's, and the draws export its own: the Open dialog,
  // filtered on the game's extension, lists the game saved.
  void aNameTypedWithoutExtensionGetsItInADottedFolder() {
    QVERIFY(QDir(dossier_->path()).mkpath(QStringLiteral(".local/share/RyxLoto")));
    const QString dossier = dossier_->filePath(QStringLiteral(".local/share/RyxLoto"));
    TapeNouveauJeu(main(), {{1, 2, 3, 4, 5, 6}});
    services_->fichiers->enregistrements << dossier + QStringLiteral("/generees");
    main().action(app::Commande::EnregistrerJeuSous)->trigger();
    QCOMPARE(QDir(dossier).entryList(QStringList{QStringLiteral("*.jeu")}),
             QStringList{QStringLiteral("generees.jeu")});
    QVERIFY(!QFile::exists(dossier + QStringLiteral("/generees")));
    services_->fichiers->enregistrements << dossier + QStringLiteral("/tirages");
    main().action(app::Commande::ExporterTirages)->trigger();
    QVERIFY(QFile::exists(dossier + QStringLiteral("/tirages.csv")));
  }

  // The game editor counts its grids, highlights the grid just validated (Enter again puts that
  // grid right, never another one) and asks before a grid is deleted, keeping it unless agreed.
  void theGameEditorCountsHighlightsAndAsksBeforeDeleting() {
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      QVERIFY(t);
      QCOMPARE(t->compte()->text(), QStringLiteral("Aucune grille"));
      for (const std::array<int, 6>& g : {std::array{1, 2, 3, 4, 5, 6}, std::array{7, 8, 9, 10, 11, 12}}) {
        t->boutonAjouter()->click();
        Tape(t, g);
        QTest::keyClick(t->champ(5), Qt::Key_Return);
      }
      QCOMPARE(t->compte()->text(), QStringLiteral("2 grilles"));
      QCOMPARE(t->grille()->currentIndex().row(), 1);
      Tape(t->champ(5), 13);  // a typing error put right
      QTest::keyClick(t->champ(5), Qt::Key_Return);
      QCOMPARE(Ligne(t->grille(), 0), QStringLiteral("1 1 2 3 4 5 6"));
      QCOMPARE(Ligne(t->grille(), 1), QStringLiteral("2 7 8 9 10 11 13"));

      services_->messages->reponsesOk << false << true;
      t->boutonSupprimer()->click();
      QCOMPARE(services_->messages->textes.value(0), QStringLiteral("Supprimer la grille 2 (7 8 9 10 11 13) ?"));
      QCOMPARE(t->editeur().NombreGrilles(), 2);
      t->boutonSupprimer()->click();
      QCOMPARE(t->compte()->text(), QStringLiteral("1 grille"));
      QCOMPARE(t->editeur().selection(), 1);  // the fields follow the grid now last
      QCOMPARE(t->champ(5)->value(), 6);
      t->boutonFermer()->click();
    });
    main().action(app::Commande::NouveauJeu)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 1);
  }

  void cancelInTheSaveQuestionAtExitKeepsTheProgramOpen() {
    UneGrille();
    main().action(app::Commande::NouveauJeu)->trigger();
    QVERIFY(loto().JeuModifie);
    services_->messages->reponsesOui << Reponse::Annuler;
    QVERIFY(!main().close());
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("Enregistrer le jeu ?"));
    QVERIFY(main().isVisible());
    QVERIFY(!QFile::exists(dossier_->filePath(QStringLiteral("RyxLoto.ini"))));  // nothing saved
    QVERIFY(loto().JeuModifie);
    // "Oui" with the save dialog cancelled saves nothing: the program stays open too.
    services_->messages->reponsesOui << Reponse::Oui;
    QVERIFY(!main().close());
    services_->messages->reponsesOui << Reponse::Non;
    QVERIFY(main().close());
    DetruitFenetres();
  }

  void aSaveThatFailsSaysSoAndKeepsTheGameChanged() {
    UneGrille();
    main().action(app::Commande::NouveauJeu)->trigger();
    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("absent/jeu"));
    main().action(app::Commande::EnregistrerJeu)->trigger();
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].startsWith(QStringLiteral("Le jeu n'a pas pu être enregistré dans ")));
    QVERIFY(loto().JeuModifie);
    // Closing asks again; "Oui" tries the save, which fails again: the program stays open.
    services_->messages->reponsesOui << Reponse::Oui;
    QVERIFY(!main().close());
    services_->messages->reponsesOui << Reponse::Non;
    QVERIFY(main().close());
    DetruitFenetres();
  }

  // A game nobody filled is neither printed nor saved (its commands are greyed), and nobody is
  // asked about it; a game looked at in the editor and left as it was has nothing new to save.
  void anEmptyGameIsNeitherPrintedNorSavedNorAskedAbout() {
    FermeEditeur();
    main().action(app::Commande::NouveauJeu)->trigger();
    QVERIFY(!loto().JeuModifie);
    main().bouton(app::Commande::ImprimerJeu)->click();
    QVERIFY(services_->imprimante->documents.isEmpty());
    main().bouton(app::Commande::EnregistrerJeu)->click();
    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("vide"));
    main().action(app::Commande::EnregistrerJeuSous)->trigger();
    QVERIFY(services_->messages->textes.isEmpty());
    services_->fichiers->enregistrements.clear();
    QCOMPARE(services_->fichiers->dialoguesEnregistrer, 0);
    QVERIFY(!QFileInfo::exists(dossier_->filePath(QStringLiteral("vide.jeu"))));

    services_->fichiers->enregistrements.clear();
    UneGrille();
    main().action(app::Commande::NouveauJeu)->trigger();
    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("une"));
    main().action(app::Commande::EnregistrerJeu)->trigger();
    QVERIFY(!loto().JeuModifie);
    FermeEditeur();
    main().action(app::Commande::ConsulterJeu)->trigger();
    QVERIFY(!loto().JeuModifie);  // looked at, not changed
    const int questions = static_cast<int>(services_->messages->textes.size());
    QVERIFY(main().close());
    QCOMPARE(static_cast<int>(services_->messages->textes.size()), questions);
    DetruitFenetres();
  }

  void openLoadsAGameAndRefusesAFileThatIsNone() {
    games::TableJeu jeu{};
    jeu[0].date = 19991225;
    jeu[0].n = {3, 8, 12, 25, 31, 40};
    jeu[1] = jeu[0];
    QVERIFY(EcritFichier(dossier_->filePath(QStringLiteral("a.jeu")).toStdString(),
                         games::OctetsJeu(jeu, Formule::Loto649)));
    QVERIFY(EcritFichier(dossier_->filePath(QStringLiteral("mauvais.jeu")).toStdString(), std::string(13, '\x01')));
    services_->fichiers->ouvertures << dossier_->filePath(QStringLiteral("a.jeu"));
    main().bouton(app::Commande::OuvrirJeu)->click();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 2);
    QCOMPARE(loto().DernierJeu, 1);
    QCOMPARE(tloto().windowTitle(), QStringLiteral("a.jeu"));
    QVERIFY(main().action(app::Commande::ConsulterJeu)->isEnabled() &&
            main().bouton(app::Commande::GrillesGagnantes)->isEnabled());
    // "Enregistrer sous" writes the loaded game under its new name at once.
    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("copie"));
    main().action(app::Commande::EnregistrerJeuSous)->trigger();
    QCOMPARE(Lit(dossier_->filePath(QStringLiteral("copie.jeu"))), Lit(dossier_->filePath(QStringLiteral("a.jeu"))));
    QVERIFY(!loto().JeuModifie);
    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("a.jeu"));
    main().action(app::Commande::EnregistrerJeuSous)->trigger();
    QCOMPARE(tloto().windowTitle(), QStringLiteral("a.jeu"));

    services_->fichiers->ouvertures << dossier_->filePath(QStringLiteral("mauvais.jeu"));
    main().action(app::Commande::OuvrirJeu)->trigger();
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].contains(QStringLiteral("mauvais.jeu")));
    QCOMPARE(games::NombreGrilles(loto().Jeu), 2);
    QCOMPARE(tloto().windowTitle(), QStringLiteral("a.jeu"));

    // The editor shows the game's date; a change then "Annuler" at the new game's question.
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      QCOMPARE(t->champDate()->date(), 19991225);
      t->navigation()->dernier()->click();
      QCOMPARE(t->editeur().selection(), 2);
      // The rows from the deleted grid down are redrawn: the deleted grid leaves the screen.
      QSignalSpy redessine(t->grille()->model(), &QAbstractItemModel::dataChanged);
      t->boutonSupprimer()->click();
      QVERIFY(!redessine.isEmpty());
      QCOMPARE(redessine.first().at(0).toModelIndex().row(), 1);
      t->boutonFermer()->click();
    });
    main().action(app::Commande::ConsulterJeu)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 1);
    services_->messages->reponsesOui << Reponse::Annuler;
    main().action(app::Commande::NouveauJeu)->trigger();
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("Enregistrer le jeu « a.jeu » ?"));
    QCOMPARE(games::NombreGrilles(loto().Jeu), 1);  // untouched
    QVERIFY(loto().JeuModifie);
  }

  // The game's date typed with or without slashes reaches every grid; a date that is not one
  // keeps the editor open ("Fermer", the close box) until it is corrected.
  void theGameDateIsTypedWithOrWithoutSlashes() {
    const std::pair<QString, std::int32_t> formes[] = {{"04/10/2008", 20081004}, {"05102008", 20081005}};
    for (const auto& [frappe, date] : formes) {
      if (loto().JeuModifie) services_->messages->reponsesOui << Reponse::Non;  // the former game is not saved
      test::QuandModal([frappe](QWidget* w) {
        auto* t = qobject_cast<games::TJeux*>(w);
        QVERIFY(t);
        t->boutonAjouter()->click();
        Tape(t, {5, 3, 9, 1, 7, 2});
        QTest::keyClick(t->champ(0), Qt::Key_Return);
        t->boutonAjouter()->click();
        Tape(t, {6, 3, 9, 1, 7, 2});
        QTest::keyClick(t->champ(0), Qt::Key_Return);
        t->champDate()->setFocus();
        test::TapeDate(t->champDate(), frappe);
        t->boutonFermer()->click();
      });
      main().action(app::Commande::NouveauJeu)->trigger();
      QCOMPARE(games::NombreGrilles(loto().Jeu), 2);
      QCOMPARE(loto().Jeu[0].date, date);
      QCOMPARE(loto().Jeu[1].date, date);
    }
    QVERIFY(services_->messages->textes.filter(ui::kRefusDate).isEmpty());

    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      t->champDate()->setFocus();
      test::TapeDate(t->champDate(), "31/02/2008");
      t->boutonFermer()->click();
      t->close();
      QCoreApplication::processEvents();
      QVERIFY(t->isVisible());
      QCOMPARE(services_->messages->textes.filter(QStringLiteral("Date : le 31/02/2008 n'existe pas")).size(), 1);
      QCOMPARE(t->champDate()->texte(), QStringLiteral("31/02/2008"));
      QTest::keyClick(t->champDate(), Qt::Key_Escape);  // back to the game's date
      QCOMPARE(t->champDate()->texte(), QStringLiteral("05/10/2008"));
      t->boutonFermer()->click();
    });
    main().action(app::Commande::ConsulterJeu)->trigger();
    QCOMPARE(loto().Jeu[0].date, 20081005);

    // A grid added by hand keeps the game's date: the game is not re-dated to today.
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      t->boutonAjouter()->click();
      QCOMPARE(t->champDate()->date(), 20081005);
      Tape(t, {8, 3, 9, 1, 7, 2});
      QTest::keyClick(t->champ(0), Qt::Key_Return);
      t->boutonFermer()->click();
    });
    main().action(app::Commande::ConsulterJeu)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(loto().Jeu[static_cast<std::size_t>(i)].date, 20081005);
  }

  // Each builder's dialog takes the date typed with or without slashes, and "Ok" refuses a date
  // that is not one, the dialog staying open.
  void theBuildersTakeTheTypedDate_data() {
    QTest::addColumn<QString>("dialogue");
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<int>("date");
    for (const char* d : {"TGrilles", "TBrasse", "TFlash"}) {
      QTest::addRow("%s avec barres", d) << d << "04/10/2008" << 20081004;
      QTest::addRow("%s sans barres", d) << d << "04102008" << 20081004;
      QTest::addRow("%s jour d'un chiffre", d) << d << "4/1/2008" << 20080104;
    }
  }
  void theBuildersTakeTheTypedDate() {
    QFETCH(QString, dialogue);
    QFETCH(QString, frappe);
    QFETCH(int, date);
    CinqTirages();
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    QAction* commande = dialogue == "TGrilles"  ? main().action(app::Commande::GenererGrilles)
                        : dialogue == "TBrasse" ? main().action(app::Commande::Brassage)
                                                : main().action(app::Commande::SystemeFlash);
    test::QuandModal([this, frappe](QWidget* w) {
      auto* d = qobject_cast<games::DialogueJeu*>(w);
      QVERIFY(d);
      QCOMPARE(d->champDate()->date(), 20261212);
      d->champDate()->setFocus();
      test::TapeDate(d->champDate(), "31022008");
      QTest::keyClick(d->champDate(), Qt::Key_Return);  // "Ok", refused
      QCoreApplication::processEvents();
      QVERIFY(d->isVisible());
      QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Date du tirage : le 31/02/2008 n'existe pas")});
      QVERIFY(d->champDate()->hasFocus());
      test::TapeDate(d->champDate(), frappe);
      FermeEditeur();
      QTest::keyClick(d->champDate(), Qt::Key_Return);
    });
    commande->trigger();
    QVERIFY(games::NombreGrilles(loto().Jeu) > 0);
    for (int i = 0; i < games::NombreGrilles(loto().Jeu); ++i)
      QCOMPARE(loto().Jeu[static_cast<std::size_t>(i)].date, date);
  }

  void generateFromTheDialogWithAFavourite() {
    CinqTirages();
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    test::QuandModal([this](QWidget* w) {
      auto* d = qobject_cast<games::TGrilles*>(w);
      QVERIFY(d);
      QCOMPARE(d->windowTitle(), QStringLiteral("Générer grilles"));
      QCOMPARE(d->champFavori(1)->value(), 0);
      Tape(d->champGrilles(), 12);
      // A 50 typed is refused and named, the dialog open on the field, never cut to 5.
      Tape(d->champFavori(1), 50);
      QTest::keyClick(d->champFavori(1), Qt::Key_Return);
      QVERIFY(d->isVisible());
      QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Le numéro va de 1 à 49.")});
      QCOMPARE(d->focusWidget(), d->champFavori(1));
      services_->messages->textes.clear();
      Tape(d->champFavori(1), 17);
      FermeEditeur();
      QTest::keyClick(d->champFavori(1), Qt::Key_Return);  // Enter in a field is "Ok"
    });
    main().action(app::Commande::GenererGrilles)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 12);
    for (int i = 0; i < 12; ++i) {
      const auto& n = loto().Jeu[static_cast<std::size_t>(i)].n;
      QVERIFY(std::find(n.begin(), n.end(), 17) != n.end());
      QCOMPARE(loto().Jeu[static_cast<std::size_t>(i)].date, 20261212);
    }
    QVERIFY(loto().JeuModifie);
    QVERIFY(main().action(app::Commande::ConsulterJeu)->isEnabled() &&
            main().bouton(app::Commande::ImprimerJeu)->isEnabled());

    // Cancelled: nothing asked, nothing changed.
    test::QuandModal([](QWidget* w) { qobject_cast<games::TGrilles*>(w)->boutonAnnuler()->click(); });
    main().action(app::Commande::GenererGrilles)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 12);
    QVERIFY(services_->messages->textes.isEmpty());
  }

  // Three numbers are no selection: the builders that draw from it stay greyed, and the flash
  // told to use it refuses.
  void buildersRefuseTooFewNumbersBeforeTouchingTheGame() {
    for (int n : {1, 2, 3}) Clique(n);
    for (app::Commande c : {app::Commande::GenererGrilles, app::Commande::Brassage, app::Commande::BrassageReduit})
      QVERIFY(!main().action(c)->isEnabled());
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<games::TFlash*>(w);
      QVERIFY(d->caseSelection()->isEnabled());
      d->caseSelection()->setChecked(true);
      d->boutonOk()->click();
    });
    main().action(app::Commande::SystemeFlash)->trigger();
    QCOMPARE(services_->messages->textes,
             QStringList{QString::fromStdString(games::FlashSelectionCourte(ReglesDe(Formule::Loto649)))});
    QCOMPARE(games::NombreGrilles(loto().Jeu), 0);
    QVERIFY(!loto().JeuModifie);
  }

  void shuffleAndFlashBuildTheirGames() {
    for (int n : {1, 2, 3, 4, 5, 6, 7}) Clique(n);
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<games::TBrasse*>(w);
      QCOMPARE(d->windowTitle(), QStringLiteral("Brassage"));
      QTRY_COMPARE(QApplication::focusWidget(), d->champDate());  // its one field has the keyboard
      FermeEditeur();
      d->boutonOk()->click();
    });
    main().action(app::Commande::Brassage)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 35);

    services_->messages->reponsesOui << Reponse::Non;
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<games::TFlash*>(w);
      Tape(d->champGrilles(), 40);
      d->caseSelection()->setChecked(false);
      FermeEditeur();
      d->boutonOk()->click();
    });
    main().action(app::Commande::SystemeFlash)->trigger();
    QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Enregistrer le jeu ?")});
    QCOMPARE(games::NombreGrilles(loto().Jeu), 40);
    QVERIFY(main().bouton(app::Commande::ImprimerJeu)->isEnabled());
  }

  // Each builder proposes the next draw day of the Loto shown (today under 6/49, which has no
  // fixed days) and says what the game will cost, again as the player changes the date, the
  // number of grids or the use of the selection: 25 numbers shuffled are 2 300 grids.
  void theBuildersSayWhatTheGameWillCostOnTheNextDrawDay() {
    services_->temps->instant = QDateTime(QDate(2026, 12, 13), QTime(12, 0));  // a Sunday
    const auto coutLisible = [](games::DialogueJeu* d) {
      QLabel* l = d->etiquetteCout();
      QVERIFY(l->isVisible());
      QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
      QVERIFY(l->parentWidget()->rect().contains(l->geometry()));
    };
    for (int n = 1; n <= 25; ++n) Clique(n);
    bool vu = false;
    test::QuandModal([&](QWidget* w) {
      auto* d = qobject_cast<games::TBrasse*>(w);
      QVERIFY(d);
      vu = true;
      QCOMPARE(d->champDate()->date(), 20261213);
      QCOMPARE(d->etiquetteCout()->text(), QStringLiteral("Coût : 2\u00a0300 grilles."));
      coutLisible(d);
      d->boutonAnnuler()->click();
    });
    main().action(app::Commande::Brassage)->trigger();
    QVERIFY(vu);

    main().action(app::Commande::Formule549)->trigger();
    if (loto().sel.NbSel == 0)
      for (int n = 1; n <= 25; ++n) Clique(n);
    QCOMPARE(loto().sel.NbSel, 25);
    vu = false;
    test::QuandModal([&](QWidget* w) {
      auto* d = qobject_cast<games::TBrasse*>(w);
      QVERIFY(d);
      vu = true;
      QCOMPARE(d->champDate()->date(), 20261214);  // Monday
      QCOMPARE(d->etiquetteCout()->text(), QStringLiteral("Coût : 2\u00a0300 grilles, 5\u00a0060,00\u00a0€."));
      coutLisible(d);
      // A draw before 06/03/2017: 2 € a grid.
      d->champDate()->setFocus();
      test::TapeDate(d->champDate(), "04032017");
      QCOMPARE(d->etiquetteCout()->text(), QStringLiteral("Coût : 2\u00a0300 grilles, 4\u00a0600,00\u00a0€."));
      d->boutonAnnuler()->click();
    });
    main().action(app::Commande::Brassage)->trigger();
    QVERIFY(vu);

    vu = false;
    test::QuandModal([&](QWidget* w) {
      auto* d = qobject_cast<games::TGrilles*>(w);
      QVERIFY(d);
      vu = true;
      Tape(d->champGrilles(), 12);
      QCOMPARE(d->etiquetteCout()->text(), QStringLiteral("Coût : 12 grilles, 26,40\u00a0€."));
      coutLisible(d);
      d->boutonAnnuler()->click();
    });
    main().action(app::Commande::GenererGrilles)->trigger();
    QVERIFY(vu);

    // The flash builds its grids for the day proposed.
    test::QuandModal([coutLisible](QWidget* w) {
      auto* d = qobject_cast<games::TFlash*>(w);
      QVERIFY(d);
      QCOMPARE(d->champDate()->date(), 20261214);
      Tape(d->champGrilles(), 40);
      QCOMPARE(d->etiquetteCout()->text(), QStringLiteral("Coût : 40 grilles, 88,00\u00a0€."));
      QTest::mouseClick(d->caseSelection(), Qt::LeftButton, {}, QPoint(8, d->caseSelection()->height() / 2));
      QVERIFY(d->caseSelection()->isChecked());
      QCOMPARE(d->etiquetteCout()->text(), QStringLiteral("Coût : 40 grilles, 88,00\u00a0€."));
      coutLisible(d);
      FermeEditeur();
      d->boutonOk()->click();
    });
    main().action(app::Commande::SystemeFlash)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 40);
    QCOMPARE(loto().Jeu[39].date, 20261214);
  }

  void reducedShuffleSaysHowManyGridsAndAnyGameItsGuarantee() {
    for (int n = 1; n <= 12; ++n) Clique(n);
    QVERIFY(main().action(app::Commande::BrassageReduit)->isEnabled());
    QVERIFY(!main().action(app::Commande::VerifierGarantie)->isEnabled());
    test::QuandModal([](QWidget* w) {
      auto* d = qobject_cast<games::TBrasse*>(w);
      QVERIFY(d);
      QCOMPARE(d->windowTitle(), QStringLiteral("Brassage réduit à garantie 3"));
      QTRY_COMPARE(QApplication::focusWidget(), d->champDate());
      FermeEditeur();
      d->boutonOk()->click();
    });
    main().action(app::Commande::BrassageReduit)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 15);
    QVERIFY(loto().JeuModifie);
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(
        services_->messages->textes[0].startsWith(QStringLiteral("15 grilles au lieu de 220\nGarantie 3 complète")));

    // The check works on any game and any selection: a thirteenth number opens 66 holes.
    QVERIFY(main().action(app::Commande::VerifierGarantie)->isEnabled());
    Clique(13);
    main().action(app::Commande::VerifierGarantie)->trigger();
    QVERIFY(services_->messages->textes.last().contains(QStringLiteral("66 triplets")));
    QVERIFY(services_->messages->textes.last().contains(QStringLiteral("(66 trous)")));
  }

  void winningGridsFromADoubleClickedDraw() {
    CinqTirages();
    loto().Jeu[0].date = 20240106;
    loto().Jeu[0].n = {2, 9, 17, 28, 36, 40};  // five right against the second draw
    loto().Jeu[1].date = 20240106;
    loto().Jeu[1].n = {1, 2, 3, 4, 5, 6};
    main().MetAJourCommandes();  // the game was written in
    test::QuandModal([this](QWidget* w) {
      auto* g = qobject_cast<games::TGagnants*>(w);
      QVERIFY(g);
      QCOMPARE(main().statut(), QStringLiteral("Double cliquer sur le tirage sélectionné"));
      QCOMPARE(Ligne(g->grille(), 1), QStringLiteral("2 02/01/2024 2 9 17 28 36 41 11"));
      // A double click below the last draw chooses nothing.
      DoubleClic(g->grille(), g->grille()->model()->index(10, 1));
      QVERIFY(g->isVisible());
      QuandGagnants([](games::TGagnants* g2) {
        QCOMPARE(Ligne(g2->grille(), 0), QStringLiteral("1 5 2 9 17 28 36  "));
        QCOMPARE(Ligne(g2->grille(), 1), QStringLiteral("        "));
        // The draw's date under the list; no euros under 6/49, and the window keeps its size.
        QCOMPARE(g2->bilan()->text(), QStringLiteral("Tirage du 02/01/2024."));
        QVERIFY(g2->bilan()->isVisible());
        QCOMPARE(g2->grille()->model()->columnCount(), 9);
        QCOMPARE(g2->size(), QSize(451, 268));
        g2->boutonHistorique()->click();
        g2->boutonFermer()->click();
      });
      DoubleClic(g->grille(), g->grille()->model()->index(1, 1));
    });
    main().bouton(app::Commande::GrillesGagnantes)->click();
    QCOMPARE(main().statut(), QString());
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY(services_->messages->textes[0].contains(QStringLiteral("5 : 1 fois")));
  }

  void theKeyboardChoosesADrawWithEnter() {
    CinqTirages();
    loto().Jeu[0].date = 20240106;
    loto().Jeu[0].n = {8, 12, 16, 27, 33, 44};
    main().MetAJourCommandes();  // the game was written in
    test::QuandModal([](QWidget* w) {
      auto* g = qobject_cast<games::TGagnants*>(w);
      g->navigation()->dernier()->click();  // "Dernier": the fifth draw
      QCOMPARE(g->ligneCourante(), 5);
      QuandGagnants([](games::TGagnants* g2) {
        QCOMPARE(Ligne(g2->grille(), 0), QStringLiteral("1 6 8 12 16 27 33 44 "));
        QTest::keyClick(g2, Qt::Key_Escape);
      });
      QTest::keyClick(g->grille(), Qt::Key_Return);
    });
    main().action(app::Commande::GrillesGagnantes)->trigger();
  }

  // The winning grids from the keyboard alone: the list opens on the latest draw, in view, and
  // Enter shows its winners; no winner, or no grid at all, says so in words.
  void winningGridsOpenOnTheLatestDrawAndEnterShowsItsWinners() {
    struct Cas {
      const char* quoi;
      std::array<int, 6> grille;  // all zeros: an empty game
      bool gagnante;
    };
    const Cas cas[] = {{"a winner", {8, 12, 16, 27, 33, 1}, true},
                       {"no winner", {1, 2, 3, 4, 5, 6}, false},
                       {"an empty game", {0, 0, 0, 0, 0, 0}, false}};
    for (const Cas& k : cas) {
      // Forty draws: the latest one is far below the first screen of the list.
      for (int i = 0; i < 40; ++i) {
        loto().tirages[static_cast<std::size_t>(i)].date = 20240101 + i;
        loto().tirages[static_cast<std::size_t>(i)].n = {1, 9, 17, 28, 36, 41, 11};
      }
      loto().tirages[39].n = {8, 12, 16, 27, 33, 44, 2};
      loto().Jeu[0].date = k.grille[0] ? 20240106 : 0;
      for (std::size_t c = 0; c < 6; ++c) loto().Jeu[0].n[c] = static_cast<std::uint8_t>(k.grille[c]);
      main().MetAJourCommandes();  // the game was written in
      // An empty game has no winning grids to look for: the command is greyed.
      if (!k.gagnante && k.grille[0] == 0) {
        QVERIFY(!main().action(app::Commande::GrillesGagnantes)->isEnabled());
        continue;
      }
      bool vu = false;
      test::QuandModal([&](QWidget* w) {
        auto* g = qobject_cast<games::TGagnants*>(w);
        QVERIFY2(g, k.quoi);
        QCOMPARE(g->ligneCourante(), 40);
        QVERIFY2(g->grille()->viewport()->rect().contains(g->grille()->visualRect(g->grille()->currentIndex())),
                 k.quoi);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g->grille()));
        QuandGagnants([&](games::TGagnants* g2) {
          vu = true;
          QCOMPARE(g2->messageAucune()->isVisible(), !k.gagnante);
          QCOMPARE(g2->messageAucune()->text(), QStringLiteral("Aucune grille gagnante"));
          if (k.gagnante) QCOMPARE(Ligne(g2->grille(), 0), QStringLiteral("1 5 8 12 16 27 33  "));
          QTest::keyClick(g2, Qt::Key_Escape);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // as a player would, on the row shown
      });
      main().action(app::Commande::GrillesGagnantes)->trigger();
      QVERIFY2(vu, k.quoi);
    }
  }

  // The question about a changed game is the same whether a new game or the program's close
  // would lose it: the file's name between « », or the bare question for a game never saved.
  void theSaveQuestionHasOneFormWhateverLosesTheGame() {
    UneGrille();
    main().action(app::Commande::NouveauJeu)->trigger();  // a new game, never saved
    services_->messages->reponsesOui << Reponse::Annuler << Reponse::Annuler;
    main().action(app::Commande::NouveauJeu)->trigger();
    QVERIFY(!main().close());
    QCOMPARE(services_->messages->textes,
             (QStringList{QStringLiteral("Enregistrer le jeu ?"), QStringLiteral("Enregistrer le jeu ?")}));

    services_->messages->textes.clear();
    services_->fichiers->enregistrements << dossier_->filePath("b.jeu");
    main().action(app::Commande::EnregistrerJeu)->trigger();
    loto().Jeu[1].date = 20240106;
    loto().Jeu[1].n = {4, 8, 15, 16, 23, 42};
    loto().JeuModifie = true;
    services_->messages->reponsesOui << Reponse::Annuler << Reponse::Annuler;
    main().action(app::Commande::NouveauJeu)->trigger();
    QVERIFY(!main().close());
    const QString nomme = QStringLiteral("Enregistrer le jeu « b.jeu » ?");
    QCOMPARE(services_->messages->textes.filter(QStringLiteral("Enregistrer")), (QStringList{nomme, nomme}));
  }

  // The three builders' dialogs say "OK" as every other dialog does, and name their date field
  // "Date du tirage", reached with Alt+T.
  void theBuildersDialogsSayOKAndDateDuTirage() {
    CinqTirages();
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    for (app::Commande commande :
         {app::Commande::GenererGrilles, app::Commande::Brassage, app::Commande::SystemeFlash}) {
      bool vu = false;
      test::QuandModal([&vu](QWidget* w) {
        auto* d = qobject_cast<games::DialogueJeu*>(w);
        QVERIFY(d);
        vu = true;
        QCOMPARE(d->boutonOk()->text(), QStringLiteral("OK"));
        QStringList etiquettes;
        for (QLabel* l : d->findChildren<QLabel*>())
          if (l->buddy() == d->champDate()) etiquettes << l->text();
        QCOMPARE(etiquettes, QStringList{QStringLiteral("Date du &tirage")});
        d->boutonAnnuler()->click();
      });
      main().action(commande)->trigger();
      QVERIFY(vu);
    }
  }

  void printingAGameGoesToThePrinter() {
    loto().Jeu[0].date = 19991225;
    loto().Jeu[0].n = {3, 8, 12, 25, 31, 40};
    main().MetAJourCommandes();  // the game was written in
    main().bouton(app::Commande::ImprimerJeu)->click();
    QCOMPARE(services_->imprimante->documents, QStringList{QStringLiteral("Jeu")});
    QCOMPARE(services_->imprimante->pages.size(), 1);
    QVERIFY(services_->imprimante->pages[0].findText("Jeu du 25/12/1999"));
    QVERIFY(services_->imprimante->pages[0].findText("3,  8,  12,  25,  31,  40"));
  }

  // Six numbers clicked are a selection: the builders open at the sixth. "Sélectionner numéros"
  // then asks before it replaces them, and keeps them when the player says so.
  void clickedNumbersAreASelectionThatTheComputedOneAsksToReplace() {
    for (int n : {3, 14, 25, 36, 47}) Clique(n);
    QVERIFY(!main().action(app::Commande::GenererGrilles)->isEnabled());
    Clique(8);
    for (app::Commande c : {app::Commande::GenererGrilles, app::Commande::Brassage, app::Commande::BrassageReduit})
      QVERIFY(main().action(c)->isEnabled());

    CinqTirages();
    const QString question = QStringLiteral("Remplacer les numéros que vous avez choisis par la sélection calculée ?");
    services_->messages->reponsesOk << false;
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    QCOMPARE(services_->messages->textes, QStringList{question});
    QCOMPARE(loto().sel.NbSel, 6);
    QCOMPARE(loto().sel.n[0], 3);
    QVERIFY(tloto().etiquette(47)->choisi());

    main().action(app::Commande::SelectionnerNumeros)->trigger();  // OK this time
    QCOMPARE(loto().sel.NbSel, 25);
    QCOMPARE(loto().sel.n[0], 41);
    // A computed selection is the program's: computing it again asks nothing.
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    QCOMPARE(services_->messages->textes.size(), 2);
  }

  // The numbers read (each pair of colours has a contrast of 4.5 at least), the keyboard walks
  // the grid with the arrows and Tab, the space bar toggles, and the number with the focus is
  // framed in its text's colour.
  void theGridReadsAndTheKeyboardWalksItWithAVisibleFrame() {
    const auto couleur = [](const QColor& c) {
      return Couleur{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                     static_cast<std::uint8_t>(c.blue())};
    };
    const auto contraste = [couleur](const QWidget* w) {
      return RapportContraste(couleur(w->palette().color(QPalette::WindowText)),
                              couleur(w->palette().color(QPalette::Window)));
    };
    Clique(12);
    QVERIFY(contraste(tloto().etiquette(12)) >= kContrasteLisible);
    QVERIFY(contraste(tloto().etiquette(13)) >= kContrasteLisible);

    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(12));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(13));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(23));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(loto().sel.Contient(23));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // nothing left of the first column
    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // 1 is the top of its column
    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tloto().etiquette(2));

    // The frame: the second pixel in from the edge wears the text's colour only under the focus.
    const auto bord = [](EtiquetteNumero* e) { return e->grab().toImage().pixelColor(1, 10); };
    QCOMPARE(bord(tloto().etiquette(2)), tloto().etiquette(2)->palette().color(QPalette::WindowText));
    QCOMPARE(bord(tloto().etiquette(1)), tloto().etiquette(1)->palette().color(QPalette::Window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // 12, chosen: white on blue
    QCOMPARE(bord(tloto().etiquette(12)), QColor(Qt::white));
    QCOMPARE(bord(tloto().etiquette(2)), QColor(Qt::white));
  }

  // How many numbers are chosen shows beside the grid at each click and after the computed
  // selection; how many grids the game holds shows in the status bar after each builder.
  void theCountsOfNumbersAndGridsFollowEachCommand() {
    QLabel* compte = tloto().compteSelection();
    QCOMPARE(compte->text(), QStringLiteral("Aucun numéro sélectionné"));
    Clique(5);
    QCOMPARE(compte->text(), QStringLiteral("1 numéro sélectionné"));
    Clique(5);
    QCOMPARE(compte->text(), QStringLiteral("Aucun numéro sélectionné"));
    for (int n = 15; n <= 39; ++n) Clique(n);
    QCOMPARE(compte->text(), QStringLiteral("25 numéros sélectionnés"));
    QLabel* grilles = main().panneauJeu();
    QCOMPARE(grilles->text(), QStringLiteral("Aucune grille"));

    const auto brasse = [this](app::Commande c) {
      test::QuandModal([](QWidget* w) {
        FermeEditeur();
        qobject_cast<games::TBrasse*>(w)->boutonOk()->click();
      });
      main().action(c)->trigger();
    };
    brasse(app::Commande::Brassage);
    QCOMPARE(grilles->text(), QStringLiteral("2\u00A0300 grilles"));
    services_->messages->reponsesOui << Reponse::Non;
    brasse(app::Commande::BrassageReduit);
    const int reduit = games::NombreGrilles(loto().Jeu);
    QVERIFY(reduit > 0 && reduit < 2300);
    QCOMPARE(grilles->text(), QStringLiteral("%1 grilles").arg(reduit));

    // Generation and flash: so many grids, the save question of the game before answered "Non".
    const auto combien = [this](app::Commande c, auto* genre, int nombre) {
      using Dialogue = std::remove_pointer_t<decltype(genre)>;
      services_->messages->reponsesOui << Reponse::Non;
      test::QuandModal([nombre](QWidget* w) {
        auto* d = qobject_cast<Dialogue*>(w);
        Tape(d->champGrilles(), nombre);
        FermeEditeur();
        d->boutonOk()->click();
      });
      main().action(c)->trigger();
    };
    combien(app::Commande::GenererGrilles, static_cast<games::TGrilles*>(nullptr), 12);
    QCOMPARE(grilles->text(), QStringLiteral("12 grilles"));
    combien(app::Commande::SystemeFlash, static_cast<games::TFlash*>(nullptr), 1);
    QCOMPARE(grilles->text(), QStringLiteral("1 grille"));

    Clique(15);
    QCOMPARE(compte->text(), QStringLiteral("24 numéros sélectionnés"));
    CinqTirages();
    main().action(app::Commande::SelectionnerNumeros)->trigger();
    QCOMPARE(compte->text(), QStringLiteral("25 numéros sélectionnés"));
    QVERIFY(main().statusBar()->isAncestorOf(grilles));
  }

  // ---- Today's Loto: five numbers and a N° Chance ----

  // Each builder's dialog has the N° Chance under 5/49 (hidden under 6/49, where the dialog
  // keeps its size); the game built has five numbers and the chance typed, or the ten spread
  // over its grids evenly for "1 à 10"; the field keeps its value for the next showing.
  void everyBuilderMakesFiveNumbersAndTheChanceChosen_data() {
    QTest::addColumn<int>("commande");
    QTest::addColumn<int>("chance");
    QTest::addColumn<int>("hauteur649");
    QTest::newRow("generation, fixed chance") << int(app::Commande::GenererGrilles) << 7 << 220;
    QTest::newRow("shuffle, spread") << int(app::Commande::Brassage) << 0 << 125;
    QTest::newRow("reduced shuffle, fixed chance") << int(app::Commande::BrassageReduit) << 10 << 125;
    QTest::newRow("flash, spread") << int(app::Commande::SystemeFlash) << 0 << 172;
  }
  void everyBuilderMakesFiveNumbersAndTheChanceChosen() {
    QFETCH(int, commande);
    QFETCH(int, chance);
    QFETCH(int, hauteur649);
    const auto c = static_cast<app::Commande>(commande);
    main().action(app::Commande::Formule549)->trigger();
    // Five numbers clicked are a selection under 5/49.
    std::vector<int> selection(14);
    std::iota(selection.begin(), selection.end(), 20);  // 20 to 33: grids that pass the balance tests
    for (std::size_t i = 0; i < selection.size(); ++i) {
      if (c != app::Commande::SystemeFlash) QCOMPARE(main().action(c)->isEnabled(), i >= 5);  // flash: on the 49 too
      Clique(selection[i]);
    }
    bool vu = false;
    test::QuandModal([&vu, hauteur649, chance](QWidget* w) {
      auto* d = qobject_cast<games::DialogueJeu*>(w);
      QVERIFY(d);
      QCOMPARE(d->height(), hauteur649 + 28);
      QVERIFY(d->champChance()->isVisible());
      QCOMPARE(d->champChance()->text(), QStringLiteral("1 à 10"));  // spread, until the player chooses
      if (auto* g = qobject_cast<games::TGrilles*>(d)) Tape(g->champGrilles(), 25);
      if (auto* f = qobject_cast<games::TFlash*>(d)) Tape(f->champGrilles(), 23);
      Tape(d->champChance(), chance);
      test::QuandModal([&vu](QWidget* e) {
        auto* t = qobject_cast<games::TJeux*>(e);
        QVERIFY(t);
        vu = true;
        QCOMPARE(t->windowTitle(), QStringLiteral("Jeux du Loto 5/49"));
        QCOMPARE(t->grille()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Chance"));
        t->boutonFermer()->click();
      });
      QTest::keyClick(d->champChance(), Qt::Key_Return);
    });
    main().action(c)->trigger();
    QVERIFY(vu);
    const int grilles = games::NombreGrilles(loto().Jeu);
    QVERIFY(grilles > 0);
    QVERIFY(loto().JeuModifie);
    std::array<int, 11> parChance{};
    for (int i = 0; i < grilles; ++i) {
      const games::TGrilleJeu& g = loto().Jeu[static_cast<std::size_t>(i)];
      QCOMPARE(g.date, 20261212);
      QVERIFY(g.chance >= 1 && g.chance <= 10);
      ++parChance[g.chance];
      QCOMPARE(g.n[5], 0);
      for (std::size_t k = 0; k < 5; ++k) {
        QVERIFY(k == 0 || g.n[k - 1] < g.n[k]);
        if (c != app::Commande::SystemeFlash)
          QVERIFY(std::find(selection.begin(), selection.end(), g.n[k]) != selection.end());
      }
    }
    if (chance != 0) {
      QCOMPARE(parChance[static_cast<std::size_t>(chance)], grilles);
    } else {
      const auto [moins, plus] = std::minmax_element(parChance.begin() + 1, parChance.end());
      QVERIFY(*plus - *moins <= 1);
      QVERIFY(*plus >= 1);
    }

    // The chance typed is there again at the next showing.
    test::QuandModal([chance](QWidget* w) {
      auto* d = qobject_cast<games::DialogueJeu*>(w);
      QCOMPARE(d->champChance()->value(), chance);
      d->boutonAnnuler()->click();
    });
    main().action(c)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), grilles);

    // Under 6/49 the dialog is as it always was.
    services_->messages->reponsesOui << Reponse::Non;
    main().action(app::Commande::Formule649)->trigger();
    for (int n : selection) Clique(n);
    test::QuandModal([hauteur649](QWidget* w) {
      auto* d = qobject_cast<games::DialogueJeu*>(w);
      QVERIFY(d);
      QCOMPARE(d->height(), hauteur649);
      QVERIFY(!d->champChance()->isVisible());
      d->boutonAnnuler()->click();
    });
    main().action(c)->trigger();
  }

  // The 5/49 game editor: five numbers and "Chance"; a chance of 11, or two equal numbers among
  // the five, are refused with their reason; the game saves as a .loto file and comes back; a
  // 6/49 game is refused with the reason and the current game kept, and the other way round.
  void aGameOfTodaysLotoIsTypedSavedAndOpenedAgain() {
    main().action(app::Commande::Formule549)->trigger();
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QStringLiteral("Jeux du Loto 5/49"));
      QCOMPARE(t->etiquette(5)->text(), QStringLiteral("Chance"));
      QVERIFY(t->etiquette(5)->geometry().right() < t->champ(5)->x());
      t->boutonAjouter()->click();
      Tape(t, {31, 8, 25, 3, 12, 11});
      QTest::keyClick(t->champ(5), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(0), QStringLiteral("Le N° Chance va de 1 à 10."));
      Tape(t, {31, 8, 25, 8, 12, 7});
      QTest::keyClick(t->champ(5), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(1), QStringLiteral("Il y a deux nombres identiques."));
      QCOMPARE(t->editeur().NombreGrilles(), 0);
      Tape(t->champ(3), 3);
      QTest::keyClick(t->champ(5), Qt::Key_Return);
      QCOMPARE(Ligne(t->grille(), 0), QStringLiteral("1 3 8 12 25 31 7"));
      t->boutonAjouter()->click();
      Tape(t, {49, 1, 2, 44, 6, 10});
      QTest::keyClick(t->champ(0), Qt::Key_Return);
      QCOMPARE(Ligne(t->grille(), 1), QStringLiteral("2 1 2 6 44 49 10"));
      services_->messages->reponsesOk << false;
      t->boutonSupprimer()->click();
      QCOMPARE(services_->messages->textes.value(2), QStringLiteral("Supprimer la grille 2 (1 2 6 44 49 + 10) ?"));
      t->boutonFermer()->click();
    });
    main().action(app::Commande::NouveauJeu)->trigger();
    QCOMPARE(services_->messages->textes.size(), 3);
    QCOMPARE(games::NombreGrilles(loto().Jeu), 2);
    QCOMPARE(loto().Jeu[0].n, (std::array<std::uint8_t, 6>{3, 8, 12, 25, 31, 0}));
    QCOMPARE(loto().Jeu[0].chance, 7);

    services_->fichiers->enregistrements << dossier_->filePath(QStringLiteral("samedi"));
    main().action(app::Commande::EnregistrerJeuSous)->trigger();
    QCOMPARE(services_->fichiers->filtres.value(0), QStringList{QStringLiteral("Fichiers jeu du Loto 5/49 (*.loto)")});
    const QString fichier = dossier_->filePath(QStringLiteral("samedi.loto"));
    QCOMPARE(Lit(fichier), games::OctetsJeu(loto().Jeu, Formule::Loto549));
    QVERIFY(Lit(fichier).starts_with("RyxLoto 5/49"));
    QCOMPARE(tloto().windowTitle(), QStringLiteral("samedi.loto"));
    const auto jeu = std::make_unique<games::TableJeu>(loto().Jeu);

    // A 6/49 game, refused: the game shown stays.
    games::TableJeu six{};
    six[0].date = 19991225;
    six[0].n = {3, 8, 12, 25, 31, 40};
    QVERIFY(EcritFichier(dossier_->filePath(QStringLiteral("ancien.jeu")).toStdString(),
                         games::OctetsJeu(six, Formule::Loto649)));
    services_->fichiers->ouvertures << dossier_->filePath(QStringLiteral("ancien.jeu"));
    main().action(app::Commande::OuvrirJeu)->trigger();
    QCOMPARE(services_->fichiers->filtres.value(1), QStringList{QStringLiteral("Fichiers jeu du Loto 5/49 (*.loto)")});
    QCOMPARE(services_->messages->textes.size(), 4);
    QCOMPARE(services_->messages->textes[3],
             QStringLiteral("Le fichier ancien.jeu est un jeu du Loto 6/49 : choisissez le Loto 6/49 pour l'ouvrir."));
    QCOMPARE(tloto().windowTitle(), QStringLiteral("samedi.loto"));
    QVERIFY(loto().Jeu == *jeu);

    // A new game, then the file opened again.
    FermeEditeur();
    main().action(app::Commande::NouveauJeu)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 0);
    services_->fichiers->ouvertures << fichier;
    main().bouton(app::Commande::OuvrirJeu)->click();
    QVERIFY(loto().Jeu == *jeu);
    QVERIFY(!loto().JeuModifie);

    // Under 6/49 the .loto file is refused the same way, and the dialogs propose *.jeu.
    main().action(app::Commande::Formule649)->trigger();
    services_->fichiers->ouvertures << fichier;
    main().action(app::Commande::OuvrirJeu)->trigger();
    QCOMPARE(services_->fichiers->filtres.last(), QStringList{QStringLiteral("Fichiers jeu (*.jeu)")});
    QCOMPARE(services_->messages->textes.last(),
             QStringLiteral("Le fichier samedi.loto est un jeu du Loto 5/49 : choisissez le Loto 5/49 pour l'ouvrir."));
    QCOMPARE(games::NombreGrilles(loto().Jeu), 0);
    // The editor is the 6/49's again.
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      QCOMPARE(t->windowTitle(), QStringLiteral("Jeux"));
      QCOMPARE(t->etiquette(5)->text(), QStringLiteral("N6"));
      QCOMPARE(t->etiquette(5)->x(), t->etiquette(3)->x());
      QCOMPARE(t->grille()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("N6"));
      QCOMPARE(t->grille()->columnWidth(6), 48);
      QCOMPARE(t->champ(5)->maximum(), 99);  // any two digits, refused past 49
      t->boutonFermer()->click();
    });
    main().action(app::Commande::NouveauJeu)->trigger();
  }

  // The help's search finds the games of today's Loto under the words a player would try, and
  // the topic gives the balance tests' bounds and the ranks of each era.
  void theHelpTellsHowTodaysLotoIsPlayed() {
    app::TAide& aide = *fenetres().aide;
    main().action(app::Commande::AideRechercher)->trigger();
    for (const QString& mot : {QStringLiteral("N° Chance"), QStringLiteral(".loto"), QStringLiteral("3+6")}) {
      aide.champRecherche()->selectAll();
      QTest::keyClicks(aide.champRecherche(), mot);
      QVERIFY2(!aide.resultats()->findItems(QStringLiteral("Les jeux du Loto 5/49"), Qt::MatchExactly).isEmpty(),
               qPrintable(mot));
    }
    const auto rubrique = std::find_if(aide.rubriques().begin(), aide.rubriques().end(),
                                       [](const app::TAide::Rubrique& r) { return r.ancre == "jeux-549"; });
    QVERIFY(rubrique != aide.rubriques().end());
    for (const char* texte : {"100 à 156", "1 à 3", "places 1 à 4", "06/10/2008 – 05/03/2017", "depuis le 06/03/2017",
                              "Fichiers jeu du Loto 5/49", "1 à 10"})
      QVERIFY2(rubrique->texte.contains(QString::fromUtf8(texte)), texte);
    aide.hide();
  }

  // A 5/49 game prints its five numbers and its chance after " + ", and beside its title its
  // Loto, its grids and what they cost; a 6/49 game its Loto and its grids (no price known).
  void aGameOfTodaysLotoPrintsItsChance() {
    main().action(app::Commande::Formule549)->trigger();
    TapeNouveauJeu(main(), {{40, 8, 12, 25, 31, 7}, {1, 2, 3, 4, 5, 10}});
    main().bouton(app::Commande::ImprimerJeu)->click();
    QCOMPARE(services_->imprimante->pages.size(), 1);
    QVERIFY(services_->imprimante->pages[0].findText("Jeu du 12/12/2026"));
    QVERIFY(services_->imprimante->pages[0].findText("8,  12,  25,  31,  40  + 7"));
    QVERIFY(services_->imprimante->pages[0].findText("Loto 5/49 : 2 grilles, 4,40\u00a0€"));

    services_->messages->reponsesOui << ui::MessageService::Reponse::Non;  // the 5/49 game is not kept
    main().action(app::Commande::Formule649)->trigger();
    TapeNouveauJeu(main(), {{40, 8, 12, 25, 31, 7}});
    main().bouton(app::Commande::ImprimerJeu)->click();
    QCOMPARE(services_->imprimante->pages.size(), 2);
    QVERIFY(services_->imprimante->pages[1].findText("Loto 6/49 : 1 grille"));
  }

  // The stake of a 5/49 game becomes, in one action, an expense line of its draw's month in the
  // budget journal, written at once; nothing is written when the player says no, and a 6/49 game
  // has no known price.
  void theStakeOfAGameGoesIntoTheBudget() {
    main().action(app::Commande::Formule549)->trigger();
    TapeNouveauJeu(main(), {{40, 8, 12, 25, 31, 7}, {1, 2, 3, 4, 5, 10}});
    const QString budget = dossier_->filePath(QStringLiteral("RyxLoto.bgt"));
    services_->messages->reponsesOk << false;
    main().action(app::Commande::MiseAuBudget)->trigger();
    QCOMPARE(
        services_->messages->textes.last(),
        QStringLiteral("Ajouter au budget la dépense « Mise Loto du 12/12/2026 » de 4,40 € (2 grilles à 2,20 €) ?"));
    QVERIFY(!QFile::exists(budget));
    services_->messages->reponsesOk << true;
    main().action(app::Commande::MiseAuBudget)->trigger();
    QCOMPARE(services_->messages->textes.last(), QStringLiteral("La mise de 4,40 € est ajoutée au journal du budget."));
    const QString octets = QString::fromStdString(test::Lit(budget));
    QVERIFY2(octets.contains(QStringLiteral("202612000012/12/2026")), qPrintable(octets));
    QVERIFY2(octets.contains(QStringLiteral("Mise Loto du 12/12/2026")), qPrintable(octets));
    QVERIFY2(octets.contains(QStringLiteral("4,40")), qPrintable(octets));

    services_->messages->reponsesOui << ui::MessageService::Reponse::Non;  // the 5/49 game is not kept
    main().action(app::Commande::Formule649)->trigger();
    TapeNouveauJeu(main(), {{40, 8, 12, 25, 31, 7}});
    main().action(app::Commande::MiseAuBudget)->trigger();
    QVERIFY(services_->messages->textes.last().startsWith(QStringLiteral("Le prix d'une grille du Loto 6/49")));
  }

  // The winning grids against the operator's real 5/49 draws: the draws list ends on "Chance";
  // each winner shows its combination and the rank(s) it was paid at that draw's date (two
  // ranks before 06/03/2017); "Sur l'historique" counts the nine combinations.
  void winningGridsOfTodaysLotoShowTheCombinationAndTheRank() {
    main().action(app::Commande::Formule549)->trigger();
    for (const char* f : {"fdj-nouveau-loto-200810.csv", "fdj-loto-201911-2026-extrait.csv"}) {
      services_->fichiers->ouvertures << QStringLiteral(RYX_TEST_DATA "/%1").arg(QString::fromLatin1(f));
      main().action(app::Commande::ImporterTirages)->trigger();
    }
    QCOMPARE(NombreTirages(loto().tirages), 1192);
    // Against 03/08/2026 (5 25 37 41 42 + 10): 4+C, then the chance alone; against 06/10/2008
    // (19 24 27 33 41 + 9): 4+C.
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<games::TJeux*>(w);
      for (const std::array<int, 6>& g :
           {std::array{5, 25, 37, 41, 9, 10}, std::array{1, 2, 3, 4, 6, 10}, std::array{19, 24, 27, 33, 2, 9}}) {
        t->boutonAjouter()->click();
        Tape(t, g);
        QTest::keyClick(t->champ(5), Qt::Key_Return);
      }
      t->boutonFermer()->click();
    });
    main().action(app::Commande::NouveauJeu)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), 3);

    struct Cas {
      bool premier;  // the first draw rather than the latest
      QStringList lignes;
    };
    // Each winner's gain from the draw's prize table (03/08/2026: rank 3 1 997,00 €, rank 9
    // 2,20 €; 06/10/2008: rank 3 1 617,60 € and rank 6 2,00 €), and the game's under the list.
    const Cas cas[] = {
        {false,
         {QStringLiteral(" Bons num Rang 5 25 37 41 42 10"),
          QStringLiteral("1 4+C 3 5 25 37 41  10 1\u00a0997,00\u00a0€"), QStringLiteral("2 C 9      10 2,20\u00a0€"),
          QStringLiteral("Tirage du 03/08/2026 : le jeu a gagné 1\u00a0999,20\u00a0€.")}},
        {true,
         {QStringLiteral(" Bons num Rang 19 24 27 33 41 9"),
          QStringLiteral("3 4+C 3+6 19 24 27 33  9 1\u00a0619,60\u00a0€"),
          QStringLiteral("Tirage du 06/10/2008 : le jeu a gagné 1\u00a0619,60\u00a0€.")}}};
    for (const Cas& k : cas) {
      bool vu = false;
      test::QuandModal([&](QWidget* w) {
        auto* g = qobject_cast<games::TGagnants*>(w);
        QVERIFY(g);
        QCOMPARE(g->grille()->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Chance"));
        QVERIFY(g->grille()->isColumnHidden(8));
        QCOMPARE(g->grille()->columnWidth(7), 60);
        QCOMPARE(Ligne(g->grille(), 1191), QStringLiteral("1192 03/08/2026 37 5 41 42 25 10 "));
        if (k.premier) g->navigation()->premier()->click();
        QuandGagnants([&](games::TGagnants* g2) {
          vu = true;
          QVERIFY(!g2->grille()->isColumnHidden(8));
          QCOMPARE(Ligne(g2->grille(), 0), k.lignes.value(1));
          if (k.lignes.size() > 3) QCOMPARE(Ligne(g2->grille(), 1), k.lignes.value(2));
          QCOMPARE(g2->bilan()->text(), k.lignes.last());
          QCOMPARE(g2->grille()->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Gain"));
          // Nothing is cut: the ten columns fit the list, the total fits its line.
          int largeur = 0;
          for (int c = 0; c < 10; ++c) largeur += g2->grille()->columnWidth(c);
          QVERIFY(largeur <= g2->grille()->viewport()->width());
          QVERIFY(g2->grille()->columnWidth(9) >=
                  g2->grille()->fontMetrics().horizontalAdvance(QStringLiteral("2\u00a0000\u00a0000,00\u00a0€")));
          QVERIFY(g2->bilan()->sizeHint().width() <= g2->bilan()->width());
          QCOMPARE(g2->grille()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Rang"));
          QCOMPARE(g2->grille()->model()->headerData(8, Qt::Horizontal).toString(), k.lignes[0].split(' ').last());
          QVERIFY(g2->grille()->columnWidth(2) >=
                  g2->grille()->fontMetrics().horizontalAdvance(QStringLiteral("3+6")) + 6);
          if (!k.premier) g2->boutonHistorique()->click();
          g2->boutonFermer()->click();
        });
        QTest::keyClick(g->grille(), Qt::Key_Return);
      });
      main().bouton(app::Commande::GrillesGagnantes)->click();
      QVERIFY(vu);
    }
    const QString historique = services_->messages->textes.last();
    QVERIFY2(historique.startsWith(QStringLiteral("Le jeu sur les 1 192 tirages de l'historique")),
             qPrintable(historique));
    QVERIFY2(historique.contains(QStringLiteral("\n5+C : 0 fois\n")), qPrintable(historique));
    QVERIFY2(historique.contains(QStringLiteral("\n4+C : 2 fois\n")), qPrintable(historique));
    QCOMPARE(historique.count(QStringLiteral(" fois")), 9);
    // Then what the game would have cost and won: the core's own lines, word for word, and a
    // stake counted here from the draws' dates (three grids a draw, 2,20 € each from
    // 06/03/2017, 2 € before).
    const games::Historique h = games::SurHistorique(loto().Jeu, loto().tirages, Formule::Loto549, &loto().rapports);
    long long mises = 0;
    for (int i = 0; i < NombreTirages(loto().tirages); ++i)
      mises += 3 * (loto().tirages[static_cast<std::size_t>(i)].date < 20170306 ? 200 : 220);
    QCOMPARE(h.misesCentimes, mises);
    QVERIFY(h.gainsCentimes > 0);
    QStringList argent;
    for (const std::string& l : games::LignesArgent(h)) argent << QString::fromStdString(l);
    QVERIFY2(historique.endsWith(QStringLiteral("\n\n") + argent.join(QLatin1Char('\n'))), qPrintable(historique));
    QVERIFY2(historique.contains(
                 QStringLiteral("\nMises : %1\u00a0€\n")
                     .arg(QLocale(QLocale::French)
                              .toString(mises / 100.0, 'f', 2)
                              .replace(QLocale(QLocale::French).groupSeparator(), QStringLiteral("\u00a0")))),
             qPrintable(historique));
  }
};

QTEST_MAIN(TestJeux)
#include "TestJeux.moc"

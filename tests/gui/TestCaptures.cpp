// Every window renders at its size; with RYX_CAPTURES=DIR set, each is saved there as a PNG to
// be looked at.
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "app/TSplash.hpp"
#include "budget/TBudget.hpp"
#include "commun/LitFichier.hpp"
#include "core/Argent.hpp"
#include "core/draws/Importer.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/Construction.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/SurHistorique.hpp"
#include "draws/TDatestir.hpp"
#include "draws/TTirages.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TGagnants.hpp"
#include "games/TJeux.hpp"
#include "stats/TChance.hpp"
#include "stats/TDeviations.hpp"
#include "stats/TDizaines.hpp"
#include "stats/TEcarts.hpp"
#include "stats/TFinales.hpp"
#include "stats/TGroupes.hpp"
#include "stats/THasardOuPas.hpp"
#include "stats/TNumeros.hpp"
#include "stats/TPeriodes.hpp"
#include "stats/TPortrait.hpp"
#include "stats/TRetards.hpp"
#include "stats/TSeptaines.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "utilitaires/TBlocnotes.hpp"
#include "utilitaires/TCalendrier.hpp"
#include "utilitaires/TEurof.hpp"
#include "utilitaires/THorloge.hpp"
#include "utilitaires/TPocket.hpp"

using namespace ryx::app;

// Drives the application's windows through a GUI test: it fills each one with data (synthetic
// draws, imported CSV histories, scripted key presses and button clicks) and grabs it to an image
// through Capture. Capture checks the expected size when one is given, fails when the image is a
// single flat colour, and writes a PNG when RYX_CAPTURES names a directory. initTestCase creates
// the shared windows reached through fenetres() and shows the main form, and every slot then works
// on that shared state in declaration order. The 5/49 slots copy the history and settings they
// change and put them back at the end, so later slots find the 6/49 state that statistics
// imported.
class TestCaptures : public ryx::test::GuiTestBase {
  Q_OBJECT
  QTemporaryDir dossier_;

  // Shows a dialog the time of its capture.
  void Montre(QDialog* f, const QString& nom, QSize taille) {
    // The dialog is hidden again afterwards, so the next slot that uses the same window finds it
    // closed.
    f->show();
    Capture(f, nom, taille);
    f->hide();
  }

  // Today's Loto shown, on the operator's real 5/49 history (1 954 draws).
  void Historique549(ryx::Loto& loto) {
    // The draws are cleared before the four files are imported in turn into the same Loto;
    // statistics549 checks that the result totals 1954 draws. A failing QVERIFY here only returns
    // from this helper, but it still fails the calling slot.
    loto.tirages = {};
    loto.formule = ryx::Formule::Loto549;
    for (const char* f : {"fdj-nouveau-loto-200810.csv", "fdj-loto-201703-extrait.csv", "fdj-loto-201911.csv",
                          "fdj-loto-201911-2026-extrait.csv"}) {
      const auto octets = ryx::LitFichier(std::string(RYX_TEST_DATA) + "/" + f);
      QVERIFY(octets);
      QVERIFY(ryx::draws::ImporteOctets(loto, ryx::draws::TypeImport::Officiel, *octets).lu);
    }
  }

  // A default, invalid taille skips the size check; it is used for windows sized to the screen or
  // to their contents.
  void Capture(QWidget* w, const QString& nom, QSize taille = {}) {
    if (taille.isValid()) QCOMPARE(w->size(), taille);
    const QImage image = w->grab().toImage();
    QVERIFY(!image.isNull());
    // Something is drawn: not a single flat colour.
    bool varie = false;
    // Every third pixel in both directions is compared with the top-left pixel, and the scan stops
    // at the first difference, so a flat image fails with nom as its message.
    for (int y = 0; y < image.height() && !varie; y += 3)
      for (int x = 0; x < image.width() && !varie; x += 3) varie = image.pixel(x, y) != image.pixel(0, 0);
    QVERIFY2(varie, qPrintable(nom));
    const QString sortie = qEnvironmentVariable("RYX_CAPTURES");
    // The image is written only when the variable is set, as nom plus ".png" in that directory;
    // the result of save is not checked.
    if (!sortie.isEmpty()) image.save(QDir(sortie).filePath(nom + ".png"));
  }

 private slots:
  void initTestCase() {
    QDir::setCurrent(dossier_.path());
    // Services are installed before the windows are created; cleanupTestCase destroys the windows
    // at the end of the run.
    InstalleServices();
    CreeFenetres();
    // The main window has this size for its captures, but "principale" is grabbed without a size
    // check.
    fenetres().mainForm->resize(800, 500);
    fenetres().mainForm->show();
  }
  void cleanupTestCase() { DetruitFenetres(); }

  void windows() {
    // The splash is local to this slot and is destroyed when the slot returns.
    TSplash splash;
    splash.show();
    Capture(&splash, "splash", QSize(318, 221));
    Capture(fenetres().mainForm, "principale");
    fenetres().aboutBox->show();
    Capture(fenetres().aboutBox, "apropos", QSize(367, 226));
    fenetres().aboutBox->hide();
    fenetres().options->Init(true, 49);
    fenetres().options->show();
    Capture(fenetres().options, "options", QSize(321, 97));
    fenetres().options->hide();
    // Twenty synthetic draws on consecutive date integers, all sharing the same numbers except the
    // sixth, which falls from 45 at i = 0 to 26 at i = 19.
    ryx::Tirages t{};
    for (int i = 0; i < 20; ++i) {
      t[static_cast<std::size_t>(i)].date = 20080901 + i;
      t[static_cast<std::size_t>(i)].n = {3, 19, 22, 33, 41, static_cast<std::uint8_t>(45 - i), 7};
    }
    fenetres().tirages->Remplit(t);
    fenetres().tirages->show();
    Capture(fenetres().tirages, "tirages");  // sized to the screen
    fenetres().tirages->hide();
    fenetres().datestir->show();
    Capture(fenetres().datestir, "datestir", QSize(294, 129));
    fenetres().datestir->hide();
    // The journal on December 2026 (the scripted clock's month), with a few lines.
    fenetres().loto->loto().journal.Lignes = {" ",
                                              "202612000005/12/2026",
                                              "2026120001Grille du samedi",
                                              "2026120002        12,50",
                                              "2026120003",
                                              "202612001009/12/2026",
                                              "2026120011Gain 3 num\xE9ros",
                                              "2026120012",
                                              "2026120013       100,00"};
    // The journal lines are set just before the budget window is shown.
    fenetres().budget->show();
    Capture(fenetres().budget, "budget", QSize(654, 382));
    fenetres().budget->hide();
    // The help window is captured twice, after each of its two pages is chosen, and is hidden only
    // at the end.
    fenetres().aide->Sommaire();
    Capture(fenetres().aide, "aide");
    fenetres().aide->UtiliserAide();
    Capture(fenetres().aide, "aide-utiliser");
    fenetres().aide->hide();
  }

  // The statistics windows on the operator's real history (4858 draws, 1976 to 2008).
  void statistics() {
    ryx::Loto& loto = fenetres().loto->loto();
    // This single file's draws stay in loto.tirages after the slot ends; games and statistics549
    // rely on them as the 6/49 history.
    const auto octets = ryx::LitFichier(std::string(RYX_TEST_DATA) + "/fdj-loto-197605.csv");
    QVERIFY(octets);
    loto.tirages = {};
    QVERIFY(ryx::draws::ImporteOctets(loto, ryx::draws::TypeImport::Officiel, *octets).lu);
    const ryx::Tirages& t = loto.tirages;
    fenetres().numeros->Init(ryx::stats::Numero(t, loto));
    Montre(fenetres().numeros, "stats-numeros", QSize(335, 273));
    fenetres().dizaines->Init(ryx::stats::Dizaine(t, loto));
    Montre(fenetres().dizaines, "stats-dizaines", QSize(345, 188));
    fenetres().septaines->Init(ryx::stats::Septaine(t, loto));
    Montre(fenetres().septaines, "stats-septaines", QSize(360, 238));
    fenetres().finales->Init(ryx::stats::Finale(t, loto));
    Montre(fenetres().finales, "stats-finales", QSize(345, 314));
    // The portrait and deviation windows take the draws and the Loto directly, while the others
    // take a result computed beforehand.
    fenetres().portrait->Init(t, loto);
    Montre(fenetres().portrait, "stats-portrait", QSize(632, 468));
    // Number 44, the latest of all: its delay under the graph.
    fenetres().portrait->show();
    // Forty-three PageDown presses step from the first number to number 44; the window is shown
    // first because Montre hid it.
    for (int i = 1; i < 44; ++i) QTest::keyClick(fenetres().portrait, Qt::Key_PageDown);
    Montre(fenetres().portrait, "stats-portrait-44", QSize(632, 468));
    // ecarts and groupes are given the 6/49 rules explicitly rather than taking them from the
    // Loto.
    fenetres().ecarts->Init(ryx::stats::Ecart(t, ryx::ReglesDe(ryx::Formule::Loto649)));
    Montre(fenetres().ecarts, "stats-ecarts", QSize(340, 362));
    fenetres().groupes->Init(ryx::stats::Groupe(t, ryx::ReglesDe(ryx::Formule::Loto649)));
    Montre(fenetres().groupes, "stats-groupes", QSize(330, 287));
    fenetres().periodes->Init(ryx::stats::Sorties(t, loto));
    Montre(fenetres().periodes, "stats-periodes", QSize(440, 343));
    // Long and short periods: counts up to 17, and columns taller than the scale.
    for (const int periode : {90, 10}) {
      // The settings are copied before Periode is changed and restored after each pass, so the
      // windows that follow use the original period. The expected size comes from Taille, because
      // it depends on the period.
      const ryx::Reglages avant = loto.reglages();
      loto.Periode = periode;
      const ryx::stats::Periodes p = ryx::stats::Sorties(t, loto);
      fenetres().periodes->Init(p);
      Montre(fenetres().periodes, "stats-periodes-" + QString::number(periode),
             QSize(ryx::stats::Taille(p).largeur, ryx::stats::Taille(p).hauteur));
      loto.reglages() = avant;
    }
    fenetres().retards->Init(ryx::stats::Retardataires(t, loto));
    Montre(fenetres().retards, "stats-retards", QSize(350, 215));
    fenetres().deviations->Init(t, loto);
    // Number 40 has bars above the axis, below it and flat on it.
    for (int i = 1; i < 40; ++i) fenetres().deviations->Suivant();
    Montre(fenetres().deviations, "stats-deviations", QSize(632, 468));
    // Number 33 goes down to -48.
    fenetres().deviations->Init(t, loto);
    for (int i = 1; i < 33; ++i) fenetres().deviations->Suivant();
    Montre(fenetres().deviations, "stats-deviations-33", QSize(632, 468));
    fenetres().hasard->Init(ryx::stats::Examine(t, loto));
    // No size is checked here; the second capture runs the same examination on an empty set of
    // draws.
    Montre(fenetres().hasard, "stats-hasard", QSize());
    fenetres().hasard->Init(ryx::stats::Examine(ryx::Tirages{}, loto));
    Montre(fenetres().hasard, "stats-hasard-vide", QSize());
    // The draws editor opens on the latest draw of the history.
    fenetres().tirages->Remplit(t);
    Montre(fenetres().tirages, "tirages-historique", {});
    fenetres().mainForm->MetAJourTirages();
    QCoreApplication::processEvents();  // the status bar lays itself out again
    Capture(fenetres().mainForm, "principale-historique");
  }

  // Today's Loto: every statistics window on the operator's real 5/49 history (1 954 draws),
  // the N° Chance window and the draws editor with its five numbers and its chance.
  void statistics549() {
    ryx::Loto& loto = fenetres().loto->loto();
    const ryx::Reglages avant = loto.reglages();
    // The current 6/49 history is copied to the heap so it can be put back at the end of the slot.
    const auto historique649 = std::make_unique<ryx::Tirages>(loto.tirages);  // for the game captures
    Historique549(loto);
    const ryx::Tirages& t = loto.tirages;
    QCOMPARE(ryx::NombreTirages(t), 1954);
    fenetres().numeros->Init(ryx::stats::Numero(t, loto));
    Montre(fenetres().numeros, "stats549-numeros", QSize(335, 273));
    fenetres().dizaines->Init(ryx::stats::Dizaine(t, loto));
    Montre(fenetres().dizaines, "stats549-dizaines", QSize(345, 188));
    fenetres().portrait->Init(t, loto);
    Montre(fenetres().portrait, "stats549-portrait", QSize(632, 468));
    // ecarts still receives the 6/49 rules here, while groupes gets the 5/49 rules and a lower
    // height of 262.
    fenetres().ecarts->Init(ryx::stats::Ecart(t, ryx::ReglesDe(ryx::Formule::Loto649)));
    Montre(fenetres().ecarts, "stats549-ecarts", QSize(340, 362));
    fenetres().groupes->Init(ryx::stats::Groupe(t, ryx::ReglesDe(ryx::Formule::Loto549)));
    Montre(fenetres().groupes, "stats549-groupes", QSize(330, 262));
    fenetres().periodes->Init(ryx::stats::Sorties(t, loto));
    Montre(fenetres().periodes, "stats549-periodes", QSize(440, 343));
    fenetres().retards->Init(ryx::stats::Retardataires(t, loto));
    Montre(fenetres().retards, "stats549-retards", QSize(350, 215));
    fenetres().deviations->Init(t, loto);
    Montre(fenetres().deviations, "stats549-deviations", QSize(632, 468));
    fenetres().chance->Init(ryx::stats::Chance(t));
    Montre(fenetres().chance, "stats549-chance", QSize(591, 312));
    fenetres().hasard->Init(ryx::stats::Examine(t, loto));
    Montre(fenetres().hasard, "stats549-hasard", QSize());
    // The editor is switched to 5/49 only for this capture and back to 6/49 afterwards, so later
    // slots find it in its usual formula.
    fenetres().tirages->ChoisitFormule(ryx::Formule::Loto549);
    fenetres().tirages->Remplit(t);
    Montre(fenetres().tirages, "tirages549", {});
    fenetres().tirages->ChoisitFormule(ryx::Formule::Loto649);
    // Draws and settings are restored; the game table and selection are not changed in this slot.
    loto.tirages = *historique649;
    loto.reglages() = avant;
  }

  void accessories() {
    Montre(fenetres().calendrier, "outils-calendrier", QSize(369, 241));
    fenetres().horloge->show();
    fenetres().horloge->champ(ryx::utilitaires::Champ::Mn)->setChecked(true);
    Capture(fenetres().horloge, "outils-horloge", QSize(277, 156));
    fenetres().horloge->hide();
    fenetres().eurof->show();
    // Types 100 and then presses equals.
    for (const char* t : {"1", "0", "0"}) fenetres().eurof->bouton(t)->click();
    fenetres().eurof->boutonEgal()->click();
    Capture(fenetres().eurof, "outils-euro", QSize(260, 273));
    fenetres().eurof->hide();
    fenetres().pocket->show();
    // Keys are clicked by their label, ',' being the decimal separator: 1,5 + 2 =.
    for (const char* t : {"1", ",", "5", "+", "2", "="}) fenetres().pocket->bouton(t)->click();
    Capture(fenetres().pocket, "outils-calculatrice", QSize(342, 219));
    // A long result is written smaller to show whole.
    for (const char* t : {"C", "9", "9", "9", "9", "9", "9", "9", "9", "9", "*", "=", "=", "/", "7", "="})
      fenetres().pocket->bouton(t)->click();
    Capture(fenetres().pocket, "outils-calculatrice-long", QSize(342, 219));
    fenetres().pocket->hide();
    // The note's text is set in the Loto before the notepad is shown.
    fenetres().loto->loto().blocNotes.texte =
        "Numéros à jouer samedi : 3, 19, 22, 33, 41, 45.\n\nBudget : 20 € par mois.";
    Montre(fenetres().blocnotes, "outils-blocnotes", QSize(533, 334));
  }

  // The selection window filling the main window, and the game windows, on the real history.
  void games() {
    ryx::Loto& loto = fenetres().loto->loto();
    fenetres().loto->SelectionNumeros();
    // The selection must hold more than six numbers for the game windows below.
    QCOMPARE(loto.sel.NbSel > 6, true);
    fenetres().mainForm->resize(800, 500);
    Capture(fenetres().mainForm, "jeux-selection");
    // The screenshot the package ships with its metadata.
    QVERIFY(QDir().mkpath(QStringLiteral(RYX_PAQUET "/captures")));
    QVERIFY(fenetres().mainForm->grab().save(QStringLiteral(RYX_PAQUET "/captures/fenetre-principale.png")));
    // The hasard state is set to 1 and Brassage gets a fixed date argument, so the game table
    // filled here starts from the same state on every run.
    loto.hasard.etat = 1;
    ryx::games::Brassage(loto.Jeu, loto.sel, loto.hasard, 20081011);
    fenetres().jeux->Remplit(loto.Jeu);
    fenetres().jeux->show();
    Capture(fenetres().jeux, "jeux-editeur");  // sized to the screen
    fenetres().jeux->hide();
    Montre(fenetres().grilles, "jeux-grilles", QSize(390, 220));
    Montre(fenetres().brasse, "jeux-brasse", QSize(390, 125));
    fenetres().flash->Init(true);
    Montre(fenetres().flash, "jeux-flash", QSize(390, 172));
    // loto.tirages is still the 6/49 history imported by statistics and restored by statistics549.
    fenetres().gagnants->InitTirages(loto.tirages);
    Montre(fenetres().gagnants, "jeux-gagnants-tirages", QSize(451, 268));
    // The last draw sits at index count minus one; in 6/49, Entete gets no pay table, hence
    // nullptr.
    const ryx::TTirage& dernier = loto.tirages[static_cast<std::size_t>(ryx::NombreTirages(loto.tirages) - 1)];
    fenetres().gagnants->InitGagnants(ryx::games::Entete(dernier, ryx::Formule::Loto649, nullptr),
                                      ryx::games::Gagnants(loto.Jeu, dernier, ryx::Formule::Loto649));
    Montre(fenetres().gagnants, "jeux-gagnants", QSize(451, 268));
  }

  // The game windows of today's Loto: the editor with five numbers and the chance, the builders'
  // dialogs with their N° Chance line, the winners with their combination and rank.
  void games549() {
    ryx::Loto& loto = fenetres().loto->loto();
    // Draws, game table and selection are copied so that the end of the slot can restore the 6/49
    // state.
    const auto historique649 = std::make_unique<ryx::Tirages>(loto.tirages);
    const auto jeu649 = std::make_unique<ryx::games::TableJeu>(loto.Jeu);
    const ryx::games::Sel sel649 = loto.sel;
    Historique549(loto);
    const ryx::Formule f = ryx::Formule::Loto549;
    // Around the latest draw, 03/08/2026: 5 25 37 41 42 and N° Chance 10.
    loto.sel = {};
    // The selection is emptied, then eight numbers are added one by one.
    for (int n : {5, 9, 13, 25, 30, 37, 41, 42}) loto.sel.ModifSel(n);
    loto.hasard.etat = 1;
    ryx::games::Commande brassage;
    brassage.constructeur = ryx::games::Commande::Constructeur::Brassage;
    brassage.date = 20260803;
    // A Brassage command on a fixed date: the first callback empties the game table and returns
    // true, the second does nothing, and the construction must end as Faite.
    const auto construction = ryx::games::Construit(
        brassage, loto.Jeu, loto.sel, loto.hasard,
        [&loto] {
          ryx::games::VideJeu(loto.Jeu);
          return true;
        },
        [] {}, ryx::ReglesDe(f));
    QCOMPARE(construction.etat, ryx::games::Construction::Etat::Faite);
    fenetres().jeux->ChoisitFormule(f);
    fenetres().jeux->Remplit(loto.Jeu);
    Montre(fenetres().jeux, "jeux549-editeur", {});
    fenetres().jeux->ChoisitFormule(ryx::Formule::Loto649);
    fenetres().grilles->ChoisitFormule(f);
    Montre(fenetres().grilles, "jeux549-grilles", QSize(390, 248));
    fenetres().brasse->ChoisitFormule(f);
    // The N° Chance field of the shuffle dialog is set to 7 before its capture.
    fenetres().brasse->champChance()->setValue(7);
    Montre(fenetres().brasse, "jeux549-brasse", QSize(390, 153));
    fenetres().flash->Init(true);
    fenetres().flash->ChoisitFormule(f);
    Montre(fenetres().flash, "jeux549-flash", QSize(390, 200));
    // All three builder dialogs go back to 6/49 for the slots that follow.
    for (ryx::games::DialogueJeu* d :
         std::initializer_list<ryx::games::DialogueJeu*>{fenetres().grilles, fenetres().brasse, fenetres().flash})
      d->ChoisitFormule(ryx::Formule::Loto649);
    fenetres().gagnants->InitTirages(loto.tirages, f);
    Montre(fenetres().gagnants, "jeux549-gagnants-tirages", QSize(451, 268));
    const ryx::TTirage& dernier = loto.tirages[static_cast<std::size_t>(ryx::NombreTirages(loto.tirages) - 1)];
    // A draw's index is its pointer distance from the first element of loto.tirages, and that
    // index picks the matching pay table: a draw at index 3 gives &loto.rapports[3]. It is only
    // valid for references into loto.tirages.
    const auto rapports = [&loto](const ryx::TTirage& t) {
      return &loto.rapports[static_cast<std::size_t>(&t - &loto.tirages[0])];
    };
    fenetres().gagnants->InitGagnants(ryx::games::Entete(dernier, f, rapports(dernier)),
                                      ryx::games::Gagnants(loto.Jeu, dernier, f));
    Montre(fenetres().gagnants, "jeux549-gagnants", QSize(559, 268));
    // An older draw, whose winners were paid two ranks: 07/05/2016, 14 20 33 35 42 and 4.
    int i = 0;
    while (loto.tirages[static_cast<std::size_t>(i)].date != 20160507) ++i;
    const ryx::TTirage& ancien = loto.tirages[static_cast<std::size_t>(i)];
    // The first game gets five numbers, a 0 in the sixth slot, and chance 4, to compare with the
    // older draw.
    loto.Jeu[0].n = {14, 20, 33, 35, 41, 0};
    loto.Jeu[0].chance = 4;
    fenetres().gagnants->InitGagnants(ryx::games::Entete(ancien, f, rapports(ancien)),
                                      ryx::games::Gagnants(loto.Jeu, ancien, f));
    Montre(fenetres().gagnants, "jeux549-gagnants-2016", QSize(559, 268));
    // The 6/49 formula, draws, game table and selection are put back.
    loto.formule = ryx::Formule::Loto649;
    loto.tirages = *historique649;
    loto.Jeu = *jeu649;
    loto.sel = sel649;
  }

  void menus() {
    // Each top-level menu is popped up at the origin and captured under its title with the '&'
    // accelerator markers removed.
    for (QAction* a : fenetres().mainForm->menuBar()->actions()) {
      QMenu* m = a->menu();
      m->popup(QPoint(0, 0));
      Capture(m, "menu-" + a->text().remove('&'));
      m->hide();
    }
  }

  // The main window and the statistics of the numbers under each game, its grid of 49, 50 or
  // 40 numbers.
  void eachGame() {
    // Each '/' in a formula's name becomes '-', so the name can stand in a file name.
    for (ryx::Formule f : ryx::kFormules) {
      QVERIFY(fenetres().mainForm->ChoisitFormule(f));
      const QString nom = QString::fromUtf8(ryx::ReglesDe(f).nom).replace(QLatin1Char('/'), QLatin1Char('-'));
      QCoreApplication::processEvents();  // the status bar laid out for the game's name
      Capture(fenetres().mainForm, "principale-" + nom);
      fenetres().numeros->ChoisitFormule(f);
      ryx::stats::ComptesNumeros comptes{};
      // Every number k from 1 gets the count 100 + k (number 1 gets 101, number 49 gets 149);
      // index 0 stays at 0.
      for (std::size_t k = 1; k < comptes.size(); ++k) comptes[k] = static_cast<int>(100 + k);
      fenetres().numeros->Init(comptes);
      Montre(fenetres().numeros, "stats-numeros-" + nom, QSize(335, 273));
    }
    // The slot ends back on the first formula.
    QVERIFY(fenetres().mainForm->ChoisitFormule(ryx::kFormules.front()));
  }
};

QTEST_MAIN(TestCaptures)
#include "TestCaptures.moc"

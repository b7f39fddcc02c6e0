// Every window renders at its size; with RYX_CAPTURES=DIR set, each is saved there as a PNG to
// be looked at.
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "app/TSplash.hpp"
#include "core/app/Fichiers.hpp"
#include "core/draws/Importer.hpp"
#include "core/games/Brassage.hpp"
#include "core/games/Gagnants.hpp"
#include "draws/TDatestir.hpp"
#include "draws/TTirages.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TGagnants.hpp"
#include "games/TJeux.hpp"
#include "stats/TDeviations.hpp"
#include "stats/TDizaines.hpp"
#include "stats/TEcarts.hpp"
#include "stats/TFinales.hpp"
#include "stats/TGroupes.hpp"
#include "stats/TNumeros.hpp"
#include "stats/TPeriodes.hpp"
#include "stats/TPortrait.hpp"
#include "stats/TRetards.hpp"
#include "stats/TSeptaines.hpp"
#include "support/FakeServices.hpp"

using namespace ryx::app;

class TestCaptures : public QObject {
  Q_OBJECT
  QTemporaryDir dossier_;
  std::unique_ptr<ryx::test::FakeServices> services_;

  void Capture(QWidget* w, const QString& nom, QSize taille = {}) {
    if (taille.isValid()) QCOMPARE(w->size(), taille);
    const QImage image = w->grab().toImage();
    QVERIFY(!image.isNull());
    // Something is drawn: not a single flat colour.
    bool varie = false;
    for (int y = 0; y < image.height() && !varie; y += 3)
      for (int x = 0; x < image.width() && !varie; x += 3) varie = image.pixel(x, y) != image.pixel(0, 0);
    QVERIFY2(varie, qPrintable(nom));
    const QString sortie = qEnvironmentVariable("RYX_CAPTURES");
    if (!sortie.isEmpty()) image.save(QDir(sortie).filePath(nom + ".png"));
  }

 private slots:
  void initTestCase() {
    QDir::setCurrent(dossier_.path());
    services_ = std::make_unique<ryx::test::FakeServices>();
    CreeFenetres();
    fenetres().MainForm->resize(800, 500);
    fenetres().MainForm->show();
  }
  void cleanupTestCase() { DetruitFenetres(); }

  void windows() {
    TSplash splash;
    splash.show();
    Capture(&splash, "splash", QSize(318, 221));
    Capture(fenetres().MainForm, "principale");
    fenetres().AboutBox->show();
    Capture(fenetres().AboutBox, "apropos", QSize(367, 226));
    fenetres().AboutBox->hide();
    fenetres().Options->Init(true, 49);
    fenetres().Options->show();
    Capture(fenetres().Options, "options", QSize(321, 97));
    fenetres().Options->hide();
    ryx::Tirages t{};
    for (int i = 0; i < 20; ++i) {
      t[static_cast<std::size_t>(i)].date = 20080901 + i;
      t[static_cast<std::size_t>(i)].n = {3, 19, 22, 33, 41, static_cast<std::uint8_t>(45 - i), 7};
    }
    fenetres().Tirages->Remplit(t);
    fenetres().Tirages->show();
    Capture(fenetres().Tirages, "tirages", QSize(449, 336));
    fenetres().Tirages->hide();
    fenetres().Datestir->show();
    Capture(fenetres().Datestir, "datestir", QSize(294, 129));
    fenetres().Datestir->hide();
    fenetres().Aide->Sommaire();
    Capture(fenetres().Aide, "aide");
    fenetres().Aide->hide();
  }

  // The statistics windows on the operator's real history (4858 draws, 1976 to 2008).
  void statistics() {
    ryx::Loto& loto = fenetres().Loto->loto();
    const auto octets = ryx::LitFichier(std::string(RYX_TEST_DATA) + "/fdj-loto-197605.csv");
    QVERIFY(octets);
    loto.tirages = {};
    QVERIFY(ryx::draws::ImporteOctets(loto, ryx::draws::TypeImport::Officiel, *octets).lu);
    const ryx::Tirages& t = loto.tirages;
    const auto montre = [this](QDialog* f, const QString& nom, QSize taille) {
      f->show();
      Capture(f, nom, taille);
      f->hide();
    };
    fenetres().Numeros->Init(ryx::stats::Numero(t, loto));
    montre(fenetres().Numeros, "stats-numeros", QSize(335, 273));
    fenetres().Dizaines->Init(ryx::stats::Dizaine(t, loto));
    montre(fenetres().Dizaines, "stats-dizaines", QSize(345, 188));
    fenetres().Septaines->Init(ryx::stats::Septaine(t, loto));
    montre(fenetres().Septaines, "stats-septaines", QSize(360, 238));
    fenetres().Finales->Init(ryx::stats::Finale(t, loto));
    montre(fenetres().Finales, "stats-finales", QSize(345, 314));
    fenetres().Portrait->Init(t, loto);
    montre(fenetres().Portrait, "stats-portrait", QSize(632, 448));
    fenetres().Ecarts->Init(ryx::stats::Ecart(t));
    montre(fenetres().Ecarts, "stats-ecarts", QSize(340, 362));
    fenetres().Groupes->Init(ryx::stats::Groupe(t));
    montre(fenetres().Groupes, "stats-groupes", QSize(330, 287));
    fenetres().Periodes->Init(ryx::stats::Sorties(t, loto));
    montre(fenetres().Periodes, "stats-periodes", QSize(376, 343));
    fenetres().Retards->Init(ryx::stats::Retardataires(t, loto));
    montre(fenetres().Retards, "stats-retards", QSize(350, 215));
    fenetres().Deviations->Init(t, loto);
    // Number 40 has bars above the axis, below it and flat on it.
    for (int i = 1; i < 40; ++i) fenetres().Deviations->SpeedButton3Click();
    montre(fenetres().Deviations, "stats-deviations", QSize(632, 448));
  }

  // The selection window filling the main window, and the game windows, on the real history.
  void games() {
    ryx::Loto& loto = fenetres().Loto->loto();
    fenetres().Loto->SelectionNumeros();
    QCOMPARE(loto.sel.NbSel > 6, true);
    fenetres().MainForm->resize(800, 500);
    Capture(fenetres().MainForm, "jeux-selection");
    loto.hasard.etat = 1;
    ryx::games::Brassage(loto.Jeu, loto.sel, loto.hasard, 20081011);
    fenetres().Jeux->Remplit(loto.Jeu);
    fenetres().Jeux->show();
    Capture(fenetres().Jeux, "jeux-editeur", QSize(382, 343));
    fenetres().Jeux->hide();
    const auto montre = [this](QDialog* f, const QString& nom, QSize taille) {
      f->show();
      Capture(f, nom, taille);
      f->hide();
    };
    montre(fenetres().Grilles, "jeux-grilles", QSize(390, 192));
    montre(fenetres().Brasse, "jeux-brasse", QSize(390, 97));
    fenetres().Flash->Init(true);
    montre(fenetres().Flash, "jeux-flash", QSize(390, 144));
    fenetres().Gagnants->InitTirages(loto.tirages);
    montre(fenetres().Gagnants, "jeux-gagnants-tirages", QSize(451, 246));
    const ryx::TTirage& dernier = loto.tirages[static_cast<std::size_t>(ryx::NombreTirages(loto.tirages) - 1)];
    fenetres().Gagnants->InitGagnants(ryx::games::Entete(dernier), ryx::games::Gagnants(loto.Jeu, dernier));
    montre(fenetres().Gagnants, "jeux-gagnants", QSize(451, 246));
  }

  void menus() {
    for (QAction* a : fenetres().MainForm->menuBar()->actions()) {
      QMenu* m = a->menu();
      m->popup(QPoint(0, 0));
      Capture(m, "menu-" + a->text().remove('&'));
      m->hide();
    }
  }
};

QTEST_MAIN(TestCaptures)
#include "TestCaptures.moc"

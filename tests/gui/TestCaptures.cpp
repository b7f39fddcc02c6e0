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
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "app/TSplash.hpp"
#include "draws/TTirages.hpp"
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
    fenetres().Aide->Sommaire();
    Capture(fenetres().Aide, "aide");
    fenetres().Aide->hide();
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

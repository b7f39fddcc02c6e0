// "Hasard ou pas ?" as the player opens it from the "&Stats" menu with the keyboard, on the
// operator's real histories of both Lotos and on an empty table; and the line of the current
// delay under the graphs of one number.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "core/draws/Importer.hpp"
#include "core/stats/HasardOuPas.hpp"
#include "core/stats/Plage.hpp"
#include "stats/TDeviations.hpp"
#include "stats/THasardOuPas.hpp"
#include "stats/TPortrait.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"

using namespace ryx;
using namespace ryx::app;
using stats::THasardOuPas;

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

class TestHasardOuPas : public ryx::test::GuiTestBase {
  Q_OBJECT
  QTemporaryDir dossier_;

  Loto& loto() { return fenetres().loto->loto(); }
  TMainForm& main() { return *fenetres().mainForm; }

  // "Stats" opened with Alt+S, then the item by its letter: `verifie` looks at the modal window
  // that opens, which Escape then closes. False when no window of that class opened.
  template <class Fenetre>
  bool OuvreAuClavier(Qt::Key lettre, std::function<void(Fenetre*)> verifie) {
    bool ouverte = false;
    test::QuandModalDe<Fenetre>(ouverte, verifie, [](Fenetre* f) { QTest::keyClick(f, Qt::Key_Escape); });
    // The window closed last may still count as the active one under the offscreen platform.
    QApplication::setActiveWindow(&main());
    QTest::keyClick(&main(), Qt::Key_S, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) return false;
    QTest::keyClick(menu, lettre);
    return ouverte;
  }
  bool OuvreHasard(std::function<void(THasardOuPas*)> verifie) {
    return OuvreAuClavier<THasardOuPas>(Qt::Key_H, verifie);
  }

  // The operator's history file imported through the menu, as the player picks it; a history of
  // the other Loto is shown there, as the program offers.
  void Importe(const char* fichier) {
    services_->fichiers->ouvertures << QStringLiteral(RYX_TEST_DATA "/") + QString::fromLatin1(fichier);
    services_->fichiers->filtresChoisis << static_cast<int>(draws::TypeImport::Officiel) - 1;
    services_->messages->reponsesOk << true;
    main().action(Commande::ImporterTirages)->trigger();
  }

  // Every figure of the window is the core's for the table and the Loto shown.
  void ComparaisonAvecExamen(THasardOuPas* f) {
    const stats::HasardOuPas h = stats::Examine(loto().tirages, loto().reglages());
    QVERIFY(h.tirages > 0);
    QCOMPARE(f->valeur("verdict")->text().replace(QChar(0xA0), QLatin1Char(' ')),
             Q(h.verdict).replace(QChar(0xA0), QLatin1Char(' ')));
    QVERIFY(f->valeur("verdict")->font().bold() && f->valeur("verdict")->wordWrap());
    QCOMPARE(f->valeur("khiDeuxNumeros")->text(), stats::Decimal(h.frequences.statistique, 2));
    QCOMPARE(f->valeur("ddlNumeros")->text(), QStringLiteral("48"));
    QCOMPARE(f->valeur("pNumeros")->text(), Q(stats::TexteProba(h.frequences.p)));
    QCOMPARE(f->valeur("numeroRetard")->text(), QString::number(h.numeroRetard));
    QCOMPARE(f->valeur("retard")->text(), QString::number(h.retard) + QStringLiteral(" tirages"));
    QCOMPARE(f->valeur("pRetard")->text(), Q(stats::TexteProba(h.pRetard)));
    QStringList anormaux;
    for (int n : h.anormaux) anormaux << QString::number(n);
    QCOMPARE(f->valeur("anormaux")->text(),
             anormaux.isEmpty() ? QStringLiteral("aucun") : anormaux.join(QStringLiteral(", ")));
    QCOMPARE(f->sectionChance()->isVisible(), h.chance.has_value());
    if (h.chance) {
      QCOMPARE(f->valeur("khiDeuxChance")->text(), stats::Decimal(h.chance->statistique, 2));
      QCOMPARE(f->valeur("ddlChance")->text(), QStringLiteral("9"));
      QCOMPARE(f->valeur("pChance")->text(), Q(stats::TexteProba(h.chance->p)));
    }
    // Everything shown fits in the window.
    for (QWidget* w : f->findChildren<QWidget*>())
      if (w->isVisible())
        QVERIFY2(f->rect().contains(QRect(w->mapTo(f, QPoint()), w->size())), qPrintable(w->objectName()));
  }

 private slots:
  void initTestCase() {
    QDir::setCurrent(dossier_.path());
    InstalleServices();
    CreeFenetres();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }
  void init() {
    loto().Complementaire = false;
    services_->messages->textes.clear();
  }
  void cleanupTestCase() { DetruitFenetres(); }

  void figuresAreShownTheFrenchWay_data() {
    QTest::addColumn<double>("valeur");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("texte");
    QTest::newRow("décimales") << 52.314 << 2 << QStringLiteral("52,31");
    QTest::newRow("arrondi") << 9.996 << 2 << QStringLiteral("10,00");
    QTest::newRow("milliers") << 12345.5 << 1 << QStringLiteral("12\u00A0345,5");
    QTest::newRow("zéros en tête") << 0.05 << 2 << QStringLiteral("0,05");
    QTest::newRow("entier") << 1234.4 << 0 << QStringLiteral("1\u00A0234");
  }
  void figuresAreShownTheFrenchWay() {
    QFETCH(double, valeur);
    QFETCH(int, decimales);
    QFETCH(QString, texte);
    QCOMPARE(stats::Decimal(valeur, decimales), texte);
  }

  // An empty table: the core's sentence alone, no figure, no crash.
  void anEmptyTableIsSaidSo() {
    main().action(Commande::Formule649)->trigger();
    loto().tirages = {};
    QVERIFY(OuvreHasard([](THasardOuPas* f) {
      QCOMPARE(f->windowTitle(), QStringLiteral("Hasard ou pas ?"));
      QCOMPARE(f->valeur("verdict")->text(), QStringLiteral("Il n'y a aucun tirage : rien à examiner."));
      QVERIFY(f->valeur("verdict")->isVisible());
      for (QGroupBox* s : f->findChildren<QGroupBox*>()) QVERIFY2(!s->isVisible(), qPrintable(s->title()));
      QVERIFY(f->height() < 120);
    }));
    QVERIFY(services_->messages->textes.isEmpty());
  }

  // The real 6/49 history, then the real 5/49 one (shown when imported): each window is the
  // core's examination of the Loto shown, computed again at each opening; the N° Chance
  // section only under 5/49.
  void theWindowShowsTheCoreExaminationOfTheLotoShown() {
    main().action(Commande::Formule649)->trigger();
    loto().tirages = {};
    Importe("fdj-loto-197605.csv");
    QCOMPARE(NombreTirages(loto().tirages), 4858);
    QVERIFY(OuvreHasard([&](THasardOuPas* f) {
      ComparaisonAvecExamen(f);
      QVERIFY(!f->sectionChance()->isVisible());
      QVERIFY(f->valeur("verdict")->text().contains(QStringLiteral("4\u00A0858 tirages")));
    }));
    // The complementary number counted: seven numbers a draw, other figures.
    const QString sixNumeros = fenetres().hasard->valeur("khiDeuxNumeros")->text();
    loto().Complementaire = true;
    QVERIFY(OuvreHasard([&](THasardOuPas* f) {
      ComparaisonAvecExamen(f);
      QVERIFY(f->valeur("khiDeuxNumeros")->text() != sixNumeros);
    }));
    loto().Complementaire = false;

    Importe("fdj-nouveau-loto-200810.csv");
    QCOMPARE(main().panneauFormule()->text(), QStringLiteral("Loto 5/49"));
    const int tirages = NombreTirages(loto().tirages);
    QVERIFY(tirages > 1000);
    QVERIFY(OuvreHasard([&](THasardOuPas* f) {
      ComparaisonAvecExamen(f);
      QVERIFY(f->sectionChance()->isVisible());
    }));
    const QString avant = fenetres().hasard->valeur("verdict")->text();
    Importe("fdj-loto-201911.csv");
    QVERIFY(NombreTirages(loto().tirages) > tirages);
    QVERIFY(OuvreHasard([&](THasardOuPas* f) {
      ComparaisonAvecExamen(f);
      QVERIFY(f->valeur("verdict")->text() != avant);
    }));
    main().action(Commande::Formule649)->trigger();
    QVERIFY(OuvreHasard([&](THasardOuPas* f) {
      QCOMPARE(NombreTirages(loto().tirages), 4858);
      ComparaisonAvecExamen(f);
    }));
  }

  // "Aide" and F1 open the window's own topic, written in the help.
  void helpOpensTheTopicOfTheWindow_data() {
    QTest::addColumn<bool>("touche");
    QTest::newRow("Aide") << false;
    QTest::newRow("F1") << true;
  }
  void helpOpensTheTopicOfTheWindow() {
    QFETCH(bool, touche);
    TAide* aide = fenetres().aide;
    aide->hide();
    QVERIFY(OuvreHasard([&](THasardOuPas* f) {
      if (touche)
        QTest::keyClick(f->boutonFermer(), Qt::Key_F1);
      else
        QTest::mouseClick(f->boutonAide(), Qt::LeftButton);
      QVERIFY(aide->isVisible());
      QCOMPARE(aide->rubriqueCourante(), QStringLiteral("stats-hasard"));
      aide->hide();
      QVERIFY(f->isVisible());
    }));
    QStringList ancres;
    for (const auto& r : aide->rubriques()) ancres << r.ancre;
    QVERIFY(ancres.contains(QStringLiteral("stats-hasard")));
    const int sujet = static_cast<int>(ancres.indexOf(QStringLiteral("stats-hasard")));
    for (const char* mot : {"indépendant", "Holm", "49 − k", "degrés de liberté", "Retard de 23 tirages"})
      QVERIFY2(aide->rubriques()[sujet].texte.contains(QString::fromUtf8(mot)), mot);
  }

  // Under each graph of one number, the line of its current delay: the draws since it last came
  // out among the numbers counted, all of them when it never did.
  void theGraphsTellTheDelayOfTheNumberLookedAt_data() {
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("complementaire");
    QTest::addColumn<int>("retard");
    // Draws oldest first: 1 2 3 4 5 6 + 7, then 29 times 1 2 3 10 20 30 + 40, then 3 11 12 13 14 45 + 49.
    QTest::newRow("au dernier tirage") << true << 3 << false << 0;
    QTest::newRow("un tirage") << true << 1 << false << 1;
    QTest::newRow("au premier tirage") << true << 4 << false << 30;
    QTest::newRow("jamais sorti") << true << 8 << false << 31;
    QTest::newRow("complémentaire non compté") << true << 7 << false << 31;
    QTest::newRow("complémentaire compté") << true << 7 << true << 30;
    QTest::newRow("complémentaire du dernier") << false << 49 << true << 0;
    QTest::newRow("déviations") << false << 10 << false << 1;
  }
  void theGraphsTellTheDelayOfTheNumberLookedAt() {
    QFETCH(bool, portrait);
    QFETCH(int, numero);
    QFETCH(bool, complementaire);
    QFETCH(int, retard);
    main().action(Commande::Formule649)->trigger();
    loto().tirages = {};
    const auto ajoute = [this](std::array<std::uint8_t, 7> n) {
      const int i = NombreTirages(loto().tirages);
      loto().tirages[static_cast<std::size_t>(i)].date = 20000101 + i;
      loto().tirages[static_cast<std::size_t>(i)].n = n;
    };
    ajoute({1, 2, 3, 4, 5, 6, 7});
    for (int i = 0; i < 29; ++i) ajoute({1, 2, 3, 10, 20, 30, 40});
    ajoute({3, 11, 12, 13, 14, 45, 49});
    loto().Complementaire = complementaire;
    QVERIFY(OuvreAuClavier<stats::TGrapheNumero>(portrait ? Qt::Key_P : Qt::Key_V, [&](stats::TGrapheNumero* f) {
      for (int i = 1; i < numero; ++i) QTest::keyClick(f, Qt::Key_PageDown);
      QCOMPARE(f->numero(), numero);
      QCOMPARE(f->ligneRetard()->text(), Q(stats::PhraseRetard(retard, complementaire ? 7 : 6)));
      QVERIFY(f->ligneRetard()->isVisible());
      QVERIFY(f->rect().contains(f->ligneRetard()->geometry()));
    }));
  }
  // The line in words, and none for an empty history.
  void theDelayLineReadsInPlainFrench() {
    main().action(Commande::Formule649)->trigger();
    loto().tirages = {};
    for (int i = 0; i < 30; ++i) {
      loto().tirages[static_cast<std::size_t>(i)].date = 20000101 + i;
      loto().tirages[static_cast<std::size_t>(i)].n = {2, 3, 4, 5, 6, 7, 8};
    }
    QVERIFY(OuvreAuClavier<stats::TGrapheNumero>(Qt::Key_P, [](stats::TGrapheNumero* f) {
      QCOMPARE(f->numero(), 1);
      QCOMPARE(f->ligneRetard()->text(), QStringLiteral("Retard de 30 tirages : arrive par hasard à 1 numéro sur 50"));
      QTest::keyClick(f, Qt::Key_PageDown);
      QCOMPARE(f->ligneRetard()->text(), QStringLiteral("Sorti au dernier tirage"));
    }));
    loto().tirages = {};
    QVERIFY(OuvreAuClavier<stats::TGrapheNumero>(
        Qt::Key_V, [](stats::TGrapheNumero* f) { QCOMPARE(f->ligneRetard()->text(), QString()); }));
  }
};

QTEST_MAIN(TestHasardOuPas)
#include "TestHasardOuPas.moc"

// The ten statistics windows as the user opens them from the "&Stats" menu: each shows the
// core's figures for the table as it is at that opening, the graphs step through the numbers,
// and an empty table or a period too long never crashes.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "commun/RecordingCanvas.hpp"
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
#include "support/GuiTestBase.hpp"
#include "ui/BarreNavigation.hpp"

using namespace ryx;
using namespace ryx::stats;
using namespace ryx::app;

namespace {

using Numeros = std::array<int, 7>;

// Converts the core's std::string texts to QString for comparison with the widgets' texts.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// The texts of a drawing, in order.
QStringList Textes(const RecordingCanvas& c) {
  // Reads the text operations only, in the order they were recorded, so two drawings compare equal
  // when they write the same texts in the same order, whatever their lines and rectangles.
  QStringList t;
  for (const auto& op : c.texts()) t << Q(op.texte);
  return t;
}

// A box of the numbers window as read: its number, two spaces, its count.
QString Boite(const stats::TNumeros* f, int k) {
  // Joins the two cells with two spaces, the same layout as the expected strings built from the
  // core's CasesNumeros, so a whole window can be compared as one list.
  return f->CaseNumero(k)->text() + QStringLiteral("  ") + f->CaseCompte(k)->text();
}

template <class Fenetre>
QStringList TextesDessin(const Fenetre& f) {
  // Draws into a fresh canvas rather than onto the screen, so the texts can be compared with those
  // the core's drawing functions write into another canvas.
  RecordingCanvas c;
  f.Dessine(c);
  return Textes(c);
}

}  // namespace

// The windows are created once for the whole case in initTestCase and live across every test, so
// init puts the settings, the messages and the table back to the same state before each test.
class TestStats : public ryx::test::GuiTestBase {
  Q_OBJECT
  QTemporaryDir dossier_;

  Loto& loto() { return fenetres().loto->loto(); }
  TMainForm& main() { return *fenetres().mainForm; }

  // The table becomes these draws, oldest first, a day apart from 14/03/2024.
  void Table(std::initializer_list<Numeros> tirages) {
    // Empties the table first, so the draws given are the only ones and the first of them gets
    // index 0.
    loto().tirages = {};
    for (const Numeros& n : tirages) Ajoute(n);
  }
  void Ajoute(const Numeros& n) {
    // The new draw goes at the current count, so each call appends; its date is 20240314 plus that
    // index, so the fourth draw (i = 3) is dated 20240317, the day the gaps window's title names.
    const int i = NombreTirages(loto().tirages);
    TTirage& t = loto().tirages[static_cast<std::size_t>(i)];
    t.date = 20240314 + i;
    // Copies all seven numbers, the seventh included, narrowed to the byte type the draw stores.
    for (std::size_t k = 0; k < 7; ++k) t.n[k] = static_cast<std::uint8_t>(n[k]);
  }

  // Chooses a menu item; `verifie` looks at the modal window it opens, which is then closed with
  // "Fermer" whatever the checks found. False when no window of that class opened.
  template <class Fenetre>
  bool Ouvre(QAction* item, std::function<void(Fenetre*)> verifie) {
    // The watcher is armed before the item is chosen, since the window opens modal while the
    // trigger runs; `ouverte` only turns true if a window of class Fenetre was seen.
    bool ouverte = false;
    test::QuandModalDe<Fenetre>(ouverte, verifie, [](Fenetre* f) { f->boutonFermer()->click(); });
    item->trigger();
    return ouverte;
  }

  // The small fixture: three draws in which 3 comes out every time.
  void TroisTirages() { Table({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 10, 20, 30, 40}, {3, 11, 12, 13, 14, 45, 49}}); }

 private slots:
  void initTestCase() {
    // The current directory is a temporary one, so any file the application writes lands there and
    // not in the real working directory.
    QDir::setCurrent(dossier_.path());
    // The services are installed before the windows are created, so the windows find them.
    InstalleServices();
    CreeFenetres();
    main().show();
  }
  void init() {
    // Complementaire and Periode are the settings the statistics read; resetting them here keeps a
    // test that changes them from leaking into the next.
    loto().Complementaire = false;
    loto().Periode = 49;
    // Cleared so each test sees only the messages its own steps produce.
    services_->messages->textes.clear();
    TroisTirages();
  }
  void cleanupTestCase() { DetruitFenetres(); }

  // Each box of the numbers window is two cells, the number then its count, side by side; sorted,
  // the ranks fill the columns from the top row, the number of each rank beside its own count.
  void numbersAndCountsStandInTheirOwnCellsAndRanksStartAtTheTop() {
    // 612 copies of the same draw give 612 to each of 1 to 6 and 0 to every other number, 7
    // included as the complementary number.
    Table({});
    for (int i = 0; i < 612; ++i) Ajoute({1, 2, 3, 4, 5, 6, 7});
    QVERIFY(Ouvre<stats::TNumeros>(main().action(app::Commande::FrequencesNumeros), [](stats::TNumeros* f) {
      QCOMPARE(f->CaseNumero(1)->text(), QStringLiteral("1"));
      QCOMPARE(f->CaseCompte(1)->text(), QStringLiteral("612"));
      // The number cell ends left of the count cell and both share a top, so they sit side by side
      // on one row.
      QVERIFY(f->CaseNumero(1)->geometry().right() < f->CaseCompte(1)->geometry().left());
      QCOMPARE(f->CaseNumero(1)->geometry().top(), f->CaseCompte(1)->geometry().top());
      const int premiereLigne = f->CaseNumero(10)->geometry().top();  // 10 heads its column
      QVERIFY(f->CaseNumero(1)->geometry().top() > premiereLigne);    // 1 stands in the row of its final digit
      QTest::mouseClick(f->boutonTrier(), Qt::LeftButton);
      QVERIFY(f->parFrequence());
      // Rank 1 is in the top left place, rank 11 heads the second column, rank 49 closes the last.
      QCOMPARE(f->CaseNumero(1)->geometry().top(), premiereLigne);
      // Sorted, rank k sits in column (k - 1) / 10 and row (k - 1) % 10, columns 62 pixels apart
      // and rows 22: rank 11 is column 1 row 0, rank 49 column 4 row 8, hence 4 × 62 and 8 × 22.
      QCOMPARE(f->CaseNumero(11)->geometry().topLeft(), f->CaseNumero(1)->geometry().topLeft() + QPoint(62, 0));
      QCOMPARE(f->CaseNumero(49)->geometry().topLeft(),
               f->CaseNumero(1)->geometry().topLeft() + QPoint(4 * 62, 8 * 22));
      // Rank 1 is one of the six numbers tied at 612.
      QCOMPARE(f->CaseCompte(1)->text(), QStringLiteral("612"));
      QVERIFY(f->CaseCompte(1)->isVisible() && f->CaseNumero(1)->isVisible());
      for (int k = 1; k <= 49; ++k)
        QCOMPARE(f->CaseCompte(k)->geometry().topLeft(), f->CaseNumero(k)->geometry().topRight() + QPoint(1, 0));
    }));
  }

  void numbersShowTheCountsSortByFrequencyAndReopenInNumberOrder() {
    // The expected boxes come from the core's CasesNumeros on the current table and settings,
    // sorted with TriA when asked, so the window must match the core exactly and not only the few
    // boxes checked by hand.
    const auto attendu = [this](bool parFrequence) {
      CasesNumeros c;
      c.Init(Numero(loto().tirages, loto()), 49);
      if (parFrequence) c.TriA();
      QStringList t;
      for (int k = 1; k <= 49; ++k) t << QStringLiteral("%1  %2").arg(c.numero[k]).arg(c.compte[k]);
      return t;
    };
    const auto cases = [](stats::TNumeros* f) {
      QStringList t;
      for (int k = 1; k <= 49; ++k) t << Boite(f, k);
      return t;
    };
    QVERIFY(Ouvre<stats::TNumeros>(main().action(app::Commande::FrequencesNumeros), [&](stats::TNumeros* f) {
      QCOMPARE(f->windowTitle(), QStringLiteral("Numéros"));
      // From the three draws: 3 is counted three times, 45 once.
      QCOMPARE(Boite(f, 3), QStringLiteral("3  3"));
      QCOMPARE(Boite(f, 45), QStringLiteral("45  1"));
      QCOMPARE(Boite(f, 49), QStringLiteral("49  0"));  // the complementary number does not count
      QCOMPARE(cases(f), attendu(false));
      f->boutonTrier()->click();
      QCOMPARE(Boite(f, 1), QStringLiteral("3  3"));
      QCOMPARE(cases(f), attendu(true));
      // A second click toggles back to number order.
      f->boutonTrier()->click();
      QCOMPARE(cases(f), attendu(false));
      f->boutonTrier()->click();  // left sorted by frequency
    }));
    // The next opening counts the table and the setting as they are now, in number order.
    loto().Complementaire = true;
    // With Complementaire on, the seventh number counts: 3 becomes 4 (three draws plus this
    // seventh number), 49 becomes 1 from the third draw, and 7 becomes 2, from the first draw's
    // seventh number and this draw's first.
    Ajoute({7, 8, 9, 10, 11, 12, 3});
    QVERIFY(Ouvre<stats::TNumeros>(main().action(app::Commande::FrequencesNumeros), [&](stats::TNumeros* f) {
      // The sort left on by frequency in the first opening is not kept: the window reopens in
      // number order.
      QVERIFY(!f->parFrequence());
      QCOMPARE(Boite(f, 3), QStringLiteral("3  4"));
      QCOMPARE(Boite(f, 49), QStringLiteral("49  1"));
      QCOMPARE(Boite(f, 7), QStringLiteral("7  2"));
      QCOMPARE(cases(f), attendu(false));
    }));
  }

  void tensSevensAndFinalsShowPresenceAbsenceAndSince_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("dizaines") << "dizaines";
    QTest::newRow("septaines") << "septaines";
    QTest::newRow("finales") << "finales";
  }
  void tensSevensAndFinalsShowPresenceAbsenceAndSince() {
    QFETCH(QString, fenetre);
    // Each row names the menu item, the expected caption and the core function whose result the
    // window must show.
    struct Cas {
      QAction* item;
      const char* caption;
      Presences (*calcul)(const Tirages&, const Reglages&);
    };
    const Cas cas =
        fenetre == "dizaines"    ? Cas{main().action(app::Commande::FrequencesDizaines), "Les dizaines", &Dizaine}
        : fenetre == "septaines" ? Cas{main().action(app::Commande::FrequencesSeptaines), "Les septaines", &Septaine}
                                 : Cas{main().action(app::Commande::FrequencesFinales), "Les finales", &Finale};
    // Two openings with a draw added between them show that each opening recomputes from the table
    // as it is then.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
      // Computed before the window opens, from the same table and settings the window reads.
      const Presences p = cas.calcul(loto().tirages, loto());
      QVERIFY(Ouvre<stats::TPresences>(cas.item, [&](stats::TPresences* f) {
        QCOMPARE(f->windowTitle(), QString::fromUtf8(cas.caption));
        // One more row than the core has lines: the header row 0.
        QCOMPARE(f->grille()->model()->rowCount(), static_cast<int>(p.lignes.size()) + 1);
        QCOMPARE(f->Cellule(0, 0), Q(p.coin));
        QCOMPARE(f->Cellule(0, 1), QStringLiteral("Présence"));
        QCOMPARE(f->Cellule(0, 3), QStringLiteral("Depuis"));
        for (std::size_t g = 0; g < p.lignes.size(); ++g) {
          const int r = static_cast<int>(g) + 1;
          QCOMPARE(f->Cellule(r, 0), Q(p.lignes[g].libelle));
          QCOMPARE(f->Cellule(r, 1).toInt(), p.lignes[g].presence);
          QCOMPARE(f->Cellule(r, 2).toInt(), p.lignes[g].absence);
          QCOMPARE(f->Cellule(r, 3), QString::number(p.lignes[g].depuis));
          // Every row splits the draws in two, so presence plus absence is always the number of
          // draws.
          QCOMPARE(f->Cellule(r, 1).toInt() + f->Cellule(r, 2).toInt(), NombreTirages(loto().tirages));
        }
      }));
      Ajoute({22, 23, 24, 25, 26, 27, 28});  // the next opening sees it
    }
  }

  void gapsGroupsAndLateNumbersShowTheCoreFigures() {
    // The first opening sees three draws, the second four; each expected figure is computed from
    // the core just before its window opens.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
      const Ecarts e = Ecart(loto().tirages, ReglesDe(Formule::Loto649));
      QVERIFY(Ouvre<stats::TEcarts>(main().action(app::Commande::Ecarts), [&](stats::TEcarts* f) {
        QCOMPARE(f->windowTitle(), Q(e.caption));
        for (int r = 0; r < kLignesEcarts; ++r) {
          QCOMPARE(f->Cellule(r, 0), QString::number(r));
          for (int c = 0; c < 6; ++c) {
            const int n = e.lignes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A zero in the core's table shows as an empty cell.
            QCOMPARE(f->Cellule(r, c + 1), n > 0 ? QString::number(n) : QString());
          }
        }
      }));
      const Groupes g = Groupe(loto().tirages, ReglesDe(Formule::Loto649));
      QVERIFY(Ouvre<stats::TGroupes>(main().action(app::Commande::Groupes), [&](stats::TGroupes* f) {
        QCOMPARE(f->windowTitle(), QStringLiteral("Groupes"));
        QCOMPARE(f->Cellule(1, 0), QStringLiteral("(-)   (+)"));
        QCOMPARE(f->Cellule(0, 3), QStringLiteral("N° 1-24"));
        QCOMPARE(f->Cellule(1, 2), QStringLiteral("et  5-9"));
        // Rows 2 to 8 of the window carry the core's seven lines of four columns, below the two
        // header rows.
        for (int r = 0; r < 7; ++r)
          for (int c = 0; c < 4; ++c)
            QCOMPARE(f->Cellule(r + 2, c + 1).toInt(),
                     g.lignes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        QCOMPARE(f->Cellule(9, 0), QStringLiteral("Total"));
        // The total row sums each column to the number of draws.
        for (int c = 1; c <= 4; ++c) QCOMPARE(f->Cellule(9, c).toInt(), NombreTirages(loto().tirages));
      }));
      const Retards late = Retardataires(loto().tirages, loto());
      QVERIFY(Ouvre<stats::TRetards>(main().action(app::Commande::Retards), [&](stats::TRetards* f) {
        QCOMPARE(f->windowTitle(), QStringLiteral("Les retardataires"));
        for (int l = 0; l < kLignesRetards; ++l) {
          QCOMPARE(f->Element(l)->text(), QString::number(late[static_cast<std::size_t>(l)].element));
          QCOMPARE(f->Retard(l)->text(), QString::number(late[static_cast<std::size_t>(l)].retard));
        }
      }));
      // Added after the three windows, so the next opening sees one draw more.
      Ajoute({40, 41, 42, 43, 44, 46, 1});
    }
    // The window keeps what its last opening showed: the four draws of the second pass, the fourth
    // dated 20240314 + 3, and not the fifth added after it.
    QCOMPARE(fenetres().ecarts->windowTitle(), QStringLiteral("Écarts au tirage 4 au 17/03/2024"));
    QCOMPARE(fenetres().ecarts->Cellule(0, 1), QStringLiteral("40"));
    // Row 0 begins with 40, from the latest of those four draws; row 3 begins with 4, which only
    // the oldest draw holds.
    QCOMPARE(fenetres().ecarts->Cellule(3, 1), QStringLiteral("4"));  // 4, 5, 6: only in the oldest draw
    QCOMPARE(fenetres().ecarts->Cellule(4, 1), QString());
  }

  void periodsDrawTheDistributionUnderTheirRanksOrSayThePeriodIsTooLong() {
    // A period of two draws: the title spans the last two dates, 15/03 and 16/03.
    loto().Periode = 2;
    QVERIFY(Ouvre<stats::TPeriodes>(main().action(app::Commande::SortiesParPeriodes), [&](stats::TPeriodes* f) {
      QCOMPARE(f->windowTitle(), QStringLiteral("Sorties par périodes [15/03/2024 - 16/03/2024]"));
      RecordingCanvas attendu;
      // The expected drawing is the core's axes then its curve on the same periods, in that order.
      Axes(attendu, Sorties(loto().tirages, loto()));
      Gauss(attendu, Sorties(loto().tirages, loto()));
      QCOMPARE(TextesDessin(*f), Textes(attendu));
      // 3 came out twice: written in column 2, at the bottom. Most numbers did not come out in
      // two draws: their column is taller than the scale, so the graph moves down and the
      // window grows to show it whole; it is as wide as the columns 0 to 17.
      const Periodes p = Sorties(loto().tirages, loto());
      QVERIFY(Decalage(p) > 0);
      // The window takes exactly the size the core computes for these periods.
      QCOMPARE(f->size(), QSize(Taille(p).largeur, Taille(p).hauteur));
      QVERIFY(f->width() >= 20 * 17 + 60 + 20);
      RecordingCanvas c;
      f->Dessine(c);
      const auto textes = c.texts();
      // Column 2 sits at x = 100, which is 60 + 2 × 20, the same origin and column width as the
      // minimum width above; the bottom of the graph is 280 pixels plus the downward shift.
      const int bas = 280 + Decalage(p);
      QVERIFY(std::any_of(textes.begin(), textes.end(),
                          [bas](const auto& t) { return t.texte == "3" && t.x1 == 100 && t.y1 == bas; }));
      // Each text starts at least at y = 40 and ends 13 pixels below its y within the window, so
      // no label is cut off.
      for (const auto& t : textes) QVERIFY2(t.y1 + 13 <= f->height() && t.y1 >= 40, t.texte.c_str());
    }));
    QVERIFY(services_->messages->textes.isEmpty());

    // 18 outputs of 3 in the period: no window, the message instead.
    loto().Periode = 49;
    // With a period of 49 and 15 more draws holding 3, all 18 draws fall in the period and 3 comes
    // out 18 times.
    for (int i = 0; i < 15; ++i) Ajoute({3, 8, 9, 15, 16, 17, 18});
    bool ouverte = false;
    // Not Ouvre, since no window must open here: if any modal window appears it is closed and
    // noted; otherwise the timer only fires in processEvents after the trigger has returned.
    QTimer::singleShot(0, [&] {
      if (QWidget* w = QApplication::activeModalWidget()) ouverte = true, w->close();
    });
    main().action(app::Commande::SortiesParPeriodes)->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!ouverte);
    QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Période trop longue")});
  }

  void graphsStartOnNumberOneAndPageKeysStepThroughTheNumbers_data() {
    QTest::addColumn<bool>("portrait");
    QTest::newRow("portrait") << true;
    QTest::newRow("déviations") << false;
  }
  void graphsStartOnNumberOneAndPageKeysStepThroughTheNumbers() {
    QFETCH(bool, portrait);
    // 70 draws: the graph holds its 60 bars.
    for (int i = 0; i < 67; ++i) Ajoute({1 + i % 40, 42, 43, 44, 45, 46, 47});
    QAction* item = portrait ? main().action(app::Commande::PortraitNumero) : main().action(app::Commande::Deviations);
    const QString caption =
        portrait ? QStringLiteral("Portrait d'un numéro") : QStringLiteral("Déviations d'un numéro");
    // The expected drawing of number x comes from the core, portrait or deviations as the row
    // asks.
    const auto attendu = [&](int x) {
      RecordingCanvas c;
      if (portrait) {
        Dessine(c, PNumero(loto().tirages, loto(), x));
      } else {
        Dessine(c, VNumero(loto().tirages, loto(), x));
      }
      return Textes(c);
    };
    const auto titre = [&](int x) {
      return (portrait ? QStringLiteral("Portrait du numéro ") : QStringLiteral("Déviation du numéro ")) +
             QString::number(x);
    };
    // Two openings: the second, after a draw is added, must start on number 1 again, not on the 49
    // the first one ended on.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
      QVERIFY(Ouvre<stats::TGrapheNumero>(item, [&](stats::TGrapheNumero* f) {
        QCOMPARE(f->windowTitle(), caption);
        QCOMPARE(f->numero(), 1);
        QCOMPARE(TextesDessin(*f), attendu(1));
        // The keys reach the window from the focused "Fermer" button.
        QTest::keyClick(f->boutonFermer(), Qt::Key_PageDown);
        QTest::keyClick(f->boutonFermer(), Qt::Key_PageDown);
        QCOMPARE(f->numero(), 3);
        QVERIFY(TextesDessin(*f).contains(titre(3)));
        QCOMPARE(TextesDessin(*f), attendu(3));
        QTest::keyClick(f, Qt::Key_PageUp);
        QCOMPARE(f->numero(), 2);
        f->navigation()->premier()->click();
        // Page Up on number 1 stays on 1: the numbers stop at the first.
        QTest::keyClick(f->boutonFermer(), Qt::Key_PageUp);
        QCOMPARE(f->numero(), 1);
        f->navigation()->dernier()->click();
        // Page Down on number 49 stays on 49: they stop at the last.
        QTest::keyClick(f->boutonFermer(), Qt::Key_PageDown);
        QCOMPARE(f->numero(), 49);
        QCOMPARE(TextesDessin(*f), attendu(49));
        f->navigation()->precedent()->click();
        QCOMPARE(f->numero(), 48);
        f->navigation()->suivant()->click();
        QCOMPARE(f->numero(), 49);
      }));
      // Each pass adds a draw, so the portrait's third opening below counts 70 + 2 = 72.
      Ajoute({1, 2, 3, 4, 5, 6, 7});  // reopened on number 1 of the table as it is now
    }
    if (portrait) {
      // The bar of the latest draw, 290 pixels high, painted blue through the window's canvas.
      QVERIFY(Ouvre<stats::TGrapheNumero>(item, [&](stats::TGrapheNumero* f) {
        QVERIFY(TextesDessin(*f).contains(QStringLiteral("Total des tirages : 72")));
        const QImage image = f->grab().toImage();
        // x = 8 × 59 + 55 = 527 falls inside the last of the 60 bars and 8 × 59 + 61 = 533 just
        // past it, both at height 300.
        QCOMPARE(image.pixelColor(8 * 59 + 55, 300), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(8 * 59 + 61, 300), QColor(Qt::white));
      }));
    }
  }

  void everyWindowOpensOnAnEmptyTable() {
    // With no draws at all, each of the ten windows must still open and paint.
    loto().tirages = {};
    QAction* items[] = {main().action(app::Commande::FrequencesNumeros),
                        main().action(app::Commande::FrequencesDizaines),
                        main().action(app::Commande::FrequencesSeptaines),
                        main().action(app::Commande::FrequencesFinales),
                        main().action(app::Commande::PortraitNumero),
                        main().action(app::Commande::Ecarts),
                        main().action(app::Commande::Groupes),
                        main().action(app::Commande::SortiesParPeriodes),
                        main().action(app::Commande::Retards),
                        main().action(app::Commande::Deviations)};
    for (QAction* item : items) {
      bool ouverte = false;
      test::QuandModal([&](QWidget* w) {
        // A null grab would mean the window could not be painted.
        ouverte = !w->grab().isNull();  // painted, graphs included
        w->close();
      });
      item->trigger();
      QVERIFY2(ouverte, qPrintable(item->text()));
    }
    // No window answered the empty table with a message.
    QVERIFY(services_->messages->textes.isEmpty());
    // The checks below read what each window kept from its opening on the empty table.
    QCOMPARE(Boite(fenetres().numeros, 1), QStringLiteral("1  0"));
    QCOMPARE(fenetres().finales->Cellule(10, 3), QStringLiteral("0"));
    // With no draw the gaps title has no date.
    QCOMPARE(fenetres().ecarts->windowTitle(), QStringLiteral("Écarts au tirage 0"));
    QCOMPARE(fenetres().ecarts->Cellule(0, 1), QString());
    QCOMPARE(fenetres().groupes->Cellule(9, 4), QStringLiteral("0"));
    QCOMPARE(fenetres().retards->Retard(0)->text(), QStringLiteral("0"));
    QCOMPARE(fenetres().periodes->windowTitle(), QStringLiteral("Sorties par périodes"));
    QVERIFY(TextesDessin(*fenetres().portrait).contains(QStringLiteral("Total des tirages : 0")));
    RecordingCanvas c;
    fenetres().deviations->Dessine(c);
    // The deviations graph draws no bar when there is no draw.
    QVERIFY(c.ops(RecordingCanvas::Type::Rectangle).empty());  // no bar
  }

  void helpHasATopicForEachStatistic() {
    const TAide& aide = *fenetres().aide;
    QStringList ancres;
    // The help's topics are gathered by anchor so each statistic can be looked up by name.
    for (const auto& r : aide.rubriques()) ancres << r.ancre;
    for (const char* ancre : {"stats-numero", "stats-dizaines", "stats-septaines", "stats-finales", "stats-portrait",
                              "stats-ecarts", "stats-groupes", "stats-periodes", "stats-retards", "stats-deviations"})
      QVERIFY2(ancres.contains(QLatin1String(ancre)), ancre);
    // Trouve returns the indices of the topics it finds; a search typed without accents must still
    // find the periods topic, the one naming its message.
    QVERIFY(aide.Trouve(QStringLiteral("periode trop longue")).contains(ancres.indexOf("stats-periodes")));
  }
};

// QTEST_MAIN builds the application object and runs every private slot of TestStats.
QTEST_MAIN(TestStats)
#include "TestStats.moc"

// The windows under EuroMillions and EuroDreams as a player drives them: the second pool's
// window (stars, dream number), the draws editor's fields and refusals, the groups a pool does
// not fill said under their grid, and every statistics window laid out on a real history.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "core/draws/Tirages.hpp"
#include "draws/TTirages.hpp"
#include "stats/TChance.hpp"
#include "stats/TFenetreStat.hpp"
#include "stats/TGrapheNumero.hpp"
#include "stats/TGroupes.hpp"
#include "stats/THasardOuPas.hpp"
#include "stats/TPresences.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Services.hpp"

using namespace ryx;
using namespace ryx::app;

namespace {

using Numeros = std::array<int, 7>;
struct Tirage {
  std::int32_t date;
  Numeros n;
};

// Every label of a window lies inside it and shows its whole text.
void VerifieEtiquettes(QWidget* w, const QString& nom) {
  for (const QLabel* l : w->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
    const QRect place(l->mapTo(w, QPoint(0, 0)), l->size());
    QVERIFY2(w->rect().contains(place), qPrintable(nom + QStringLiteral(" : ") + l->text()));
    // A wrapped text is as tall as its lines; any other as wide as its text.
    QVERIFY2(l->wordWrap() ? l->height() >= l->heightForWidth(l->width()) : l->width() >= l->sizeHint().width(),
             qPrintable(nom + QStringLiteral(" coupé : ") + l->text()));
  }
}

// The picture of a window, kept in the folder RYX_CAPTURES names when it is set.
void Garde(QWidget* w, const QString& nom) {
  const QImage image = w->grab().toImage();
  QVERIFY(!image.isNull());
  const QString sortie = qEnvironmentVariable("RYX_CAPTURES");
  if (!sortie.isEmpty()) image.save(QDir(sortie).filePath(nom + QStringLiteral(".png")));
}

}  // namespace

class TestFenetresJeux : public ryx::test::GuiTestBase {
  Q_OBJECT
  QTemporaryDir dossier_;

  TMainForm& main() { return *fenetres().mainForm; }
  Loto& loto() { return fenetres().loto->loto(); }

  // Shows game `f` with these draws, oldest first.
  void Jeu(Formule f, std::initializer_list<Tirage> tirages) {
    QVERIFY(main().ChoisitFormule(f));
    loto().tirages = {};
    std::size_t i = 0;
    for (const Tirage& t : tirages) {
      loto().tirages[i].date = t.date;
      for (std::size_t k = 0; k < 7; ++k) loto().tirages[i].n[k] = static_cast<std::uint8_t>(t.n[k]);
      ++i;
    }
  }
  // The same with draws written "yyyymmdd n1 ... n7".
  void Jeu(Formule f, const QStringList& tirages) {
    Jeu(f, {});
    std::size_t i = 0;
    for (const QString& t : tirages) {
      const QStringList champs = t.split(QLatin1Char(' '));
      QCOMPARE(champs.size(), 8);
      loto().tirages[i].date = champs[0].toInt();
      for (std::size_t k = 0; k < 7; ++k)
        loto().tirages[i].n[k] = static_cast<std::uint8_t>(champs[static_cast<qsizetype>(k) + 1].toInt());
      ++i;
    }
  }

  // Chooses a menu item; `verifie` looks at the modal window of class `Fenetre` it opens, which
  // is then closed. False when no such window opened.
  template <class Fenetre>
  bool Ouvre(Commande c, std::function<void(Fenetre*)> verifie) {
    bool ouverte = false;
    test::QuandModalDe<Fenetre>(ouverte, verifie, [](Fenetre* f) { f->reject(); });
    main().action(c)->trigger();
    return ouverte;
  }

  void Tape(draws::TTirages* t, const Numeros& n) {
    for (int i = 0; i < 7; ++i) {
      QSpinBox* s = t->champ(i);
      if (!s->isVisible()) continue;
      s->selectAll();
      QTest::keyClicks(s, QString::number(n[static_cast<std::size_t>(i)]));
    }
  }

 private slots:
  void initTestCase() {
    QDir::setCurrent(dossier_.path());
    InstalleServices();
    ui::Services::setProposeHistorique(false);
    CreeFenetres();
    main().show();
  }
  void init() { services_->messages->textes.clear(); }
  void cleanupTestCase() { DetruitFenetres(); }

  // The second pool's window and its menu item follow the game: the stars of the current era
  // only (a star 11 of 2015 is not counted), the dream number over every draw; the item's key
  // is a letter no other statistic uses. The 6/49 has none.
  void theSecondPoolsWindowShowsTheGamesPool_data() {
    QTest::addColumn<int>("jeu");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("valeurs");
    QTest::addColumn<QStringList>("lignes");  // "value outputs gap" for some values
    QTest::addColumn<QString>("ere");
    QTest::addColumn<QStringList>("tirages");
    QTest::newRow("EuroMillions") << 2 << "Étoiles" << 12 << QStringList{"1 1 1", "3 1 0", "11 0 2", "12 2 0", "9 0 2"}
                                  << "Depuis le 27/09/2016, étoiles de 1 à 12 : 2 tirages"
                                  << QStringList{"20150303 1 2 3 4 5 6 11", "20160927 1 2 3 4 5 12 1",
                                                 "20160930 6 7 8 9 10 3 12"};
    QTest::newRow("EuroDreams") << 3 << "Numéro dream" << 5 << QStringList{"5 1 1", "2 1 0", "1 0 2"} << ""
                                << QStringList{"20231106 1 2 3 4 5 6 5", "20231109 7 8 9 10 11 40 2"};
  }
  void theSecondPoolsWindowShowsTheGamesPool() {
    QFETCH(int, jeu);
    QFETCH(QString, nom);
    QFETCH(int, valeurs);
    QFETCH(QStringList, lignes);
    QFETCH(QString, ere);
    QFETCH(QStringList, tirages);
    Jeu(kFormules[static_cast<std::size_t>(jeu)], tirages);
    QAction* item = main().action(Commande::NumeroChance);
    QVERIFY(item->isEnabled());
    QString texte = item->text();
    QCOMPARE(texte.remove(QLatin1Char('&')), nom);
    // Its Alt letter is its own in the menu.
    const auto* menu = qobject_cast<QMenu*>(item->parent());
    QVERIFY(menu);
    const auto touche = [](const QAction* a) {
      const qsizetype et = a->text().indexOf(QLatin1Char('&'));
      return et < 0 ? QChar() : a->text().at(et + 1).toLower();
    };
    QVERIFY(!touche(item).isNull());
    for (const QAction* a : menu->actions())
      if (a != item) QVERIFY2(touche(a) != touche(item), qPrintable(a->text()));

    QVERIFY(Ouvre<stats::TChance>(Commande::NumeroChance, [&](stats::TChance* c) {
      QCOMPARE(c->windowTitle(), nom);
      QCOMPARE(c->Cellule(0, 0), nom);
      QCOMPARE(c->grille()->model()->rowCount(), valeurs + 1);
      for (int v = 1; v <= valeurs; ++v) QCOMPARE(c->Cellule(v, 0), QString::number(v));
      for (const QString& l : lignes) {
        const QStringList p = l.split(QLatin1Char(' '));
        const int v = p[0].toInt();
        QCOMPARE(c->Cellule(v, 1), p[1]);
        QCOMPARE(c->Cellule(v, 2), p[2]);
      }
      QCOMPARE(c->Ere(), ere);
      // The pool's name fits its column.
      QVERIFY(c->grille()->fontMetrics().horizontalAdvance(nom) + 8 <= c->grille()->columnWidth(0));
      // Every value's row is in sight, the era's text too.
      QVERIFY(c->grille()->geometry().bottom() < c->height());
      QVERIFY(c->grille()->viewport()->height() >= (valeurs + 1) * c->grille()->rowHeight(0));
      VerifieEtiquettes(c, nom);
      Garde(c, QStringLiteral("second-") + QString::number(jeu));
    }));

    // Back under 5/49 the window is the N° Chance's, ten values.
    Jeu(Formule::Loto549, {{20081006, {1, 2, 3, 4, 5, 0, 7}}});
    QCOMPARE(main().action(Commande::NumeroChance)->text(), QStringLiteral("N° &Chance"));
    QVERIFY(Ouvre<stats::TChance>(Commande::NumeroChance, [](stats::TChance* c) {
      QCOMPARE(c->windowTitle(), QStringLiteral("N° Chance"));
      QCOMPARE(c->grille()->model()->rowCount(), 11);
      QCOMPARE(c->Cellule(7, 1), QStringLiteral("1"));
      QCOMPARE(c->Ere(), QString());
      QCOMPARE(c->size(), QSize(591, 312));
    }));
    Jeu(Formule::Loto649, {});
    QVERIFY(!main().action(Commande::NumeroChance)->isEnabled());
  }

  // The draws editor names its fields after the game's columns, refuses a star out of the range
  // of its date's era and a repeated number with the editor's words, and keeps the draws typed
  // in the order drawn.
  void theDrawsEditorTakesEachGamesDraws() {
    Jeu(Formule::EuroMillions, {{20110506, {1, 2, 3, 4, 5, 9, 8}}});
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QStringLiteral("Tirages de l'EuroMillions"));
      const QString noms[] = {"N1", "N2", "N3", "N4", "N5", "E1", "E2"};
      for (int i = 0; i < 7; ++i) {
        QCOMPARE(t->etiquette(i)->text(), noms[i]);
        QCOMPARE(t->champ(i)->accessibleName(), noms[i]);  // what a screen reader says of the field
        QVERIFY(t->champ(i)->isVisible());
        QCOMPARE(t->grille()->model()->headerData(i + 2, Qt::Horizontal).toString(), noms[i]);
        QVERIFY(t->etiquette(i)->geometry().right() < t->champ(i)->geometry().left());
      }
      t->boutonAjouter()->click();
      test::TapeDate(t->champDate(), "06052011");
      Tape(t, {40, 2, 3, 4, 5, 10, 2});  // a star 10 before 10/05/2011
      t->boutonValider()->click();
      QCOMPARE(services_->messages->textes.value(0),
               QStringLiteral("« Étoiles » : de 1 à 9 pour un tirage du 06/05/2011."));
      Tape(t, {40, 2, 3, 4, 40, 1, 2});
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.value(1), QStringLiteral("Il y a deux nombres identiques."));
      QCOMPARE(t->editeur().NombreLignes(), 1);
      test::TapeDate(t->champDate(), "27092016");
      Tape(t, {50, 2, 3, 4, 5, 12, 11});  // the stars of 1 to 12 from 27/09/2016
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(services_->messages->textes.size(), 2);
      QCOMPARE(t->editeur().NombreLignes(), 2);
      t->boutonFermer()->click();
    });
    main().action(Commande::ConsulterTirages)->trigger();
    QCOMPARE(NombreTirages(loto().tirages), 2);
    QCOMPARE(loto().tirages[1].date, 20160927);
    QCOMPARE((std::vector<int>(loto().tirages[1].n.begin(), loto().tirages[1].n.end())),
             (std::vector<int>{50, 2, 3, 4, 5, 12, 11}));

    Jeu(Formule::EuroDreams, {});
    services_->messages->textes.clear();
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QStringLiteral("Tirages de l'EuroDreams"));
      QCOMPARE(t->etiquette(5)->text(), QStringLiteral("N6"));
      QCOMPARE(t->etiquette(6)->text(), QStringLiteral("Dream"));
      QVERIFY(t->champ(5)->isVisible() && t->champ(6)->isVisible());
      QVERIFY(t->etiquette(6)->geometry().right() < t->champ(6)->geometry().left());
      QVERIFY(!t->etiquette(6)->geometry().intersects(t->etiquette(5)->geometry()));
      QCOMPARE(t->grille()->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Dream"));
      test::TapeDate(t->champDate(), "09112023");
      Tape(t, {1, 2, 3, 4, 5, 40, 6});
      t->boutonValider()->click();
      QCOMPARE(services_->messages->textes.value(0),
               QStringLiteral("« Numéro dream » : de 1 à 5 pour un tirage du 09/11/2023."));
      Tape(t, {1, 2, 3, 4, 5, 41, 5});
      t->boutonValider()->click();
      QCOMPARE(services_->messages->textes.value(1), QStringLiteral("Le numéro va de 1 à 40."));
      test::TapeDate(t->champDate(), "02112023");
      Tape(t, {1, 2, 3, 4, 5, 40, 5});
      t->boutonValider()->click();
      QCOMPARE(
          services_->messages->textes.value(2),
          QStringLiteral("L'EuroDreams commence le 06/11/2023 : le 02/11/2023 n'a pas de tirage de l'EuroDreams."));
      QCOMPARE(t->editeur().NombreLignes(), 0);
      t->boutonFermer()->click();
    });
    main().action(Commande::ConsulterTirages)->trigger();
  }

  // A last ten or seven the game's pool does not fill is said under the grid, which shows every
  // group of the pool; the Lotos' windows have no note.
  void aShortLastGroupIsSaidUnderTheGrid_data() {
    QTest::addColumn<int>("jeu");
    QTest::addColumn<int>("commande");
    QTest::addColumn<int>("groupes");
    QTest::addColumn<QString>("derniere");
    QTest::addColumn<QString>("note");
    const int dizaines = static_cast<int>(Commande::FrequencesDizaines);
    const int septaines = static_cast<int>(Commande::FrequencesSeptaines);
    const int finales = static_cast<int>(Commande::FrequencesFinales);
    QTest::newRow("EuroMillions, dizaines") << 2 << dizaines << 6 << "Dizaine 5"
                                            << "La dernière dizaine ne compte qu'un numéro (50).";
    QTest::newRow("EuroMillions, septaines") << 2 << septaines << 8 << "Septaine 50"
                                             << "La dernière septaine ne compte qu'un numéro (50).";
    QTest::newRow("EuroMillions, finales") << 2 << finales << 10 << "Finale 9"
                                           << "";
    QTest::newRow("EuroDreams, dizaines") << 3 << dizaines << 5 << "Dizaine 4"
                                          << "La dernière dizaine ne compte qu'un numéro (40).";
    QTest::newRow("EuroDreams, septaines") << 3 << septaines << 6 << "Septaine 36-40"
                                           << "La dernière septaine ne compte que 5 numéros (36 à 40).";
    QTest::newRow("Loto 5/49, dizaines") << 1 << dizaines << 5 << "Dizaine 4"
                                         << "";
    QTest::newRow("Loto 5/49, septaines") << 1 << septaines << 7 << "Septaine 43-49"
                                          << "";
  }
  void aShortLastGroupIsSaidUnderTheGrid() {
    QFETCH(int, jeu);
    QFETCH(int, commande);
    QFETCH(int, groupes);
    QFETCH(QString, derniere);
    QFETCH(QString, note);
    // Numbers every game has: the figures are the core's, the window's layout is checked here.
    Jeu(kFormules[static_cast<std::size_t>(jeu)],
        {{20240102, {36, 40, 3, 4, 5, 1, 2}}, {20240105, {35, 14, 23, 1, 2, 3, 4}}});
    QVERIFY(Ouvre<stats::TPresences>(static_cast<Commande>(commande), [&](stats::TPresences* p) {
      QCOMPARE(p->grille()->model()->rowCount(), groupes + 1);
      QCOMPARE(p->Cellule(groupes, 0), derniere);
      QCOMPARE(p->Note(), note);
      // The grid shows its last group whole, and the note stands below it, inside the window.
      QVERIFY(p->grille()->viewport()->height() >= (groupes + 1) * p->grille()->rowHeight(0));
      const QLabel* l = nullptr;
      for (const QLabel* e : p->findChildren<QLabel*>())
        if (e->isVisibleTo(p) && e->text() == note) l = e;
      QCOMPARE(l != nullptr, !note.isEmpty());
      if (l) QVERIFY(l->geometry().top() > p->grille()->geometry().bottom());
      VerifieEtiquettes(p, derniere);
    }));
  }

  // The groups halve the game's pool; "Hasard ou pas ?" tests the stars of each era.
  void theGroupsAndTheChanceTestFollowThePool() {
    Jeu(Formule::EuroMillions, {{20110506, {1, 2, 3, 4, 5, 9, 8}},
                                {20150303, {1, 2, 3, 4, 50, 11, 1}},
                                {20160927, {26, 27, 28, 29, 30, 12, 1}}});
    QVERIFY(Ouvre<stats::TGroupes>(Commande::Groupes, [](stats::TGroupes* g) {
      QCOMPARE(g->Cellule(0, 3), QStringLiteral("N° 1-25"));
      QCOMPARE(g->Cellule(1, 3), QStringLiteral("et 26-50"));
      QCOMPARE(g->Cellule(2, 0), QStringLiteral("(5 - 0)"));
      QCOMPARE(g->Cellule(2, 3), QStringLiteral("1"));  // 1-5 in the first half
      QCOMPARE(g->Cellule(7, 3), QStringLiteral("1"));  // 26-30 in the second
    }));
    QVERIFY(Ouvre<stats::THasardOuPas>(Commande::HasardOuPas, [](stats::THasardOuPas* h) {
      QVERIFY(h->sectionChance()->isVisible());
      QCOMPARE(h->sectionChance()->title(), QStringLiteral("Sorties des étoiles"));
      const QStringList eres = h->valeur("eresChance")->text().split(QLatin1Char('\n'));
      QCOMPARE(eres.size(), 3);
      QVERIFY2(eres[0].startsWith(QStringLiteral("De 1 à 9 depuis le 13/02/2004 : 1 tirage, X²\u00A0=\u00A0")),
               qPrintable(eres[0]));
      QVERIFY2(eres[2].startsWith(QStringLiteral("De 1 à 12 depuis le 27/09/2016 : 1 tirage, X²\u00A0=\u00A0")),
               qPrintable(eres[2]));
      QVERIFY(h->valeur("explicationRetard")->text().contains(QStringLiteral("l'un des 50 numéros")));
    }));
    Jeu(Formule::EuroDreams, {{20231106, {1, 2, 3, 4, 5, 6, 5}}});
    QVERIFY(Ouvre<stats::THasardOuPas>(Commande::HasardOuPas, [](stats::THasardOuPas* h) {
      QCOMPARE(h->sectionChance()->title(), QStringLiteral("Sorties du numéro dream"));
      QVERIFY(!h->valeur("eresChance")->isVisible());
      QVERIFY(h->valeur("explicationRetard")->text().contains(QStringLiteral("l'un des 40 numéros")));
    }));
  }

  // The portrait and the deviations step through the game's numbers: "Dernier" reaches its last
  // one, and the delay is said of the game's pool.
  void theGraphsReachTheGamesLastNumber_data() {
    QTest::addColumn<int>("jeu");
    QTest::addColumn<int>("commande");
    QTest::addColumn<int>("dernier");
    const int portrait = static_cast<int>(Commande::PortraitNumero);
    const int deviations = static_cast<int>(Commande::Deviations);
    QTest::newRow("EuroMillions, portrait") << 2 << portrait << 50;
    QTest::newRow("EuroMillions, déviations") << 2 << deviations << 50;
    QTest::newRow("EuroDreams, portrait") << 3 << portrait << 40;
    QTest::newRow("Loto 5/49, déviations") << 1 << deviations << 49;
  }
  void theGraphsReachTheGamesLastNumber() {
    QFETCH(int, jeu);
    QFETCH(int, commande);
    QFETCH(int, dernier);
    Jeu(kFormules[static_cast<std::size_t>(jeu)],
        {{20240102, {36, 40, 3, 4, 5, 1, 2}}, {20240105, {35, 14, 23, 1, 2, 3, 4}}});
    QVERIFY(Ouvre<stats::TGrapheNumero>(static_cast<Commande>(commande), [&](stats::TGrapheNumero* g) {
      QCOMPARE(g->numero(), 1);
      g->navigation()->dernier()->click();
      QCOMPARE(g->numero(), dernier);
      QTest::keyClick(g->boutonFermer(), Qt::Key_PageDown);  // no number beyond the pool
      QCOMPARE(g->numero(), dernier);
      VerifieEtiquettes(g, QString::number(dernier));
    }));
  }

  // Every statistics window under EuroMillions, on twenty years of draws (Tuesday and Friday,
  // the stars in the range of each draw's era): all its texts in sight; RYX_CAPTURES=<folder>
  // keeps the pictures.
  void everyStatisticsWindowUnderEuroMillions() {
    const Regles& r = ReglesDe(Formule::EuroMillions);
    Jeu(Formule::EuroMillions, {});
    std::uint32_t graine = 12345;
    const auto hasard = [&graine](int max) {
      graine = graine * 1103515245u + 12345u;
      return static_cast<int>((graine >> 16) % static_cast<std::uint32_t>(max)) + 1;
    };
    QDate jour(2004, 2, 13);
    for (std::size_t i = 0; jour.year() < 2024; ++i, jour = jour.addDays(jour.dayOfWeek() == 5 ? 4 : 3)) {
      TTirage& t = loto().tirages[i];
      t.date = jour.year() * 10000 + jour.month() * 100 + jour.day();
      const Ere& ere = EreDu(r, t.date);
      for (std::size_t k = 0; k < 7; ++k) {
        const bool etoile = k >= ere.second.place;
        const std::size_t debut = etoile ? ere.second.place : 0;
        int n = 0;
        do n = hasard(etoile ? ere.second.max : ere.numeros.max);
        while (std::find(t.n.begin() + static_cast<std::ptrdiff_t>(debut), t.n.begin() + static_cast<std::ptrdiff_t>(k),
                         n) != t.n.begin() + static_cast<std::ptrdiff_t>(k));
        t.n[k] = static_cast<std::uint8_t>(n);
      }
    }
    QVERIFY(NombreTirages(loto().tirages) > 2000);
    const std::pair<Commande, const char*> fenetres[] = {{Commande::FrequencesNumeros, "em-numeros"},
                                                         {Commande::FrequencesDizaines, "em-dizaines"},
                                                         {Commande::FrequencesSeptaines, "em-septaines"},
                                                         {Commande::FrequencesFinales, "em-finales"},
                                                         {Commande::PortraitNumero, "em-portrait"},
                                                         {Commande::Ecarts, "em-ecarts"},
                                                         {Commande::Groupes, "em-groupes"},
                                                         {Commande::SortiesParPeriodes, "em-periodes"},
                                                         {Commande::Retards, "em-retards"},
                                                         {Commande::Deviations, "em-deviations"},
                                                         {Commande::NumeroChance, "em-etoiles"},
                                                         {Commande::HasardOuPas, "em-hasard"}};
    for (const auto& [commande, nom] : fenetres) {
      bool vue = false;
      test::QuandModal([&, nom = QString::fromLatin1(nom)](QWidget* w) {
        vue = true;
        VerifieEtiquettes(w, nom);
        Garde(w, nom);
        qobject_cast<QDialog*>(w)->reject();
      });
      main().action(commande)->trigger();
      QVERIFY2(vue, nom);
    }
  }
};

QTEST_MAIN(TestFenetresJeux)
#include "TestFenetresJeux.moc"

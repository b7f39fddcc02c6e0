// The draws editor as the user drives it: add, change, delete, navigate, close.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "draws/TTirages.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/ChampDate.hpp"

using namespace ryx;
using namespace ryx::app;

class TestEditeurTirages : public ryx::test::GuiTestBase {
  Q_OBJECT
  QTemporaryDir dossier_;
  Loto& loto() { return fenetres().loto->loto(); }

  void Tape(draws::TTirages* t, std::array<int, 7> n) {
    for (int i = 0; i < 7; ++i) {
      QSpinBox* s = t->champ(i);
      s->selectAll();
      QTest::keyClicks(s, QString::number(n[static_cast<std::size_t>(i)]));
    }
  }

 private slots:
  void init() {
    QDir::setCurrent(dossier_.path());
    InstalleServices();
    CreeFenetres();
    fenetres().mainForm->show();
    for (int i = 0; i < 3; ++i) {
      loto().tirages[static_cast<std::size_t>(i)].date = 20260101 + i;
      loto().tirages[static_cast<std::size_t>(i)].n = {1, 2, 3, 4, 5, 6, static_cast<std::uint8_t>(10 + i)};
    }
  }
  void cleanup() { DetruitFenetres(); }

  void addChangeDeleteThenCloseHandsTheGridBack() {
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QStringLiteral("Tirages"));
      QCOMPARE(t->editeur().selection(), 3);  // the latest draw is selected and shown
      QCOMPARE(t->champ(6)->value(), 12);
      QTest::keyClick(t->grille(), Qt::Key_Home);  // the first draw is one key away
      QCOMPARE(t->editeur().selection(), 1);
      QCOMPARE(t->champ(6)->value(), 10);
      t->boutonAjouter()->click();  // "Ajouter"
      QCOMPARE(t->champDate()->date(), 20261212);
      Tape(t, {45, 3, 19, 33, 22, 41, 7});
      QTest::keyClick(t->champ(2), Qt::Key_Return);  // Enter in a number field validates
      QCOMPARE(t->editeur().NombreLignes(), 4);
      Tape(t, {45, 3, 19, 33, 22, 41, 8});
      QTest::keyClick(t->champDate(), Qt::Key_Return);  // and in the date field: the draw put right
      QCOMPARE(t->editeur().NombreLignes(), 4);
      QCOMPARE(t->grille()->model()->index(3, 8).data().toString(), QStringLiteral("8"));
      QCOMPARE(t->grille()->model()->index(3, 2).data().toString(), QStringLiteral("3"));

      Tape(t, {5, 6, 7, 8, 9, 10, 5});
      t->boutonValider()->click();
      QCOMPARE(services_->messages->textes.value(0), QStringLiteral("Il y a deux nombres identiques."));

      t->navigation()->dernier()->click();  // "Dernier"
      QCOMPARE(t->editeur().selection(), 4);
      t->navigation()->precedent()->click();  // "Précédent"
      t->navigation()->precedent()->click();
      QCOMPARE(t->editeur().selection(), 2);
      t->boutonSupprimer()->click();  // "Supprimer" the second draw
      QCOMPARE(t->editeur().NombreLignes(), 3);
      t->boutonFermer()->click();  // "Fermer"
    });
    loto().TiragesModifies = false;
    fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    QVERIFY(loto().TiragesModifies);
    QCOMPARE(NombreTirages(loto().tirages), 3);
    QCOMPARE(loto().tirages[1].date, 20260103);
    QCOMPARE(loto().tirages[2].date, 20261212);
    QCOMPARE(LigneTirage(loto().tirages[2], Formule::Loto649), std::string("20261212;3;19;22;33;41;45;8"));
  }

  // The editor opens on most of the screen's height with every column in view, and keeps the
  // size the player gives it when it opens again.
  void theEditorOpensTallAndKeepsThePlayersSize() {
    const QRect ecran = fenetres().mainForm->screen()->availableGeometry();
    QSize donnee;
    for (int fois = 0; fois < 2; ++fois) {
      test::QuandModal([&](QWidget* w) {
        auto* t = qobject_cast<draws::TTirages*>(w);
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        if (fois == 0) {
          QVERIFY2(t->height() >= ecran.height() * 3 / 4, qPrintable(QString::number(t->height())));
          QTableView* g = t->grille();
          int colonnes = 0;
          for (int c = 0; c < g->model()->columnCount(); ++c) colonnes += g->columnWidth(c);
          QVERIFY(colonnes <= g->viewport()->width());
          QVERIFY(g->viewport()->height() / g->rowHeight(0) >= 20);
          QVERIFY(t->geometry().bottom() <= ecran.bottom());
          const int margeFermer = t->width() - t->boutonFermer()->geometry().right(),
                    margeListe = t->width() - g->geometry().right();
          // The player drags the window's corner.
          t->windowHandle()->resize(t->width() + 60, t->height() - 100);
          QTRY_COMPARE(t->height(), ecran.height() * 4 / 5 - 100);
          donnee = t->size();
          // "Fermer" stays at the tool bar's right end, and the list takes the width.
          QCOMPARE(t->width() - t->boutonFermer()->geometry().right(), margeFermer);
          QCOMPARE(t->width() - g->geometry().right(), margeListe);
        } else {
          QCOMPARE(t->size(), donnee);
        }
        t->boutonFermer()->click();
      });
      fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    }
  }

  // A number typed outside 1..49 stays as typed, and is refused with its reason: a 50 does not
  // become a 5, nor a 0 a 1.
  void aNumberOutsideItsBoundsIsRefusedAsTyped() {
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      const std::array<std::array<int, 7>, 2> refuses = {{{50, 3, 19, 33, 22, 41, 7}, {45, 3, 19, 33, 22, 41, 0}}};
      for (const auto& n : refuses) {
        t->boutonAjouter()->click();
        Tape(t, n);
        QCOMPARE(t->champ(0)->text(), QString::number(n[0]));
        QTest::keyClick(t->champ(6), Qt::Key_Return);
        QCOMPARE(services_->messages->textes.takeLast(), QStringLiteral("Le numéro va de 1 à 49."));
        QCOMPARE(t->editeur().NombreLignes(), 3);
      }
      Tape(t, {49, 3, 19, 33, 22, 41, 1});
      QTest::keyClick(t->champ(6), Qt::Key_Return);
      QCOMPARE(t->editeur().NombreLignes(), 4);
      QVERIFY(services_->messages->textes.isEmpty());
      t->boutonFermer()->click();
    });
    fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    QCOMPARE(LigneTirage(loto().tirages[3], Formule::Loto649), std::string("20261212;3;19;22;33;41;49;1"));
  }

  // The grid ends a few rows below the last draw, follows the draws added and deleted, and an
  // empty table offers today's date.
  void theGridEndsJustBelowTheLastDraw() {
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      const auto* modele = t->grille()->model();
      QCOMPARE(modele->rowCount(), 3 + 3);
      QCOMPARE(t->focusWidget(), static_cast<QWidget*>(t->grille()));
      QTest::keyClick(t->grille(), Qt::Key_Home);
      QTest::keyClick(t->grille(), Qt::Key_End);
      QCOMPARE(t->editeur().selection(), 3);
      t->boutonAjouter()->click();  // "Ajouter"
      Tape(t, {45, 3, 19, 33, 22, 41, 7});
      t->boutonValider()->click();  // "Valider"
      QCOMPARE(modele->rowCount(), 4 + 3);
      QCOMPARE(modele->index(3, 1).data().toString(), QStringLiteral("12/12/2026"));
      QTest::keyClick(t->grille(), Qt::Key_Home);
      t->boutonSupprimer()->click();  // "Supprimer" the first draw
      t->boutonSupprimer()->click();
      QCOMPARE(modele->rowCount(), 2 + 3);
      t->boutonFermer()->click();
    });
    fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    QCOMPARE(NombreTirages(loto().tirages), 2);
    QCOMPARE(fenetres().mainForm->panneauTirages()->text(), QStringLiteral("2 tirages, dernier le 12/12/2026"));

    loto().RazTirages();
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QCOMPARE(t->champDate()->date(), 20261212);
      QCOMPARE(t->grille()->model()->rowCount(), 3);
      t->boutonFermer()->click();
    });
    fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    QCOMPARE(fenetres().mainForm->panneauTirages()->text(), QStringLiteral("Aucun tirage"));
  }

  // The date of a draw typed with or without slashes; a date that is not one, or an incomplete
  // one, is refused by Enter and by "Valider" alike, and the draw is not written.
  void aDrawDateIsTypedWithOrWithoutSlashes() {
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      QVERIFY(QTest::qWaitForWindowActive(t));
      const auto* modele = t->grille()->model();
      const QString formes[] = {"04/10/2008", "05102008", "6/1/2008"};
      for (const QString& frappe : formes) {
        t->boutonAjouter()->click();  // "Ajouter": the date field has the focus, with today's date
        QVERIFY(t->champDate()->hasFocus());
        test::TapeDate(t->champDate(), frappe);
        Tape(t, {1, 2, 3, 4, 5, 6, 7});
        QTest::keyClick(t->champDate(), Qt::Key_Return);
      }
      QCOMPARE(t->editeur().NombreLignes(), 6);
      QCOMPARE(modele->index(3, 1).data().toString(), QStringLiteral("04/10/2008"));
      QCOMPARE(modele->index(4, 1).data().toString(), QStringLiteral("05/10/2008"));
      QCOMPARE(modele->index(5, 1).data().toString(), QStringLiteral("06/01/2008"));
      QVERIFY(services_->messages->textes.isEmpty());

      t->boutonAjouter()->click();
      test::TapeDate(t->champDate(), "31022008");
      Tape(t, {1, 2, 3, 4, 5, 6, 7});
      QTest::keyClick(t->champDate(), Qt::Key_Return);
      QCoreApplication::processEvents();
      QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Date : le 31/02/2008 n'existe pas")});
      QCOMPARE(t->editeur().NombreLignes(), 6);
      QVERIFY(t->champDate()->hasFocus());
      QCOMPARE(t->champDate()->texte(), QStringLiteral("31/02/2008"));  // never turned into another date

      t->champDate()->Vide();
      QTest::keyClicks(t->champDate(), "0410");
      QTest::mouseClick(t->boutonValider(), Qt::LeftButton);  // leaving the field and "Valider": one message
      QCoreApplication::processEvents();
      QCOMPARE(services_->messages->textes.size(), 2);
      QCOMPARE(services_->messages->textes.last(), ui::kRefusDate);
      QCOMPARE(t->editeur().NombreLignes(), 6);
      QVERIFY(t->champDate()->hasFocus());
      t->boutonFermer()->click();
    });
    fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    QCOMPARE(NombreTirages(loto().tirages), 6);
    QCOMPARE(loto().tirages[5].date, 20080106);
  }

  // The player's keys: an Alt letter for every button, Tab through every one of them, the count
  // of draws in the tool bar, the draw just validated highlighted (a correction then changes it
  // and no other), and a deletion that asks first and keeps the draw unless agreed to.
  void theKeysCountAndQuestionsOfTheEditor() {
    test::QuandModal([this](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      QVERIFY(t);
      QVERIFY(QTest::qWaitForWindowActive(t));
      QCOMPARE(t->compte()->text(), QStringLiteral("3 tirages"));

      QList<QWidget*> atteints;
      for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        atteints << QApplication::focusWidget();
      }
      for (QWidget* b : {static_cast<QWidget*>(t->boutonValider()), static_cast<QWidget*>(t->boutonAjouter()),
                         static_cast<QWidget*>(t->boutonSupprimer()), static_cast<QWidget*>(t->boutonFermer()),
                         static_cast<QWidget*>(t->navigation()->premier())})
        QVERIFY2(atteints.contains(b),
                 qPrintable(b->metaObject()->className() + b->property("text").toString() + b->toolTip()));

      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);  // "Ajouter"
      QTRY_VERIFY(t->editeur().ModeAjout());  // a button's letter clicks it after its short press
      Tape(t, {45, 3, 19, 33, 22, 41, 7});
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);  // "Valider"
      QTRY_COMPARE(t->editeur().NombreLignes(), 4);
      QCOMPARE(t->editeur().selection(), 4);
      QCOMPARE(t->grille()->currentIndex().row(), 3);
      QCOMPARE(t->compte()->text(), QStringLiteral("4 tirages"));
      t->champ(6)->selectAll();
      QTest::keyClicks(t->champ(6), QStringLiteral("8"));  // the complementary number put right
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
      QTRY_COMPARE(t->grille()->model()->index(3, 8).data().toString(), QStringLiteral("8"));
      QCOMPARE(t->editeur().NombreLignes(), 4);
      QCOMPARE(t->grille()->model()->index(0, 8).data().toString(), QStringLiteral("10"));

      services_->messages->reponsesOk << false;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);  // "Supprimer", then "Annuler"
      QTRY_COMPARE(services_->messages->textes.value(0), QStringLiteral("Supprimer le tirage du 12/12/2026 ?"));
      QCOMPARE(t->editeur().NombreLignes(), 4);
      services_->messages->reponsesOk << true;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);  // "Supprimer", then "OK"
      QTRY_COMPARE(t->editeur().NombreLignes(), 3);
      QCOMPARE(t->compte()->text(), QStringLiteral("3 tirages"));
      // The last draw went: the fields show the draw now last, which is highlighted.
      QCOMPARE(t->editeur().selection(), 3);
      QCOMPARE(t->champDate()->date(), 20260103);
      QCOMPARE(t->champ(6)->value(), 12);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);  // "Fermer"
    });
    fenetres().mainForm->action(app::Commande::ConsulterTirages)->trigger();
    QCOMPARE(NombreTirages(loto().tirages), 3);
  }

  void theCloseBoxKeepsTheChangesToo() {
    test::QuandModal([](QWidget* w) {
      auto* t = qobject_cast<draws::TTirages*>(w);
      t->grille()->selectRow(1);
      t->boutonSupprimer()->click();
      t->close();
    });
    fenetres().mainForm->bouton(app::Commande::ConsulterTirages)->click();
    QCOMPARE(NombreTirages(loto().tirages), 2);
  }
};

QTEST_MAIN(TestEditeurTirages)
#include "TestEditeurTirages.moc"

// The five accessories as the user reaches them from the "&Utilitaires" menu: each window's keys,
// what it keeps between showings, and the notepad's file from start to close.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <ctime>

#include "app/Fenetres.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "commun/LitFichier.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "utilitaires/BoutonHautBas.hpp"
#include "utilitaires/TBlocnotes.hpp"
#include "utilitaires/TCalendrier.hpp"
#include "utilitaires/TEurof.hpp"
#include "utilitaires/THorloge.hpp"
#include "utilitaires/TPocket.hpp"

using namespace ryx;
using namespace ryx::app;
using ryx::utilitaires::Champ;

namespace {

// Types each character into whatever has the focus in `fenetre` at that moment, as a person
// types; "\n" is Enter and "\x1b" Escape.
void Tape(QWidget* fenetre, const QString& touches) {
  for (const QChar c : touches) {
    QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
    if (c == QLatin1Char('\n'))
      QTest::keyClick(cible, Qt::Key_Return);
    else if (c == QLatin1Char('\x1b'))
      QTest::keyClick(cible, Qt::Key_Escape);
    else
      QTest::keyClick(cible, c.toLatin1());
  }
}

// Types any text, accents included, into `w` key by key.
void TapeTexte(QWidget* w, const QString& texte) {
  for (const QChar c : texte) {
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &relache);
  }
}

// What the program asked of the system clock; it never reaches the machine's own.
struct HeureSystemeEssai : utilitaires::HeureSysteme {
  std::vector<std::time_t>* demandes;
  std::string refus;
  explicit HeureSystemeEssai(std::vector<std::time_t>* d, std::string r = {}) : demandes(d), refus(std::move(r)) {}
  std::string Regle(std::time_t instant) override {
    demandes->push_back(instant);
    return refus;
  }
};

std::time_t Utc(int a, int mo, int j, int h, int mn, int s) {
  std::tm t{};
  t.tm_year = a - 1900, t.tm_mon = mo - 1, t.tm_mday = j, t.tm_hour = h, t.tm_min = mn, t.tm_sec = s;
  return ::timegm(&t);
}

}  // namespace

class TestOutils : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier_;
  QString ancien_;

  TMainForm& main() { return *fenetres().mainForm; }

  // Starts the program in a fresh directory on the day `aujourdhui`, optionally holding files.
  void Demarre(QDateTime aujourdhui = {}, std::function<void(const QString&)> prepare = {}) {
    dossier_ = std::make_unique<QTemporaryDir>();
    if (prepare) prepare(dossier_->path());
    QDir::setCurrent(dossier_->path());
    InstalleServices();
    if (aujourdhui.isValid()) services_->temps->instant = aujourdhui;
    CreeFenetres();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }

  // Chooses a menu item and lets `verifie` work in the modal window it opens. The window is
  // closed afterwards if the checks left it open; false when it did not open.
  template <class Fenetre>
  bool Ouvre(QAction* item, std::function<void(Fenetre*)> verifie) {
    bool ouverte = false;
    test::QuandModal([&](QWidget* w) {
      auto* f = qobject_cast<Fenetre*>(w);
      if (f) {
        ouverte = true;
        verifie(f);
      }
      if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
    item->trigger();
    return ouverte;
  }

 private slots:
  void initTestCase() { ancien_ = QDir::currentPath(); }
  void cleanup() {
    if (fenetres().mainForm) DetruitFenetres();
    QDir::setCurrent(ancien_);
  }

  void windowsAreCreatedInTheirOrderAndNamed() {
    Demarre();
    const QList<QDialog*> dialogues = main().findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    const QList<QDialog*> outils = {fenetres().calendrier, fenetres().horloge, fenetres().eurof, fenetres().pocket,
                                    fenetres().blocnotes};
    const qsizetype premier = dialogues.indexOf(fenetres().calendrier);
    QVERIFY(premier > dialogues.indexOf(reinterpret_cast<QDialog*>(fenetres().aboutBox)));
    QCOMPARE(dialogues.mid(premier, 5), outils);
    QStringList titres;
    for (QDialog* d : outils) titres << d->windowTitle();
    QCOMPARE(titres, (QStringList{"Calendrier", "Horloge", "Convertisseur euro", "Calculatrice", "Bloc-notes"}));
  }

  void helpHasATopicPerAccessoryLinkedFromTheMenuTopic() {
    Demarre();
    QStringList ancres;
    for (const auto& r : fenetres().aide->rubriques()) ancres << r.ancre;
    for (const char* a :
         {"outils-calendrier", "outils-calculatrice", "outils-horloge", "outils-euro", "outils-blocnotes"})
      QVERIFY2(ancres.contains(QLatin1String(a)), a);
    QVERIFY(fenetres()
                .aide->Trouve(QStringLiteral("Débordement flottant"))
                .contains(ancres.indexOf("outils-calculatrice")));
  }

  void calendarStepsMonthsWithItsKeysAndKeepsTheDay() {
    Demarre(QDateTime(QDate(2024, 3, 31), QTime(9, 0)));
    QVERIFY(Ouvre<utilitaires::TCalendrier>(main().action(app::Commande::Calendrier), [](utilitaires::TCalendrier* c) {
      QCOMPARE(c->titre(), QStringLiteral("mars  2024"));
      QCOMPARE(c->textes().value(0), QStringLiteral("dim. lun. mar. mer. jeu. ven. sam."));
      QCOMPARE(c->textes().value(6), QStringLiteral("31      "));  // 31 March 2024 is a Sunday
      QCOMPARE(c->jourSurligne(), 31);
      QCOMPARE(c->focusWidget(), c->grilleJours());
      QTest::keyClick(c->grilleJours(), Qt::Key_PageUp);  // the last day of a leap February
      QCOMPARE(c->titre(), QStringLiteral("février  2024"));
      QCOMPARE(c->jourSurligne(), 29);
      QTest::keyClick(c->grilleJours(), Qt::Key_Left);
      QTest::keyClick(c->grilleJours(), Qt::Key_Up);
      QCOMPARE(c->selection(), (utilitaires::Jour{2024, 2, 21}));
      QTest::keyClick(c->grilleJours(), Qt::Key_Up);
      QTest::keyClick(c->grilleJours(), Qt::Key_Up);
      QTest::keyClick(c->grilleJours(), Qt::Key_Up);  // past the first day: stays in the month
      QCOMPARE(c->selection(), (utilitaires::Jour{2024, 2, 7}));
      // The keys work on the buttons too, and so do the buttons themselves.
      for (int i = 0; i < 10; ++i) QTest::keyClick(c->boutonMoisSuivant(), Qt::Key_PageDown);
      QCOMPARE(c->titre(), QStringLiteral("décembre  2024"));
      c->boutonMoisSuivant()->click();
      QCOMPARE(c->titre(), QStringLiteral("janvier  2025"));
      c->boutonMoisPrecedent()->click();
      c->boutonMoisPrecedent()->click();
      QCOMPARE(c->titre(), QStringLiteral("novembre  2024"));
      // A click on a day picks it; a click on an empty cell or a day name keeps it.
      const QRect jour12 = c->grilleJours()->visualItemRect(c->grilleJours()->item(3, 2));
      QCOMPARE(c->grilleJours()->item(3, 2)->text(), QStringLiteral("12"));
      QTest::mouseClick(c->grilleJours()->viewport(), Qt::LeftButton, {}, jour12.center());
      QCOMPARE(c->jourSurligne(), 12);
      QTest::mouseClick(c->grilleJours()->viewport(), Qt::LeftButton, {},
                        c->grilleJours()->visualItemRect(c->grilleJours()->item(1, 0)).center());
      QTest::mouseClick(c->grilleJours()->viewport(), Qt::LeftButton, {},
                        c->grilleJours()->visualItemRect(c->grilleJours()->item(0, 3)).center());
      QCOMPARE(c->jourSurligne(), 12);
      QTest::keyClick(c->boutonFermer(), Qt::Key_Escape);
      QVERIFY(!c->isVisible());
    }));
    // Opened again, it shows the month it showed last.
    QVERIFY(Ouvre<utilitaires::TCalendrier>(main().action(app::Commande::Calendrier), [](utilitaires::TCalendrier* c) {
      QCOMPARE(c->titre(), QStringLiteral("novembre  2024"));
      QCOMPARE(c->selection(), (utilitaires::Jour{2024, 11, 12}));
      c->boutonFermer()->click();
      QVERIFY(!c->isVisible());
    }));
  }

  // Today is marked in its own month, and in no other month shown, whichever day is chosen.
  void calendarMarksTodayInTodaysMonthOnly() {
    Demarre(QDateTime(QDate(2024, 3, 14), QTime(9, 0)));
    QVERIFY(Ouvre<utilitaires::TCalendrier>(main().action(app::Commande::Calendrier), [](utilitaires::TCalendrier* c) {
      const auto marques = [c] {
        QStringList jours;
        for (int l = 1; l < 7; ++l)
          for (int k = 0; k < 7; ++k)
            if (c->grilleJours()->item(l, k)->font().bold()) jours << c->grilleJours()->item(l, k)->text();
        return jours;
      };
      QCOMPARE(marques(), QStringList{"14"});
      QTest::keyClick(c->grilleJours(), Qt::Key_PageDown);
      QCOMPARE(c->titre(), QStringLiteral("avril  2024"));
      QCOMPARE(marques(), QStringList{});
      QTest::keyClick(c->grilleJours(), Qt::Key_PageUp);
      QTest::keyClick(c->grilleJours(), Qt::Key_PageUp);
      QCOMPARE(marques(), QStringList{});  // February
      for (int i = 0; i < 12; ++i) QTest::keyClick(c->grilleJours(), Qt::Key_PageDown);
      QCOMPARE(c->titre(), QStringLiteral("février  2025"));
      QCOMPARE(marques(), QStringList{});  // the same month a year later is not today's
      for (int i = 0; i < 11; ++i) QTest::keyClick(c->grilleJours(), Qt::Key_PageUp);
      QTest::keyClick(c->grilleJours(), Qt::Key_Right);  // another day chosen: today stays marked
      QCOMPARE(c->selection(), (utilitaires::Jour{2024, 3, 15}));
      QCOMPARE(marques(), QStringList{"14"});
    }));
  }

  // The clock's buttons speak French, their captions whole.
  void theClockSaysRegler() {
    Demarre();
    QVERIFY(Ouvre<utilitaires::THorloge>(main().action(app::Commande::Horloge), [](utilitaires::THorloge* h) {
      QCOMPARE(h->boutonRegler()->text(), QStringLiteral("Régler"));
      QVERIFY(h->boutonRegler()->width() >=
              h->boutonRegler()->fontMetrics().horizontalAdvance(h->boutonRegler()->text()) + 8);  // it fits
    }));
  }

  void calculatorKeysWorkWhicheverButtonHasTheFocus() {
    Demarre();
    QVERIFY(Ouvre<utilitaires::TPocket>(main().action(app::Commande::Calculatrice), [this](utilitaires::TPocket* p) {
      QCOMPARE(p->focusWidget(), p->bouton("="));
      struct Cas {
        QString touches, affiche;
      };
      const Cas cas[] = {
          {"7+5=", "12"},       {"=", "24"},     {"-", "48"}, {"4=", "44"},  // repeated "=" and the pending "+"
          {"C9s", "3"},         {"+1=", "4"},                                // "S" is the square root
          {"c1.5+1,5=", "3"},   {"C4X", "0,25"},                             // "." is the comma, "X" is 1/x
          {"C0.1+0.2=", "0,3"},
      };
      for (const Cas& c : cas) {
        Tape(p, c.touches);
        QCOMPARE(p->affichage(), c.affiche);
      }
      QCOMPARE(p->focusWidget(), p->bouton("="));  // the last key's button took the focus
      Tape(p, "C");
      QCOMPARE(p->focusWidget(), p->bouton("="));  // "C" gives it back to "="
      Tape(p, "2");
      QCOMPARE(p->focusWidget(), p->bouton("2"));
      // Clicked with the mouse, "sqr" has the focus and the keys still work.
      QTest::mouseClick(p->bouton("C"), Qt::LeftButton);
      Tape(p, "16");
      QTest::mouseClick(p->bouton("sqr"), Qt::LeftButton);
      p->bouton("sqr")->setFocus();
      QCOMPARE(p->affichage(), QStringLiteral("4"));
      Tape(p, "*2=a");  // a key that names no button does nothing
      QCOMPARE(p->affichage(), QStringLiteral("8"));
      QVERIFY(services_->messages->textes.isEmpty());
      // Faults are said in French and the display keeps its text.
      Tape(p, "/0=");
      QCOMPARE(services_->messages->textes, QStringList{"Division par zéro impossible"});
      QCOMPARE(p->affichage(), QStringLiteral("0"));
      Tape(p, "C5-9=s");
      QCOMPARE(services_->messages->textes.last(), QStringLiteral("Opération flottante incorrecte"));
      QCOMPARE(p->affichage(), QStringLiteral("-4"));
      // Enter works the button that has the focus.
      Tape(p, "C6*7");
      p->bouton("=")->setFocus();
      Tape(p, "\n");
      QCOMPARE(p->affichage(), QStringLiteral("42"));
      // Coming back to the window forgets the calculation.
      p->Activee();
      QCOMPARE(p->affichage(), QString());
      Tape(p, "\x1b");
      QVERIFY(!p->isVisible());
    }));
    // Fermer closes it; each showing starts empty.
    QVERIFY(Ouvre<utilitaires::TPocket>(main().action(app::Commande::Calculatrice), [](utilitaires::TPocket* p) {
      QCOMPARE(p->affichage(), QString());
      p->bouton("Fermer")->click();
      QVERIFY(!p->isVisible());
    }));
  }

  void euroConverterKeysAndRate() {
    Demarre();
    QVERIFY(Ouvre<utilitaires::TEurof>(main().action(app::Commande::ConvertisseurEuro), [](utilitaires::TEurof* e) {
      QCOMPARE(e->focusWidget(), e->boutonEgal());
      QCOMPARE(e->taux(), QStringLiteral("6,55957"));
      QVERIFY(e->choixVersEuro()->isChecked());
      Tape(e, "100\n");
      QCOMPARE(e->montant(), QStringLiteral("100"));
      QCOMPARE(e->resultat(), QStringLiteral("15,24"));
      Tape(e, "200=");  // the "=" key converts too
      QCOMPARE(e->resultat(), QStringLiteral("30,49"));
      // The other way, chosen with the mouse: the keys still reach the converter.
      QTest::mouseClick(e->choixVersFranc(), Qt::LeftButton);
      QVERIFY(e->choixVersFranc()->isChecked());
      e->choixVersFranc()->setFocus();
      Tape(e, "1");
      QCOMPARE(e->resultat(), QString());  // a key after a result starts a new amount
      Tape(e, "\n");
      QCOMPARE(e->resultat(), QStringLiteral("6,6"));
      e->bouton("1")->click();
      e->bouton("0")->click();
      e->bouton("0")->setFocus();
      Tape(e, ".5\n");
      QCOMPARE(e->montant(), QStringLiteral("10,5"));
      QCOMPARE(e->resultat(), QStringLiteral("68,9"));
      Tape(e, "\n");  // Enter on an amount that does not read empties both, silently
      e->boutonEgal()->click();
      Tape(e, "1,,\n");
      QCOMPARE(e->montant(), QString());
      QCOMPARE(e->resultat(), QString());
      // The rate moves by a hundred-thousandth.
      QTest::mouseClick(e->flechesTaux()->haut(), Qt::LeftButton);
      QCOMPARE(e->taux(), QStringLiteral("6,55958"));
      QTest::mouseClick(e->flechesTaux()->bas(), Qt::LeftButton);
      QTest::mouseClick(e->flechesTaux()->bas(), Qt::LeftButton);
      QCOMPARE(e->taux(), QStringLiteral("6,55956"));
      Tape(e, "5\n");  // a conversion left on the displays
      QCOMPARE(e->resultat(), QStringLiteral("32,8"));
      Tape(e, "\x1b");
      QVERIFY(!e->isVisible());
    }));
    // The rate and the direction stay for the run; the amount and its result do not: opened
    // again, the converter starts empty, and a digit typed starts a new amount.
    QVERIFY(Ouvre<utilitaires::TEurof>(main().action(app::Commande::ConvertisseurEuro), [](utilitaires::TEurof* e) {
      QCOMPARE(e->taux(), QStringLiteral("6,55956"));
      QVERIFY(e->choixVersFranc()->isChecked());
      QCOMPARE(e->montant(), QString());
      QCOMPARE(e->resultat(), QString());
      Tape(e, "2\n");
      QCOMPARE(e->montant(), QStringLiteral("2"));
      e->boutonFermer()->click();
      QVERIFY(!e->isVisible());
    }));
  }

  void clockTicksAndSetsTheSystemClockThroughTheTimeZone() {
    // Central European time with its summer time, whatever this machine's own zone.
    const QByteArray ancienTz = qgetenv("TZ");
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ::tzset();
    Demarre(QDateTime(QDate(1999, 1, 15), QTime(14, 30, 0)));
    std::vector<std::time_t> demandes;
    fenetres().horloge->setHeureSysteme(std::make_unique<HeureSystemeEssai>(&demandes));
    QVERIFY(Ouvre<utilitaires::THorloge>(main().action(app::Commande::Horloge), [&](utilitaires::THorloge* h) {
      QCOMPARE(h->heure(), QStringLiteral("14:30:00"));
      QCOMPARE(h->date(), QStringLiteral("15/01/1999"));
      services_->temps->Avance(1);
      QCOMPARE(h->heure(), QStringLiteral("14:30:01"));

      // Set freezes the displays; the up-down button changes the chosen field only.
      h->boutonRegler()->click();
      QVERIFY(h->reglage());
      QTest::mouseClick(h->flechesChamp()->haut(), Qt::LeftButton);  // no field chosen: nothing
      QCOMPARE(h->heure(), QStringLiteral("14:30:01"));
      QTest::mouseClick(h->champ(Champ::Hr), Qt::LeftButton);
      QTest::mouseClick(h->flechesChamp()->bas(), Qt::LeftButton);
      QTest::mouseClick(h->champ(Champ::Jo), Qt::LeftButton);
      QTest::mouseClick(h->flechesChamp()->haut(), Qt::LeftButton);
      services_->temps->Avance(5);  // no tick while setting
      QCOMPARE(h->heure(), QStringLiteral("13:30:01"));
      QCOMPARE(h->date(), QStringLiteral("16/01/1999"));
      h->boutonRegler()->click();
      QVERIFY(!h->reglage());
      QCOMPARE(demandes, std::vector<std::time_t>{Utc(1999, 1, 16, 12, 30, 1)});

      // An hour of 24 is refused before the system is asked.
      h->boutonRegler()->click();
      QTest::mouseClick(h->champ(Champ::Hr), Qt::LeftButton);
      for (int i = 0; i < 12; ++i) QTest::mouseClick(h->flechesChamp()->haut(), Qt::LeftButton);
      QCOMPARE(h->heure().left(2), QStringLiteral("24"));
      h->boutonRegler()->click();
      QCOMPARE(demandes.size(), 1u);
      QVERIFY(services_->messages->textes.value(0).startsWith(QStringLiteral("L'heure 24:")));
      QTest::keyClick(h->boutonFermer(), Qt::Key_Escape);
      QVERIFY(!h->isVisible());
    }));

    // A refusal of the system is said. Leaving while setting forgets the adjustments.
    fenetres().horloge->setHeureSysteme(std::make_unique<HeureSystemeEssai>(&demandes, "Permission refusée"));
    QVERIFY(Ouvre<utilitaires::THorloge>(main().action(app::Commande::Horloge), [&](utilitaires::THorloge* h) {
      QVERIFY(!h->reglage());
      h->boutonRegler()->click();
      h->boutonRegler()->click();
      QCOMPARE(services_->messages->textes.last(),
               QStringLiteral("Le système a refusé de régler l'horloge (Permission refusée)."));
      h->boutonRegler()->click();
      QTest::mouseClick(h->champ(Champ::An), Qt::LeftButton);
      QTest::mouseClick(h->flechesChamp()->haut(), Qt::LeftButton);
      QCOMPARE(h->date(), QStringLiteral("15/01/2000"));
      h->boutonFermer()->click();
    }));
    QVERIFY(Ouvre<utilitaires::THorloge>(main().action(app::Commande::Horloge), [&](utilitaires::THorloge* h) {
      QVERIFY(!h->reglage());
      QCOMPARE(h->date(), QStringLiteral("15/01/1999"));
    }));
    QCOMPARE(demandes.size(), 2u);
    if (ancienTz.isNull())
      qunsetenv("TZ");
    else
      qputenv("TZ", ancienTz);
    ::tzset();
  }

  void notepadIsReadAtStartEditedPrintedAndWrittenAtCloseOnlyWhenChanged() {
    // Windows-1252 with CR LF, spelt in small letters.
    const std::string octets = "Num\xE9ros \xE0 jouer\r\nD\xE9j\xE0 mis\xE9 : 20 \x80\r\n";
    Demarre({}, [&](const QString& d) { QVERIFY(EcritFichier((d + "/ryxloto.nte").toStdString(), octets)); });
    const QString fichier = dossier_->path() + "/ryxloto.nte";
    QVERIFY(Ouvre<utilitaires::TBlocnotes>(main().action(app::Commande::BlocNotes), [this](utilitaires::TBlocnotes* b) {
      QCOMPARE(b->zoneNotes()->toPlainText(), QStringLiteral("Numéros à jouer\nDéjà misé : 20 €"));
      QCOMPARE(b->focusWidget(), b->zoneNotes());
      b->zoneNotes()->moveCursor(QTextCursor::End);
      QTest::keyClick(b->zoneNotes(), Qt::Key_Return);
      TapeTexte(b->zoneNotes(), QStringLiteral("Gagné : 3 numéros"));
      b->boutonImprimer()->click();
      QCOMPARE(services_->imprimante->documents, QStringList{"Bloc-notes"});
      QCOMPARE(services_->imprimante->pages.size(), 1);
      QStringList imprimees;
      for (const auto& t : services_->imprimante->pages[0].texts()) imprimees << QString::fromStdString(t.texte);
      QCOMPARE(imprimees, (QStringList{"Numéros à jouer", "Déjà misé : 20 €", "Gagné : 3 numéros"}));
      b->boutonFermer()->click();
    }));
    // Written at the program's close, not at the window's.
    QCOMPARE(LitFichier(fichier.toStdString()).value(), octets);
    QVERIFY(Ouvre<utilitaires::TBlocnotes>(main().action(app::Commande::BlocNotes), [](utilitaires::TBlocnotes* b) {
      QVERIFY(b->zoneNotes()->toPlainText().endsWith(QStringLiteral("Gagné : 3 numéros")));
    }));
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(LitFichier(fichier.toStdString()).value(), octets + "Gagn\xE9 : 3 num\xE9ros\r\n");
    QVERIFY(!QFile::exists(dossier_->path() + "/RyxLoto.nte"));
  }

  void anUnchangedNotepadIsNotWritten() {
    Demarre();
    QVERIFY(Ouvre<utilitaires::TBlocnotes>(main().action(app::Commande::BlocNotes),
                                           [](utilitaires::TBlocnotes* b) { b->boutonFermer()->click(); }));
    QVERIFY(main().close());
    DetruitFenetres();
    QVERIFY(!QFile::exists(dossier_->path() + "/RyxLoto.nte"));
    QVERIFY(QFile::exists(dossier_->path() + "/RyxLoto.ini"));
  }

  void charactersTheFileCannotHoldAreNamedWhenTheNotepadCloses() {
    Demarre();
    QVERIFY(Ouvre<utilitaires::TBlocnotes>(main().action(app::Commande::BlocNotes), [](utilitaires::TBlocnotes* b) {
      TapeTexte(b->zoneNotes(), QStringLiteral("Chance ☺"));
      b->boutonFermer()->click();
    }));
    QCOMPARE(services_->messages->textes,
             QStringList{"Le fichier du bloc-notes ne peut pas garder ces caractères, qui y seront écrits « ? » : ☺"});
  }
};

QTEST_MAIN(TestOutils)
#include "TestOutils.moc"

// Endurance of the windows: with full tables (8000 draws, an 8000-grid game, a budget of 128
// lines in each of many months) every command of the main window's menus and tool buttons runs
// in a seeded random order, every modal window is answered by keys or clicks chosen by the same
// seed, and after each step the program must be back at its main window with its tables within
// bounds and only French messages that belong there.
//
// RYX_SOAK_STEPS sets the number of steps (300 by default), RYX_SOAK_SEED the seed (1 by
// default); the seed and the steps are printed so that a failure can be replayed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <deque>
#include <random>

#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "core/budget/Journal.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/games/TGrilleJeu.hpp"
#include "core/utilitaires/Horloge.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/ChampDate.hpp"
#include "utilitaires/THorloge.hpp"

using namespace ryx;
using namespace ryx::app;

namespace {

constexpr int kNombreTirages = 8000;
constexpr int kNombreGrilles = 8000;
constexpr int kPremiereAnneeBudget = 2024, kAnneesBudget = 3;

int Environnement(const char* nom, int defaut) {
  bool ok = false;
  const int v = qEnvironmentVariableIntValue(nom, &ok);
  return ok ? v : defaut;
}

// Six or seven different numbers of 1..49, the first six in ascending order.
template <std::size_t N>
std::array<int, N> Numeros(std::mt19937& h) {
  std::array<int, 49> tous{};
  for (int i = 0; i < 49; ++i) tous[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(tous.begin(), tous.end(), h);
  std::array<int, N> r{};
  std::copy_n(tous.begin(), N, r.begin());
  std::sort(r.begin(), r.begin() + 6);
  return r;
}

std::int32_t Date(const QDate& d) {
  return d.year() * 10000 + d.month() * 100 + d.day();
}

// The draws file, the game file and the budget file, all full, in `dossier`.
void EcritTablesPleines(const QString& dossier, const QString& jeu) {
  std::mt19937 h(20261213);
  auto tirages = std::make_unique<Tirages>();
  QDate d(1976, 5, 19);
  for (int i = 0; i < kNombreTirages; ++i, d = d.addDays(i % 2 ? 3 : 4)) {
    TTirage& t = (*tirages)[static_cast<std::size_t>(i)];
    t.date = Date(d);
    const auto n = Numeros<7>(h);
    for (std::size_t k = 0; k < 7; ++k) t.n[k] = static_cast<std::uint8_t>(n[k]);
  }
  QVERIFY(EcritFichier((dossier + "/Tirages.trg").toStdString(), OctetsTirages(*tirages)));
  // The same draws as an export, which an import brings back after "Supprimer tout".
  QVERIFY(draws::Exporter(*tirages, (dossier + "/pleine.csv").toStdString(), Formule::Loto649).ecriture);

  auto table = std::make_unique<games::TableJeu>();
  for (int i = 0; i < kNombreGrilles; ++i) {
    const auto n = Numeros<6>(h);
    games::PoseGrille((*table)[static_cast<std::size_t>(i)], Date(QDate(2026, 12, 12).addDays(i % 60)), n);
  }
  QVERIFY(EcritFichier(jeu.toStdString(), games::OctetsJeu(*table, Formule::Loto649)));

  auto journal = std::make_unique<budget::Journal>();
  for (int annee = kPremiereAnneeBudget; annee < kPremiereAnneeBudget + kAnneesBudget; ++annee)
    for (int mois = 1; mois <= 12; ++mois) {
      journal->Annee = annee;
      journal->Mois = mois;
      journal->LitMois();
      for (int r = 0; r < budget::kLignesMois; ++r) {
        auto& ligne = journal->lignesMois[static_cast<std::size_t>(r)];
        ligne[0] = QDate(annee, mois, 1 + r * 28 / budget::kLignesMois).toString("dd/MM/yyyy").toStdString();
        ligne[1] = "Grille n°" + std::to_string(r) + " à régler";
        ligne[r % 2 ? 2 : 3] = std::to_string(r % 50) + ",20";
      }
      journal->CompteLignes();
      journal->MoisModifie = true;
      journal->EcritMois();
    }
  QVERIFY(EcritFichier((dossier + "/RyxLoto.bgt").toStdString(), journal->Texte()));
}

QString SansEsperluette(QString s) {
  return s.remove(QLatin1Char('&'));
}

// The clock window's "Régler" goes here, never to the machine's own clock.
struct HeureSystemeEssai : utilitaires::HeureSysteme {
  int* reglages;
  explicit HeureSystemeEssai(int* r) : reglages(r) {}
  std::string Regle(std::time_t) override {
    ++*reglages;
    return {};
  }
};

// How far the machine's clock stands from the steady clock: it must not move while the soak runs.
std::chrono::seconds EcartHorloges() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch() -
                                                          std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

class TestEndurance : public ryx::test::GuiTestBase {
  Q_OBJECT

  struct Commande {
    QString nom;
    std::function<bool()> active;
    std::function<void()> lance;
    int fois = 0;
  };

  QTemporaryDir dossier_;
  QString ancien_, jeu_;
  std::mt19937 hasard_;
  unsigned graine_ = 1;
  QList<Commande> commandes_;
  QMap<QString, int> messagesVus_;
  std::deque<QString> derniers_;
  // The modal windows answered in the current step, and those closed by force after too many.
  int reponses_ = 0, forcees_ = 0, reglagesHorloge_ = 0;
  QStringList boutonsAnglais_;
  std::chrono::seconds ecartHorloges_{};
  bool reponseEnAttente_ = false;
  QTimer veille_;

  TMainForm& main() { return *fenetres().mainForm; }
  Loto& loto() { return fenetres().loto->loto(); }
  int Tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard_); }

  void Demarre() {
    QDir::setCurrent(dossier_.path());
    CreeFenetres();
    fenetres().horloge->setHeureSysteme(std::make_unique<HeureSystemeEssai>(&reglagesHorloge_));
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
    ListeCommandes();
  }

  // Every command of the menus and every tool button, found in the window itself so that a new
  // command is soaked without being listed here.
  void ListeCommandes() {
    QMap<QString, int> fois;
    for (const Commande& c : commandes_) fois[c.nom] = c.fois;
    commandes_.clear();
    for (QAction* titre : main().menuBar()->actions()) {
      if (!titre->menu()) continue;
      for (QAction* a : titre->menu()->actions()) {
        if (a->isSeparator() || a->menu()) continue;
        const QString nom = SansEsperluette(titre->text()) + " > " + SansEsperluette(a->text());
        if (a == main().action(app::Commande::Quitter))
          commandes_.append({nom, [] { return true; }, [this] { Quitte(); }, fois.value(nom)});
        else
          commandes_.append({nom, [a] { return a->isEnabled(); }, [a] { a->trigger(); }, fois.value(nom)});
      }
    }
    for (QToolButton* b : main().findChild<QFrame*>(QStringLiteral("BarreOutils"))->findChildren<QToolButton*>()) {
      const QString nom = "Bouton > " + b->statusTip();
      commandes_.append(
          {nom, [b] { return b->isEnabled(); }, [b] { QTest::mouseClick(b, Qt::LeftButton); }, fois.value(nom)});
    }
  }

  // "Quitter": the program saves and closes; what it wrote is read again by a new start.
  void Quitte() {
    const int tirages = NombreTirages(loto().tirages);
    const int grilles = games::NombreGrilles(loto().Jeu);
    const std::string nomJeu = loto().NomJeu;
    const bool jeuModifie = loto().JeuModifie;
    const Formule formule = loto().formule;  // the game file is of the game shown
    main().action(app::Commande::Quitter)->trigger();
    if (main().isVisible()) return;  // the player cancelled at the question about the game
    DetruitFenetres();
    Demarre();
    QCOMPARE(NombreTirages(loto().tirages), tirages);
    // A game without changes is in its file as it was in the table (an export may have been
    // written over a game that the player named with the export's extension).
    if (!jeuModifie && !nomJeu.empty() && !QString::fromStdString(nomJeu).endsWith(QStringLiteral(".csv"))) {
      const games::LectureJeu lu = games::LitJeu(nomJeu, formule);
      QVERIFY2(static_cast<int>(lu.grilles.size()) == grilles,
               qPrintable(QStringLiteral("%1 : %2 grilles lues sur %3 (%4)")
                              .arg(QString::fromStdString(nomJeu))
                              .arg(lu.grilles.size())
                              .arg(grilles)
                              .arg(QString::fromStdString(lu.message))));
    }
    // The soak goes on with the full game.
    services_->fichiers->ouvertures.clear();
    services_->fichiers->ouvertures << jeu_;
    main().action(app::Commande::OuvrirJeu)->trigger();
  }

  // The answers to the modal windows: the poll only schedules one, so that an answer that opens
  // another modal window (and waits in it) leaves the poll free to answer that one too.
  void Veille() {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (reponseEnAttente_ || !QApplication::activeModalWidget()) return;
    reponseEnAttente_ = true;
    QTimer::singleShot(0, this, [this] {
      reponseEnAttente_ = false;
      if (QWidget* w = QApplication::activeModalWidget()) Repond(w);
    });
  }

  void Repond(QWidget* w) {
    if (++reponses_ > 40) {
      // A window that none of the answers closed: closed here, and counted.
      ++forcees_;
      Note(QStringLiteral("fermée de force : %1").arg(w->metaObject()->className()));
      qInfo("endurance : fenêtre %s « %s » fermée de force après 40 réponses (%s)", w->metaObject()->className(),
            qPrintable(w->windowTitle()), qPrintable(Historique()));
      // A date typed wrong keeps its window open until it is put right: Escape in the field
      // gives back the date it had, as a player would press it.
      for (ui::ChampDate* champ : w->findChildren<ui::ChampDate*>())
        if (!champ->texte().isEmpty()) QTest::keyClick(champ, Qt::Key_Escape);
      if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
      else
        w->close();
      return;
    }
    // The buttons of every window answered speak French, the toolkit's standard ones too.
    static const QStringList anglais = {"Cancel",  "Yes",   "No",    "Close",  "Apply", "Save", "Open",
                                        "Discard", "Abort", "Retry", "Ignore", "Help",  "Reset"};
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isVisible() && anglais.contains(SansEsperluette(b->text())))
        boutonsAnglais_ << QStringLiteral("%1 « %2 »").arg(w->windowTitle(), b->text());
    QWidget* cible =
        QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : w;
    switch (Tirer(8)) {
      case 0:
        Note(QStringLiteral("Échap"));
        QTest::keyClick(cible, Qt::Key_Escape);
        break;
      case 1:
        Note(QStringLiteral("Entrée"));
        QTest::keyClick(cible, Qt::Key_Return);
        break;
      case 2:
      case 3: {
        static const QString touches = QStringLiteral("0123456789/,.-+ abcz");
        QString texte;
        for (int i = 1 + Tirer(4); i > 0; --i) texte += touches[Tirer(static_cast<int>(touches.size()))];
        Note(QStringLiteral("touches « %1 »").arg(texte));
        QTest::keyClicks(cible, texte);
        if (Tirer(3) == 0) QTest::keyClick(cible, Qt::Key_Tab);
        break;
      }
      case 4:
      case 5: {
        // The keys that move in grids, lists, months and fields, and F1 for the help.
        static const Qt::Key speciales[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,      Qt::Key_Right,
                                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,      Qt::Key_End,
                                            Qt::Key_Delete, Qt::Key_Insert,   Qt::Key_Backspace, Qt::Key_F1};
        const Qt::Key k = speciales[Tirer(static_cast<int>(std::size(speciales)))];
        Note(QStringLiteral("touche %1").arg(QKeySequence(k).toString()));
        QTest::keyClick(cible, k, Tirer(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
        break;
      }
      default: {
        QList<QAbstractButton*> boutons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
          if (b->isVisible() && b->isEnabled()) boutons << b;
        if (boutons.isEmpty()) {
          QTest::keyClick(cible, Qt::Key_Escape);
          break;
        }
        QAbstractButton* b = boutons[Tirer(static_cast<int>(boutons.size()))];
        Note(QStringLiteral("clic %1").arg(b->text().isEmpty() ? b->toolTip() : b->text()));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
      }
    }
  }

  void Note(const QString& quoi) {
    derniers_.push_back(quoi);
    if (derniers_.size() > 30) derniers_.pop_front();
  }
  QString Historique() const {
    QStringList l(derniers_.begin(), derniers_.end());
    return QStringLiteral("graine %1 ; derniers pas : %2").arg(graine_).arg(l.join(QStringLiteral(" | ")));
  }

  // The scripted file dialogs and questions of one step, chosen by the seed. True when a path
  // that cannot be read or written was given, which is then reported with "Erreur".
  bool PrepareServices(int pas) {
    test::FakeFichiers& f = *services_->fichiers;
    f.ouvertures.clear();
    f.enregistrements.clear();
    f.filtresChoisis.clear();
    bool mauvais = false;
    const QString d = dossier_.path();
    for (int i = 0; i < 2; ++i) {
      const QStringList ouvrir = {jeu_,
                                  d + "/pleine.csv",
                                  d + "/export.csv",
                                  d + "/autre.jeu",
                                  QStringLiteral(RYX_TEST_DATA "/fdj-loto-197605.csv"),
                                  QStringLiteral(RYX_TEST_DATA "/fdj-superloto-199605.csv"),
                                  d + "/Tirages.trg",
                                  d + "/absent.txt",
                                  d,
                                  QString()};
      const int o = Tirer(static_cast<int>(ouvrir.size()));
      // A missing file (the export before any export, "absent.txt") or a directory cannot be read.
      mauvais |= !ouvrir[o].isEmpty() && !QFileInfo(ouvrir[o]).isFile();
      f.ouvertures << ouvrir[o];
      f.filtresChoisis << Tirer(4);
      // A name without extension becomes a game (".jeu") or an export (".csv"), so that no
      // export is written over a game; the draws file is offered too, which a game must refuse.
      const QStringList enregistrer = {d + "/export.csv", d + QStringLiteral("/jeu%1").arg(pas), d + "/absent/x.txt",
                                       d + "/Tirages.trg", QString()};
      const int e = Tirer(static_cast<int>(enregistrer.size()));
      // A missing folder cannot be written, and no game nor export takes the draws file's name.
      mauvais |= e == 2 || e == 3;
      f.enregistrements << enregistrer[e];
    }
    test::FakeMessages& m = *services_->messages;
    m.reponsesOk.clear();
    m.reponsesOui.clear();
    for (int i = 0; i < 3; ++i) {
      // Emptying the draws or dropping the game is agreed to now and then only, so that the
      // tables stay full most of the time.
      m.reponsesOk << (Tirer(4) == 0);
      const int r = Tirer(8);
      m.reponsesOui << (r == 0  ? ui::MessageService::Reponse::Oui
                        : r < 3 ? ui::MessageService::Reponse::Annuler
                                : ui::MessageService::Reponse::Non);
    }
    return mauvais;
  }

  void VerifieTables(const QString& ou) {
    const Loto& l = loto();
    bool valides = true;
    const int n = NombreTirages(l.tirages);
    // Six numbers under 6/49; five, an empty N6 and a N° Chance from 1 to 10 under 5/49.
    const bool cinq = l.formule == Formule::Loto549;
    for (int i = 0; i < n; ++i) {
      const TTirage& t = l.tirages[static_cast<std::size_t>(i)];
      for (std::size_t k = 0; k < (cinq ? 5u : 6u); ++k) valides &= NumeroValide(t.n[k], l.regles());
      if (cinq) valides &= t.n[5] == 0 && t.n[kPlaceChance] >= 1 && t.n[kPlaceChance] <= 10;
    }
    QVERIFY2(valides, qPrintable(QStringLiteral("tirages : ") + ou));
    const int g = games::NombreGrilles(l.Jeu);
    for (int i = 0; i < g; ++i) {
      const games::TGrilleJeu& grille = l.Jeu[static_cast<std::size_t>(i)];
      for (std::size_t k = 0; k < (cinq ? 5u : 6u); ++k) valides &= NumeroValide(grille.n[k], l.regles());
      valides &= cinq ? grille.n[5] == 0 && grille.chance >= 1 && grille.chance <= 10 : grille.chance == 0;
    }
    QVERIFY2(valides, qPrintable(QStringLiteral("jeu : ") + ou));
    QVERIFY2(l.DernierJeu < static_cast<int>(games::kMaxGrilles), qPrintable(ou));
    QVERIFY2(l.journal.NbLignes >= 0 && l.journal.NbLignes <= budget::kLignesMois, qPrintable(ou));
    QVERIFY2(l.journal.Mois >= 1 && l.journal.Mois <= 12, qPrintable(ou));
    QVERIFY2(l.journal.Annee >= budget::kPremiereAnnee && l.journal.Annee <= budget::kDerniereAnnee, qPrintable(ou));
    QVERIFY2(l.journal.LigneEditee >= 0 && l.journal.LigneEditee <= budget::kLignesMois, qPrintable(ou));
  }

  void VerifieMessages(bool erreurAttendue, const QString& ou) {
    static const QRegularExpression anglais(
        QStringLiteral("\\b(error|failed|cannot|can't|unable|invalid|the|file|not found|no such|denied|warning)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& t : services_->messages->textes) {
      ++messagesVus_[t];
      const QString quoi = ou + QStringLiteral(" ; message « %1 »").arg(t);
      QVERIFY2(!t.trimmed().isEmpty(), qPrintable(quoi));
      QVERIFY2(!anglais.match(t).hasMatch(), qPrintable(quoi));
      QVERIFY2(!t.contains(QChar(0xFFFD)) && !t.contains(QStringLiteral("%1")), qPrintable(quoi));
      QVERIFY2(erreurAttendue || !t.contains(QStringLiteral("Erreur")), qPrintable(quoi));
    }
    services_->messages->textes.clear();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dossier_.isValid());
    ancien_ = QDir::currentPath();
    graine_ = static_cast<unsigned>(Environnement("RYX_SOAK_SEED", 1));
    hasard_.seed(graine_);
    ecartHorloges_ = EcartHorloges();
    jeu_ = dossier_.path() + "/Soak.jeu";
    EcritTablesPleines(dossier_.path(), jeu_);
    QVERIFY(QFile::copy(jeu_, dossier_.path() + "/autre.jeu"));
    InstalleServices();
    connect(&veille_, &QTimer::timeout, this, &TestEndurance::Veille);
    veille_.setInterval(5);
    Demarre();
    QCOMPARE(NombreTirages(loto().tirages), kNombreTirages);
    QVERIFY(services_->messages->textes.isEmpty());
  }

  void cleanupTestCase() {
    veille_.stop();
    if (fenetres().mainForm) DetruitFenetres();
    QDir::setCurrent(ancien_);
  }

  void everyCommandInASeededOrderLeavesTheProgramSound() {
    const int pas = Environnement("RYX_SOAK_STEPS", 300);
    qInfo("endurance : graine %u, %d pas (RYX_SOAK_SEED=%u RYX_SOAK_STEPS=%d pour rejouer)", graine_, pas, graine_,
          pas);
    // The game is loaded first, so that the game commands see 8000 grids from the start.
    services_->fichiers->ouvertures << jeu_;
    main().action(app::Commande::OuvrirJeu)->trigger();
    QCOMPARE(games::NombreGrilles(loto().Jeu), kNombreGrilles);

    for (int i = 0; i < pas; ++i) {
      QList<int> actives;
      for (int c = 0; c < commandes_.size(); ++c)
        if (commandes_[c].active()) actives << c;
      QVERIFY(!actives.isEmpty());
      // A command that never ran yet goes first now and then: those that only some states
      // enable (the N° Chance under today's Loto) get their turn too.
      QList<int> jamaisFaites;
      for (int c : actives)
        if (commandes_[c].fois == 0) jamaisFaites << c;
      // While a command that never ran stays off, the walk now and then takes a step that may
      // bring it on: a change of game (some commands belong to some games), or under a game with
      // grids a command of the game menu (the selection the builders ask for, a game to save).
      QList<int> preparent;
      const bool enAttente = std::any_of(commandes_.cbegin(), commandes_.cend(),
                                         [](const Commande& c) { return c.fois == 0 && !c.active(); });
      if (jamaisFaites.isEmpty() && enAttente)
        for (int c : actives) {
          const QString& nom = commandes_[c].nom;
          if (loto().regles().grilles && nom.startsWith(QStringLiteral("Jeux > "))) preparent << c;
          for (const Formule f : kFormules)
            if (f != loto().formule && nom == QStringLiteral("Options > ") + QString::fromUtf8(ReglesDe(f).libelle))
              preparent << c;
        }
      const QList<int>& parmi = !jamaisFaites.isEmpty() && Tirer(2) == 0 ? jamaisFaites
                                : !preparent.isEmpty() && Tirer(4) != 0  ? preparent
                                                                         : actives;
      const int choisie = parmi[Tirer(static_cast<int>(parmi.size()))];
      const QString nom = commandes_[choisie].nom;
      ++commandes_[choisie].fois;
      const bool erreurAttendue = PrepareServices(i);
      Note(QStringLiteral("pas %1 : %2").arg(i).arg(nom));
      reponses_ = 0;
      veille_.start();
      commandes_[choisie].lance();
      veille_.stop();
      reponseEnAttente_ = false;
      if (QTest::currentTestFailed()) QFAIL(qPrintable(Historique()));

      const QString ou = QStringLiteral("pas %1 (%2), %3").arg(i).arg(nom, Historique());
      QVERIFY2(!QApplication::activeModalWidget(), qPrintable(ou));
      QVERIFY2(boutonsAnglais_.isEmpty(), qPrintable(boutonsAnglais_.join(", ") + " ; " + ou));
      QVERIFY2(std::chrono::abs(EcartHorloges() - ecartHorloges_) < std::chrono::seconds(30),
               qPrintable(QStringLiteral("l'horloge de la machine a changé : ") + ou));
      VerifieTables(ou);
      if (QTest::currentTestFailed()) return;
      VerifieMessages(erreurAttendue, ou);
      if (QTest::currentTestFailed()) return;
      services_->imprimante->pages.clear();
      services_->imprimante->documents.clear();
    }

    qInfo("endurance : %d pas faits, graine %u, %d fenêtres fermées de force, %d réglages de l'horloge", pas, graine_,
          forcees_, reglagesHorloge_);
    QStringList jamais;
    for (const Commande& c : commandes_) {
      qInfo("  %-45s %d", qPrintable(c.nom), c.fois);
      if (c.fois == 0) jamais << c.nom;
    }
    qInfo("endurance : %d messages différents vus", static_cast<int>(messagesVus_.size()));
    for (auto it = messagesVus_.cbegin(); it != messagesVus_.cend(); ++it)
      qInfo("  %4d × %s", it.value(), qPrintable(QString(it.key()).replace('\n', " / ")));
    // Every command ran once at least, when the run is long enough for the game commands.
    if (pas >= 200) QVERIFY2(jamais.isEmpty(), qPrintable(jamais.join(", ")));
  }
};

QTEST_MAIN(TestEndurance)
#include "TestEndurance.moc"

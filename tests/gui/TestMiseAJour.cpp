// The draws update in the windows: its command under each game, the download behind its
// progress window (answered here without the network), what the player is told and what is
// written, the address dialog, the panel that says where the player stands, and the first start
// of a new data folder on today's Loto.
#include <zip.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <chrono>

#include "app/Fenetres.hpp"
#include "app/PanneauSituation.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "commun/LitFichier.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/MiseAJour.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/fichiers/Verrou.hpp"
#include "draws/TAdresseMiseAJour.hpp"
#include "support/FakeServices.hpp"
#include "support/GuiTestBase.hpp"
#include "ui/Services.hpp"

using namespace ryx;
using namespace ryx::app;

Q_DECLARE_METATYPE(ryx::Formule)

namespace {

using test::Lit;

std::string Donnee(const char* nom) {
  return Lit(QStringLiteral(RYX_TEST_DATA "/%1").arg(QString::fromLatin1(nom)));
}

// The operator's archive: a zip holding one csv.
std::string Zip(const QString& dossier, const std::string& nomCsv, const std::string& csv) {
  const QString chemin = dossier + "/archive.zip";
  int erreur = 0;
  zip_t* z = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  zip_file_add(z, nomCsv.c_str(), zip_source_buffer(z, csv.data(), csv.size(), 0), ZIP_FL_OVERWRITE);
  zip_close(z);
  return Lit(chemin);
}

// The header and the lines of a csv, the header kept with the lines numbered in `lignes`.
std::string Lignes(const std::string& csv, std::initializer_list<int> lignes) {
  std::vector<std::string> toutes;
  std::size_t debut = 0;
  while (debut < csv.size()) {
    const std::size_t fin = csv.find('\n', debut);
    toutes.push_back(csv.substr(debut, fin == std::string::npos ? std::string::npos : fin + 1 - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  std::string texte = toutes.at(0);
  for (int l : lignes) texte += toutes.at(static_cast<std::size_t>(l));
  return texte;
}

// Saves a picture of `w` into the folder RYX_CAPTURES names, when it names one.
void Capture(QWidget* w, const QString& nom) {
  const QString sortie = qEnvironmentVariable("RYX_CAPTURES");
  if (!sortie.isEmpty()) w->grab().save(QDir(sortie).filePath(nom + ".png"));
}

}  // namespace

class TestMiseAJour : public ryx::test::GuiTestBase {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier_;
  QString ancien_;
  /// Today's Loto's four draws of the extract, the newest first: 03/08, 01/08, 22/07, 11/07/2026.
  std::string extrait_ = Donnee("fdj-loto-201911-2026-extrait.csv");

  TMainForm& main() { return *fenetres().mainForm; }
  Loto& loto() { return fenetres().loto->loto(); }
  QString Fichier(const char* nom) const { return dossier_->filePath(QString::fromLatin1(nom)); }

  // A folder where game `f` was shown last, with the draws of `csv` (none when empty).
  void Prepare(Formule f, const std::string& csv = {}) {
    const std::string nom = std::string(ReglesDe(f).nom) + "\r\n";
    QVERIFY(EcritFichier(Fichier("RyxLoto.formule").toStdString(), nom));
    if (csv.empty()) return;
    auto l = std::make_unique<Loto>();
    l->formule = f;
    QVERIFY(draws::ImporteOctets(*l, draws::TypeImport::Officiel, csv).lu);
    QVERIFY(l->SauveTirages(dossier_->path().toStdString()).ok());
  }

  void Demarre() {
    QDir::setCurrent(dossier_->path());
    CreeFenetres();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
  }

  // The draws file that a table of `csv`'s draws under today's Loto is written as.
  std::string Fichier549De(const std::string& csv) {
    QTemporaryDir ailleurs;
    auto l = std::make_unique<Loto>();
    l->formule = Formule::Loto549;
    if (!draws::ImporteOctets(*l, draws::TypeImport::Officiel, csv).lu) return "<refusé>";
    if (!l->SauveTirages(ailleurs.path().toStdString()).ok()) return "<non écrit>";
    return Lit(ailleurs.filePath(QStringLiteral("Loto549.trg")));
  }

 private slots:
  void initTestCase() { ancien_ = QDir::currentPath(); }
  void init() {
    dossier_ = std::make_unique<QTemporaryDir>();
    InstalleServices();
  }
  void cleanup() {
    if (fenetres().mainForm) {
      main().close();
      DetruitFenetres();
    }
    QDir::setCurrent(ancien_);
  }

  // The command and its tool button, and the address's item, follow the game shown: the 6/49,
  // no longer drawn, has nothing to fetch.
  void theCommandFollowsTheGameShown_data() {
    QTest::addColumn<Formule>("formule");
    for (Formule f : kFormules) QTest::newRow(ReglesDe(f).nom.data()) << f;
  }
  void theCommandFollowsTheGameShown() {
    QFETCH(Formule, formule);
    Prepare(formule);
    Demarre();
    const bool tire = formule != Formule::Loto649;
    QCOMPARE(main().action(Commande::MettreAJourTirages)->isEnabled(), tire);
    QCOMPARE(main().bouton(Commande::MettreAJourTirages)->isEnabled(), tire);
    QCOMPARE(main().action(Commande::AdresseMiseAJour)->isEnabled(), tire);
    // The same rule once another game is chosen in the menu.
    const Formule autre = tire ? Formule::Loto649 : Formule::EuroDreams;
    main().action(CommandeFormule(autre))->trigger();
    QCOMPARE(main().action(Commande::MettreAJourTirages)->isEnabled(), !tire);
    QCOMPARE(main().bouton(Commande::MettreAJourTirages)->isEnabled(), !tire);
  }

  // The archive's new draws join the table and the draws file at once; the player reads how
  // many in the status bar and in a message box, and the panel shows the newest.
  void anUpdateImportsTheArchiveAndWritesTheDrawsAtOnce() {
    Prepare(Formule::Loto549, Lignes(extrait_, {4}));  // 11/07/2026 only
    Demarre();
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("1 tirage, dernier le 11/07/2026"));
    services_->telechargements->reponse = {.ok = true,
                                           .annule = false,
                                           .codeHttp = 200,
                                           .octets = Zip(dossier_->path(), "loto_201911.csv", extrait_),
                                           .erreur = {}};
    QTest::mouseClick(main().bouton(Commande::MettreAJourTirages), Qt::LeftButton);

    QCOMPARE(services_->telechargements->adresses,
             QStringList{QString::fromUtf8(ReglesDe(Formule::Loto549).archive.data())});
    draws::ResultatImport trois;
    trois.lu = trois.modifie = true;
    trois.ajoutes = 3;
    const QString message = QString::fromStdString(draws::MessageMiseAJour(loto(), trois));
    QCOMPARE(message, QStringLiteral("3 nouveaux tirages, dernier le 03/08/2026"));
    QCOMPARE(services_->messages->textes, QStringList{message});
    QVERIFY(services_->messages->avertissements.isEmpty());
    QCOMPARE(main().statut(), message);
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("4 tirages, dernier le 03/08/2026"));
    QCOMPARE(main().situation()->dernier()->text(), QStringLiteral("Dernier tirage : lundi 03/08/2026"));
    QCOMPARE(Lit(Fichier("Loto549.trg")), Fichier549De(extrait_));

    // Once more: nothing new, nothing written again.
    services_->messages->textes.clear();
    QVERIFY(QFile::remove(Fichier("Loto549.trg")));
    main().action(Commande::MettreAJourTirages)->trigger();
    QCOMPARE(services_->messages->textes, QStringList{QStringLiteral("Déjà à jour (dernier tirage le 03/08/2026)")});
    QVERIFY(!QFile::exists(Fichier("Loto549.trg")));
  }

  // Whatever goes wrong, the player reads why in a warning box and the draws stay as they were,
  // in the table and in the file, byte for byte.
  void aFailureChangesNothing_data() {
    QTest::addColumn<bool>("telecharge");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("raison");
    QTest::newRow("serveur") << false << QByteArray() << QStringLiteral("Erreur HTTP 404");
    QTest::newRow("pas une archive") << true << QByteArray("<html>Maintenance</html>") << QString();
    const std::string euro = Zip(QDir::tempPath(), "euromillions.csv", Donnee("fdj-euromillions-202002-extrait.csv"));
    QTest::newRow("archive d'un autre jeu")
        << true << QByteArray(euro.data(), static_cast<qsizetype>(euro.size())) << QStringLiteral("EuroMillions");
  }
  void aFailureChangesNothing() {
    QFETCH(bool, telecharge);
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);
    Prepare(Formule::Loto549, Lignes(extrait_, {4}));
    const std::string avant = Lit(Fichier("Loto549.trg"));
    Demarre();
    services_->telechargements->reponse = {.ok = telecharge,
                                           .annule = false,
                                           .codeHttp = telecharge ? 200 : 404,
                                           .octets = octets.toStdString(),
                                           .erreur = telecharge ? "" : "Erreur HTTP 404 : l'archive n'est plus là."};
    main().action(Commande::MettreAJourTirages)->trigger();
    QCOMPARE(services_->messages->avertissements.size(), 1);
    QCOMPARE(services_->messages->textes.size(), 1);
    QVERIFY2(services_->messages->avertissements[0].contains(raison), qPrintable(services_->messages->textes[0]));
    QVERIFY(!main().statut().isEmpty());
    QCOMPARE(main().panneauTirages()->text(), QStringLiteral("1 tirage, dernier le 11/07/2026"));
    QVERIFY(!loto().TiragesModifies);
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(Lit(Fichier("Loto549.trg")), avant);
  }

  // The progress window counts the bytes against the size the server said, or turns without
  // one; "Annuler" stops the download and nothing changes.
  void annulerStopsTheDownload_data() {
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<QString>("texte");
    QTest::newRow("taille dite") << qint64(200 * 1024) << QStringLiteral("sur 200 Ko");
    QTest::newRow("taille inconnue") << qint64(0) << QStringLiteral("reçus");
  }
  void annulerStopsTheDownload() {
    QFETCH(qint64, taille);
    QFETCH(QString, texte);
    Prepare(Formule::Loto549, Lignes(extrait_, {4}));
    const std::string avant = Lit(Fichier("Loto549.trg"));
    Demarre();
    test::FakeTelechargements& t = *services_->telechargements;
    t.reponse = {
        .ok = true, .annule = false, .codeHttp = 200, .octets = Zip(dossier_->path(), "l.csv", extrait_), .erreur = {}};
    t.jusquAnnulation = true;
    t.taille = taille;
    t.etapes = 100000;
    bool vue = false;
    test::QuandModal([&](QWidget* w) {
      auto* d = qobject_cast<QProgressDialog*>(w);
      QVERIFY(d);
      vue = true;
      QCOMPARE(d->windowTitle(), QStringLiteral("Mettre à jour les tirages"));
      QVERIFY(d->isModal());
      QTRY_VERIFY2(d->labelText().contains(texte), qPrintable(d->labelText()));
      QVERIFY(d->labelText().startsWith(QStringLiteral("Téléchargement des tirages…")));
      QCOMPARE(d->maximum() == 0, taille == 0);  // indeterminate while the size is unknown
      Capture(d, QStringLiteral("telechargement-") + QTest::currentDataTag());
      auto* annuler = d->findChild<QPushButton*>();
      QCOMPARE(annuler->text(), QStringLiteral("Annuler"));
      QTest::mouseClick(annuler, Qt::LeftButton);
    });
    main().action(Commande::MettreAJourTirages)->trigger();
    QVERIFY(vue);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(services_->messages->textes.isEmpty());
    QCOMPARE(main().statut(), QStringLiteral("Mise à jour annulée : les tirages n'ont pas changé."));
    QCOMPARE(NombreTirages(loto().tirages), 1);
    QVERIFY(main().close());
    DetruitFenetres();
    QCOMPARE(Lit(Fichier("Loto549.trg")), avant);
  }

  // Data opened read-only: nothing is downloaded that could not be written.
  void aReadOnlyFolderRefusesTheUpdate() {
    Prepare(Formule::Loto549, Lignes(extrait_, {4}));
    VerrouDossier autre = VerrouDossier::Prend(dossier_->path().toStdString(), std::chrono::milliseconds(0));
    QVERIFY(autre.Pris());
    Demarre();  // OK to the question: read-only
    services_->messages->textes.clear();
    main().action(Commande::MettreAJourTirages)->trigger();
    QVERIFY(services_->telechargements->adresses.isEmpty());
    QCOMPARE(services_->messages->avertissements.size(), 1);
    QVERIFY(services_->messages->avertissements[0].contains(QStringLiteral("lecture seule")));
  }

  // The address dialog shows the game's address and its default; "Adresse par défaut" puts the
  // default back; OK writes what the update then downloads from.
  void theAddressIsShownChangedAndPutBack() {
    Prepare(Formule::EuroDreams);
    Demarre();
    const QString defaut = QString::fromUtf8(ReglesDe(Formule::EuroDreams).archive.data());
    const QString mienne = QStringLiteral("https://exemple.fr/eurodreams.zip");
    bool vue = false;
    test::QuandModalDe<draws::TAdresseMiseAJour>(
        vue,
        [&](draws::TAdresseMiseAJour* d) {
          QCOMPARE(d->champ()->text(), defaut);
          QCOMPARE(d->parDefaut()->text(), QStringLiteral("Par défaut : %1").arg(defaut));
          Capture(d, QStringLiteral("adresse"));
          d->champ()->selectAll();
          QTest::keyClicks(d->champ(), mienne);
        },
        [](draws::TAdresseMiseAJour* d) { QTest::keyClick(d->champ(), Qt::Key_Return); });
    main().action(Commande::AdresseMiseAJour)->trigger();
    QVERIFY(vue);
    QCOMPARE(QString::fromStdString(draws::AdresseMiseAJour(dossier_->path().toStdString(), Formule::EuroDreams)),
             mienne);
    main().action(Commande::MettreAJourTirages)->trigger();
    QCOMPARE(services_->telechargements->adresses, QStringList{mienne});

    // Something else than an address stays in the dialog, said why; then the default comes back.
    vue = false;
    test::QuandModalDe<draws::TAdresseMiseAJour>(
        vue,
        [&](draws::TAdresseMiseAJour* d) {
          QCOMPARE(d->champ()->text(), mienne);
          d->champ()->selectAll();
          QTest::keyClicks(d->champ(), QStringLiteral("ftp://exemple.fr"));
          QTest::keyClick(d->champ(), Qt::Key_Return);
          QVERIFY(d->isVisible());
          QVERIFY(services_->messages->textes.last().contains(QStringLiteral("http://")));
          QTest::mouseClick(d->boutonDefaut(), Qt::LeftButton);
          QCOMPARE(d->champ()->text(), defaut);
        },
        [](draws::TAdresseMiseAJour* d) { QTest::mouseClick(d->boutonOk(), Qt::LeftButton); });
    main().action(Commande::AdresseMiseAJour)->trigger();
    QVERIFY(vue);
    QCOMPARE(QString::fromStdString(draws::AdresseMiseAJour(dossier_->path().toStdString(), Formule::EuroDreams)),
             defaut);
  }

  // The panel says the last draw with the game's second pool, the next draw day and the draws
  // probably missing; the 6/49 says it ended.
  void thePanelSaysWhereThePlayerStands_data() {
    QTest::addColumn<Formule>("formule");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("lignes");
    // The clock of the tests stands on Saturday 12/12/2026.
    QTest::newRow("5/49") << Formule::Loto549 << QStringLiteral("fdj-loto-201911-2026-extrait.csv")
                          << QStringList{"Loto 5/49",
                                         "Dernier tirage : lundi 03/08/2026",
                                         "5 - 25 - 37 - 41 - 42",
                                         "N° Chance : 10",
                                         "Prochain tirage : samedi 12/12/2026 (ce soir)",
                                         "55 tirages manquent probablement : Tirages > Mettre à jour les tirages"};
    QTest::newRow("EuroDreams") << Formule::EuroDreams << QStringLiteral("fdj-eurodreams-202311.csv")
                                << QStringList{
                                       "EuroDreams",
                                       "Dernier tirage : jeudi 04/12/2025",
                                       "14 - 15 - 27 - 32 - 37 - 38",
                                       "Numéro dream : 3",
                                       "Prochain tirage : lundi 14/12/2026",
                                       "106 tirages manquent probablement : Tirages > Mettre à jour les tirages"};
    QTest::newRow("6/49") << Formule::Loto649 << QStringLiteral("fdj-loto-197605.csv")
                          << QStringList{"Loto 6/49",
                                         "Dernier tirage : samedi 04/10/2008",
                                         "15 - 16 - 32 - 33 - 42 - 49",
                                         "Complémentaire : 37",
                                         "Le Loto 6/49 n'est plus tiré depuis le 04/10/2008.",
                                         ""};
  }
  void thePanelSaysWhereThePlayerStands() {
    QFETCH(Formule, formule);
    QFETCH(QString, csv);
    QFETCH(QStringList, lignes);
    Prepare(formule, Donnee(csv.toLatin1().constData()));
    Demarre();
    const PanneauSituation& p = *main().situation();
    const QList<QLabel*> labels = {p.titre(), p.dernier(), p.numeros(), p.second(), p.prochain(), p.manquants()};
    for (qsizetype i = 0; i < labels.size(); ++i) {
      QCOMPARE(labels[i]->text(), lignes[i]);
      QCOMPARE(labels[i]->isVisibleTo(&main()), !lignes[i].isEmpty());
    }
    // Inside the window, beside the grid, each line whole.
    QVERIFY(main().rect().contains(QRect(p.mapTo(&main(), QPoint(0, 0)), p.size())));
    for (QLabel* l : labels)
      if (l->isVisibleTo(&main())) QVERIFY(l->height() >= l->heightForWidth(l->width()));
    Capture(&main(), QStringLiteral("situation-") + QTest::currentDataTag());
  }

  // The draws that come in, by hand or by the update, show in the panel at once; at midnight
  // it counts from the new day.
  void thePanelFollowsTheTableAndTheDay() {
    Prepare(Formule::Loto549, Lignes(extrait_, {1}));  // 03/08/2026
    Demarre();
    QVERIFY(main().situation()->manquants()->text().startsWith(QStringLiteral("55 tirages")));
    services_->temps->instant = QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59));
    services_->temps->Avance(1);  // Sunday 13/12: tonight's draw of Saturday is missing too
    QVERIFY(main().situation()->manquants()->text().startsWith(QStringLiteral("56 tirages")));
    QCOMPARE(main().situation()->prochain()->text(), QStringLiteral("Prochain tirage : lundi 14/12/2026"));
    loto().RazTirages();
    main().MetAJourTirages();
    QCOMPARE(main().situation()->dernier()->text(),
             QStringLiteral("Aucun tirage : Tirages > Charger l'historique officiel"));
    QVERIFY(!main().situation()->manquants()->isVisibleTo(&main()));
  }

  // A folder new to the program starts on today's Loto, a choice written at once; its history is
  // offered, then the draws since it ended; "Oui" fetches them.
  void aNewFolderStartsOnTodaysLotoAndOffersItsDraws() {
    using R = ui::MessageService::Reponse;
    ui::Services::setNouveauDossierSurLotoDuJour(true);
    ui::Services::setProposeHistorique(true);
    services_->messages->reponsesOui << R::Oui << R::Oui;
    services_->telechargements->reponse = {.ok = true,
                                           .annule = false,
                                           .codeHttp = 200,
                                           .octets = Zip(QDir::tempPath(), "loto.csv", extrait_),
                                           .erreur = {}};
    Demarre();
    QCOMPARE(loto().formule, Formule::Loto549);
    QCOMPARE(Lit(Fichier("RyxLoto.formule")), std::string("5/49\r\n"));
    QTRY_COMPARE(services_->messages->textes.size(), 4);
    const QStringList& t = services_->messages->textes;
    QVERIFY(t[0].startsWith(QStringLiteral("Charger l'historique officiel du Loto 5/49")));
    QCOMPARE(t[1], QStringLiteral("2 669 tirages chargés, jusqu'au 19/08/2026."));
    QCOMPARE(t[2], QStringLiteral("L'historique livré s'arrête au 19/08/2026 : 48 tirages manquent probablement.\n\n"
                                  "Mettre à jour les tirages maintenant ?"));
    // The extract's draws are all in the history already.
    QCOMPARE(t[3], QStringLiteral("Déjà à jour (dernier tirage le 19/08/2026)"));
    QCOMPARE(services_->telechargements->adresses.size(), 1);
    ui::Services::setNouveauDossierSurLotoDuJour(false);
    ui::Services::setProposeHistorique(false);
  }

  // "Non" to the draws since the history: nothing fetched. A folder that holds draws of any
  // game, or a game chosen before, keeps its game.
  void theDrawsSinceTheHistoryMayWaitAndAFolderInUseKeepsItsGame_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<Formule>("formule");
    QTest::newRow("neuf") << QString() << Formule::Loto549;
    QTest::newRow("6/49") << QStringLiteral("Tirages.trg") << Formule::Loto649;
    QTest::newRow("EuroDreams seul") << QStringLiteral("EuroDreams.trg") << Formule::Loto649;
  }
  void theDrawsSinceTheHistoryMayWaitAndAFolderInUseKeepsItsGame() {
    QFETCH(QString, fichier);
    QFETCH(Formule, formule);
    using R = ui::MessageService::Reponse;
    if (!fichier.isEmpty()) QVERIFY(EcritFichier(dossier_->filePath(fichier).toStdString(), ""));
    ui::Services::setNouveauDossierSurLotoDuJour(true);
    ui::Services::setProposeHistorique(true);
    services_->messages->reponsesOui << R::Oui << R::Non;
    Demarre();
    QCOMPARE(loto().formule, formule);
    QCOMPARE(QFile::exists(Fichier("RyxLoto.formule")), fichier.isEmpty());
    QTest::qWait(50);
    QVERIFY(services_->telechargements->adresses.isEmpty());
    ui::Services::setNouveauDossierSurLotoDuJour(false);
    ui::Services::setProposeHistorique(false);
  }
};

QTEST_MAIN(TestMiseAJour)
#include "TestMiseAJour.moc"

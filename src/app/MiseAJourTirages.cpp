/*
 * Fetches the draws archive of the formula shown and imports it into the Loto. MetAJourLesTirages
 * stops early when the formula has no update address or the data are read-only, then calls
 * Telecharge, which downloads on a worker QThread while a modal progress window polls shared
 * atomic counters every 100 ms and turns Annuler into a flag the download's callback returns. The
 * archive is imported with today as its limit, saved when it changed, and the outcome is told in
 * the status bar and a message. QuestionMiseAJour builds the start-up question asked when the
 * history seems to end before today.
 */
#include "app/MiseAJourTirages.hpp"

#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "core/app/Loto.hpp"
#include "core/draws/MiseAJour.hpp"
#include "core/draws/Situation.hpp"
#include "ui/Dates.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {

// "123 Ko": a size as the progress window says it.
QString Taille(std::int64_t octets) {
  // Below 10 240 bytes the exact count; above, rounded to the nearest kilo: 15 872 bytes give (15
  // 872 + 512) / 1024 = 16, so "16 Ko".
  return octets < 10 * 1024 ? QStringLiteral("%1 octets").arg(octets)
                            : QStringLiteral("%1 Ko").arg((octets + 512) / 1024);
}

// How long a download runs before its progress window shows, in milliseconds.
constexpr int kDelaiFenetre = 500;

// The download of `adresse` on a worker thread, the progress window modal meanwhile.
reseau::Telechargement Telecharge(QWidget* parent, const std::string& adresse) {
  // What the worker reports and what the player answers, read by both threads.
  struct Partage {
    // Written by the worker and read by the timer, hence atomics.
    std::atomic<std::int64_t> recus{0}, attendus{0};
    std::atomic<bool> annule{false};
  };
  // A shared_ptr, so the worker's callback and the timer each hold the record whatever ends first.
  auto partage = std::make_shared<Partage>();
  reseau::Telechargement resultat;
  // The worker writes resultat by reference; it is read only after fil->wait() returns below.
  std::unique_ptr<QThread> fil(QThread::create([partage, adresse, &resultat] {
    resultat =
        ui::Services::telechargements().telecharge(adresse, [partage](std::int64_t recus, std::int64_t attendus) {
          partage->recus = recus;
          partage->attendus = attendus;
          // The callback answers false once the player has cancelled.
          return !partage->annule;
        });
  }));

  // A range of 0 to 0 makes Qt show a busy bar until a size is known.
  QProgressDialog dialogue(QString::fromUtf8(kTelechargementTirages), QStringLiteral("Annuler"), 0, 0, parent);
  dialogue.setWindowTitle(QString::fromUtf8(kTitreMiseAJour));
  dialogue.setWindowModality(Qt::ApplicationModal);
  // No delay of Qt's own and no automatic reset or close: when the window shows and hides is
  // decided below.
  dialogue.setMinimumDuration(0);
  dialogue.setAutoReset(false);
  dialogue.setAutoClose(false);
  dialogue.setMinimumWidth(360);
  QEventLoop boucle;
  QTimer minuterie;
  minuterie.setInterval(100);
  QObject::connect(&minuterie, &QTimer::timeout, &dialogue, [&dialogue, partage] {
    // After a cancel the label stays as it was.
    if (partage->annule) return;
    const std::int64_t recus = partage->recus, attendus = partage->attendus;
    // Indeterminate while the server has not said the size.
    if (attendus > 0) {
      dialogue.setMaximum(1000);
      // Progress in thousandths, capped: 3000 bytes received of 2000 announced give 1500, shown as
      // 1000.
      dialogue.setValue(static_cast<int>(std::min<std::int64_t>(1000, recus * 1000 / attendus)));
      dialogue.setLabelText(QStringLiteral("%1\n%2 sur %3")
                                .arg(QString::fromUtf8(kTelechargementTirages), Taille(recus), Taille(attendus)));
    } else {
      dialogue.setMaximum(0);
      if (recus > 0)
        dialogue.setLabelText(
            QStringLiteral("%1\n%2 reçus").arg(QString::fromUtf8(kTelechargementTirages), Taille(recus)));
    }
  });
  QObject::connect(&dialogue, &QProgressDialog::canceled, &dialogue, [partage] { partage->annule = true; });
  // The loop ends when the worker thread finishes.
  QObject::connect(fil.get(), &QThread::finished, &boucle, &QEventLoop::quit);
  fil->start();
  // A download that ends at once (an archive already at hand, an error) shows no window that
  // would only flash: the window comes after half a second.
  QTimer::singleShot(kDelaiFenetre, &dialogue, [&dialogue, &fil] {
    if (fil->isRunning()) dialogue.show();
  });
  minuterie.start();
  // Runs events while waiting, so the timer, the cancel button and the window keep working.
  boucle.exec();
  // The thread has fully ended before resultat is read and before the unique_ptr deletes it.
  fil->wait();
  minuterie.stop();
  dialogue.hide();
  // A cancel counts only if the download did not succeed: one pressed after the last byte keeps
  // the archive.
  if (partage->annule && !resultat.ok) resultat.annule = true;
  return resultat;
}

}  // namespace

bool MetAJourLesTirages(QWidget* parent, Loto& loto, const QString& dossier, bool lectureSeule,
                        const std::function<void()>& tiragesChanges) {
  const std::filesystem::path rep = dossier.toStdString();
  const std::string adresse = draws::AdresseMiseAJour(rep, loto.formule);
  // An empty address means the formula is no longer drawn.
  if (adresse.empty()) {
    ui::Services::messages().information(
        parent, QStringLiteral("%1 n'est plus tiré : il n'y a pas de nouveaux tirages à télécharger.")
                    .arg(QString::fromStdString(LeJeuEnTete(loto.formule))));
    return false;
  }
  // The draws could not be written: nothing is fetched that would be lost at close.
  if (lectureSeule) {
    ui::Services::messages().avertissement(
        parent,
        QStringLiteral("Les tirages ne peuvent pas être mis à jour : %1.").arg(QString::fromUtf8(kLectureSeule)));
    return false;
  }
  ui::Services::statut(QString::fromUtf8(kTelechargementTirages));
  const reseau::Telechargement t = Telecharge(parent, adresse);
  if (t.annule) {
    ui::Services::statut(QStringLiteral("Mise à jour annulée : les tirages n'ont pas changé."));
    return false;
  }
  if (!t.ok) {
    const QString echec = QStringLiteral("Les tirages n'ont pas pu être mis à jour.");
    ui::Services::statut(echec);
    ui::Services::messages().avertissement(
        parent,
        QStringLiteral("%1\n\n%2\n\nLes tirages n'ont pas changé.").arg(echec, QString::fromStdString(t.erreur)));
    return false;
  }
  // No draw comes after today, as the time service gives it.
  const std::int32_t aujourdhui = ui::DepuisQDate(ui::Services::temps().maintenant().date());
  const draws::ResultatMiseAJour r = draws::ImporteArchive(loto, t.octets, aujourdhui);
  if (!r.ok) {
    const QString message = QString::fromStdString(r.message);
    ui::Services::statut(message);
    ui::Services::messages().avertissement(parent, message);
    return false;
  }
  QString message = QString::fromStdString(draws::MessageMiseAJour(loto, r.import));
  // Only a changed table is written to the folder.
  if (r.import.modifie) {
    const Sauvegarde s = loto.SauveTirages(rep);
    if (!s.ok()) {
      // The draws changed in memory even though the file was not written, so the views are
      // refreshed and true is returned.
      tiragesChanges();
      const QString echec = QStringLiteral("%1\n\n%2 n'a pas pu être enregistré : %3")
                                .arg(message, QString::fromStdString(s.fichier), QString::fromStdString(s.raison));
      ui::Services::statut(message);
      ui::Services::messages().avertissement(parent, echec);
      return true;
    }
  }
  tiragesChanges();
  ui::Services::statut(message);
  ui::Services::messages().information(parent, message);
  // True only when the import changed the draws.
  return r.import.modifie;
}

QString QuestionMiseAJour(const Loto& loto, const QString& dossier) {
  const int n = NombreTirages(loto.tirages);
  // No question without draws or without an update address.
  if (n == 0 || draws::AdresseMiseAJour(dossier.toStdString(), loto.formule).empty()) return {};
  // The date of the table's last entry is where the count of missing draws starts.
  const std::int32_t dernier = loto.tirages[static_cast<std::size_t>(n - 1)].date;
  // The formula's rules count the draws expected between that date and today.
  const int manquants =
      draws::TiragesManquants(loto.regles(), dernier, ui::DepuisQDate(ui::Services::temps().maintenant().date()));
  if (manquants == 0) return {};
  return QStringLiteral(
             "L'historique livré s'arrête au %1 : %2 %3 probablement.\n\nMettre à jour les tirages "
             "maintenant ?")
      .arg(QString::fromStdString(DateTexte(dernier)), QString::fromStdString(Milliers(manquants)),
           manquants == 1 ? QStringLiteral("tirage manque") : QStringLiteral("tirages manquent"));
}

}  // namespace ryx::app

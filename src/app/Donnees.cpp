#include "app/Donnees.hpp"

#include <QDir>
#include <chrono>

#include "core/Resultat.hpp"
#include "core/app/Depart.hpp"
#include "core/app/Loto.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

AccesDossier PrendDossier(QWidget* parent, VerrouDossier& verrou, const std::filesystem::path& dossier) {
  verrou = VerrouDossier::Prend(dossier, std::chrono::seconds(1));
  if (verrou.Pris()) return AccesDossier::Exclusif;
  const std::string pourquoi = verrou.etat() == VerrouDossier::Etat::Occupe ? kDonneesOccupees : verrou.Raison();
  return ui::Services::messages().okAnnuler(
             parent,
             QStringLiteral("%1.\n\nOK : les ouvrir en lecture seule ; rien ne sera enregistré à la fermeture.\n"
                            "Annuler : quitter Ryx Loto.")
                 .arg(QString::fromStdString(pourquoi)))
             ? AccesDossier::LectureSeule
             : AccesDossier::Abandon;
}

QStringList ChargeDonnees(Loto& loto, const std::filesystem::path& dossier, bool lectureSeule) {
  QStringList avis;
  // In the program's order (a braced list is evaluated from left to right).
  // The formula shown last comes back; a folder new to the program starts on today's Loto, a
  // choice written at once (the next start shows it even if this one never closes).
  const bool neuf = ui::Services::nouveauDossierSurLotoDuJour() && DossierNeuf(dossier);
  loto.formule = neuf ? kFormuleNouveauDossier : Loto::FormuleRetenue(dossier);
  for (const Resultat& r : {loto.blocNotes.Charge(dossier), loto.journal.Charge(dossier, kFichierBudget),
                            loto.Charge(dossier), loto.ChargeIni(dossier)})
    if (!r) avis << QString::fromStdString(r.raison());
  if (lectureSeule) loto.LectureSeule();
  if (neuf && !lectureSeule)
    for (const std::string& ligne : MessagesSauvegarde({loto.SauveFormule(dossier)}))
      avis << QString::fromStdString(ligne);
  return avis;
}

void SauveDonnees(QWidget* parent, Loto& loto, const QString& dossier) {
  QStringList echecs;
  for (const std::string& ligne : MessagesSauvegarde(loto.SauveTout(dossier.toStdString())))
    echecs << QString::fromStdString(ligne);
  if (!echecs.isEmpty())
    ui::Services::messages().information(
        parent, QStringLiteral("Dans %1 :\n%2").arg(QDir::toNativeSeparators(dossier), echecs.join(QLatin1Char('\n'))));
}

}  // namespace ryx::app

/*
 * Offers and loads the shipped draw history of a formula. ProposeHistorique asks only when the
 * service allows the offer, the folder is not read-only and the history module wants to propose
 * it; a "Non" is recorded. ChargeHistorique fills the Loto's table from the shipped history as of
 * today and writes the draws file when something was read. It then refreshes the view before
 * telling the outcome.
 */
#include "app/OffreHistorique.hpp"

#include <QDir>

#include "core/app/Loto.hpp"
#include "core/draws/Historique.hpp"
#include "ui/Dates.hpp"
#include "ui/NomJeu.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

bool ProposeHistorique(QWidget* parent, const std::filesystem::path& dossier, Formule f, bool lectureSeule) {
  // If any of the three gates is closed, no question is asked and the result is false.
  if (!ui::Services::proposeHistorique() || lectureSeule || !draws::ProposeHistorique(dossier, f)) return false;
  // Only "Oui" returns true. "Non" records the refusal, and "Annuler" records nothing.
  switch (ui::Services::messages().ouiNonAnnuler(parent, QString::fromStdString(draws::QuestionHistorique(f)))) {
    case ui::MessageService::Reponse::Oui:
      return true;
    case ui::MessageService::Reponse::Non:
      // Not asked again: the menu "Tirages" loads it later.
      if (const Resultat r = draws::RefuseHistorique(dossier, f); !r)
        ui::Services::messages().information(parent, QString::fromStdString(r.raison()));
      break;
    case ui::MessageService::Reponse::Annuler:
      break;
  }
  return false;
}

void ChargeHistorique(QWidget* parent, Loto& l, const QString& dossier, const std::function<void()>& tiragesChanges) {
  const std::filesystem::path rep = dossier.toStdString();
  // The history fills in what the table lacks; it never replaces a draws file that gave none
  // (empty or damaged), whose bytes may still be the player's.
  if (NombreTirages(l.tirages) == 0 && draws::FichierTiragesPresent(rep, l.formule)) {
    ui::Services::messages().information(
        parent, QStringLiteral("Le dossier %1 a déjà un fichier de tirages %2 : l'historique officiel ne le "
                               "remplace pas.")
                    .arg(QDir::toNativeSeparators(dossier), ui::DuJeu(l.formule)));
    return;
  }
  // Today's date comes from the time service and is converted from QDate before it goes to the
  // import.
  const draws::ResultatImport r =
      draws::ChargeHistorique(l, ui::DepuisQDate(ui::Services::temps().maintenant().date()));
  QString message = QString::fromStdString(draws::MessageHistorique(l, r));
  // The file is written only when the import read draws. A failed save replaces the import message
  // with the file name and the reason.
  if (r.lu) {
    const Sauvegarde s = l.SauveTirages(rep);
    if (!s.ok())
      message = QStringLiteral("%1 n'a pas pu être enregistré : %2")
                    .arg(QString::fromStdString(s.fichier), QString::fromStdString(s.raison));
  }
  // Runs whether or not anything was read or saved, and always before the message box.
  tiragesChanges();
  ui::Services::messages().information(parent, message);
}

}  // namespace ryx::app

/*
 * Turns the stake of the current game into an expense in the budget journal. It computes the stake
 * from the game and its formula, and stops when there is none or when the game's journal refuses
 * changes. It then asks the player to confirm the amount and the grid count, adds a dated line to
 * the budget window's journal, and saves that journal into the folder at once. Each stop is told
 * in an information box, and nothing is added or written before the player confirms.
 */
#include "app/MiseAuBudget.hpp"

#include "budget/TBudget.hpp"
#include "core/Argent.hpp"
#include "core/app/Loto.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/Mise.hpp"
#include "core/games/TGrilleJeu.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

void AjouteMiseAuBudget(QWidget* parent, const Loto& l, budget::TBudget& fenetre, const QString& dossier) {
  // With no stake, the grid price picks the message: a price above zero means the game is empty,
  // and a zero price means the price is unknown.
  const std::optional<games::Mise> mise = games::MiseDuJeu(l.Jeu, l.formule);
  if (!mise) {
    ui::Services::messages().information(
        parent, l.regles().prix > 0
                    ? QStringLiteral("Le jeu est vide : il n'y a pas de mise à ajouter au budget.")
                    : QStringLiteral("Le prix d'une grille du Loto 6/49 n'est pas connu du programme : la mise au "
                                     "budget est faite pour les jeux du Loto 5/49."));
    return;
  }
  // The game's journal may refuse changes. A non-empty reason is shown, and the budget stays
  // untouched.
  if (const std::string refus = l.journal.RefusModification(); !refus.empty()) {
    ui::Services::messages().information(parent, QString::fromStdString(refus));
    return;
  }
  // The amount is kept as text because it is both shown in the question and stored as the entry's
  // amount, so the two read the same.
  const QString montant = QString::fromStdString(TexteCentimes(mise->centimes));
  const QString description = QString::fromStdString(mise->Description());
  if (!ui::Services::messages().okAnnuler(
          parent,
          QStringLiteral("Ajouter au budget la dépense « %1 » de %2 € (%3 à %4 €) ?")
              .arg(description, montant,
                   mise->grilles == 1 ? QStringLiteral("1 grille") : QStringLiteral("%1 grilles").arg(mise->grilles),
                   QString::fromStdString(TexteCentimes(mise->prix)))))
    return;
  // The entry holds the date, the description, the amount and an empty fourth field. The lambda
  // lends the journal the window's Mesure for each text it passes.
  const budget::Journal::Entree r =
      fenetre.journal().Ajoute({DateTexte(mise->date), mise->Description(), montant.toStdString(), {}},
                               [&fenetre](std::string_view t) { return fenetre.Mesure(t); });
  // A refused entry is told and nothing is saved. Any other state goes on to the save.
  if (r.etat == budget::Journal::Entree::Etat::Refusee) {
    ui::Services::messages().information(parent, QString::fromStdString(r.message));
    return;
  }
  // Written at once, through the same safe save as at close.
  const Sauvegarde s = fenetre.journal().Sauve(dossier.toStdString(), kFichierBudget);
  // A failed save leaves the line in the journal in memory, so the message says it was added and
  // names the file and the reason.
  ui::Services::messages().information(
      parent, s.ok() ? QStringLiteral("La mise de %1 € est ajoutée au journal du budget.").arg(montant)
                     : QStringLiteral("La mise est ajoutée au journal, mais %1 n'a pas pu être enregistré : %2.")
                           .arg(QString::fromStdString(s.fichier), QString::fromStdString(s.raison)));
}

}  // namespace ryx::app

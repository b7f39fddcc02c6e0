/*
 * Holds TLoto's constructor and its options and draw-table commands. Each command drives a shared
 * window from fenetres(): it fills the window from loto_, runs it modally, then reads the result
 * back.
 */
#include "app/TLoto.hpp"

#include "app/Fenetres.hpp"
#include "app/TOptions.hpp"
#include "draws/TTirages.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

TLoto::TLoto(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QString());
  setAutoFillBackground(true);
  CreeEtiquettes();
}

void TLoto::Fixer() {
  TOptions& options = *fenetres().options;
  options.Init(loto_.Complementaire, loto_.Periode, loto_.formule);
  options.exec();
  // Result writes the settings back into loto_ and returns an error text; a non-empty one is told
  // to the player.
  const QString erreur = options.Result(loto_.Complementaire, loto_.Periode);
  if (!erreur.isEmpty()) ui::Services::messages().information(this, erreur);
}

void TLoto::Consulter() {
  draws::TTirages& fenetre = *fenetres().tirages;
  fenetre.ChoisitFormule(loto_.formule);
  fenetre.Remplit(loto_.tirages);
  fenetre.exec();
  // The table is read back whatever the editor's outcome and is always marked as changed.
  fenetre.Relit(loto_.tirages);
  loto_.TiragesModifies = true;
}

void TLoto::SupprimerTout() {
  if (ui::Services::messages().okAnnuler(this, QStringLiteral("Supprimer tous les tirages ?"))) loto_.RazTirages();
}

}  // namespace ryx::app

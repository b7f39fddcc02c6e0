// The statistics commands of TLoto: each computes in the core, fills its window and shows it.
// Every opening computes afresh, so a window always shows the table as it is now.
#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "stats/TChance.hpp"
#include "stats/TDeviations.hpp"
#include "stats/TDizaines.hpp"
#include "stats/TEcarts.hpp"
#include "stats/TFinales.hpp"
#include "stats/TGroupes.hpp"
#include "stats/THasardOuPas.hpp"
#include "stats/TNumeros.hpp"
#include "stats/TPeriodes.hpp"
#include "stats/TPortrait.hpp"
#include "stats/TRetards.hpp"
#include "stats/TSeptaines.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {
// Fills a window, then shows it modally.
template <class Fenetre, class... Donnees>
void Montre(Fenetre* fenetre, const Donnees&... donnees) {
  fenetre->Init(donnees...);
  fenetre->exec();
}
}  // namespace

void TLoto::Numero() {
  fenetres().numeros->ChoisitFormule(loto_.formule);
  Montre(fenetres().numeros, stats::Numero(loto_.tirages, loto_));
}
void TLoto::Dizaine() {
  Montre(fenetres().dizaines, stats::Dizaine(loto_.tirages, loto_), loto_.regles());
}
void TLoto::Septaine() {
  Montre(fenetres().septaines, stats::Septaine(loto_.tirages, loto_), loto_.regles());
}
void TLoto::Finale() {
  Montre(fenetres().finales, stats::Finale(loto_.tirages, loto_), loto_.regles());
}
void TLoto::Ecart() {
  Montre(fenetres().ecarts, stats::Ecart(loto_.tirages, loto_.regles()));
}
void TLoto::Groupe() {
  Montre(fenetres().groupes, stats::Groupe(loto_.tirages, loto_.regles()));
}
void TLoto::NumeroChance() {
  Montre(fenetres().chance, stats::Second(loto_.tirages, loto_.regles()), loto_.regles());
}
void TLoto::HasardOuPas() {
  Montre(fenetres().hasard, stats::Examine(loto_.tirages, loto_.reglages()), loto_.regles());
}
void TLoto::Retardataires() {
  Montre(fenetres().retards, stats::Retardataires(loto_.tirages, loto_));
}

// The graphs compute each number as the user steps to it.
void TLoto::PortraitN() {
  Montre(fenetres().portrait, loto_.tirages, loto_.reglages());
}
void TLoto::Deviation() {
  Montre(fenetres().deviations, loto_.tirages, loto_.reglages());
}

void TLoto::Sorties() {
  const stats::Periodes p = stats::Sorties(loto_.tirages, loto_);
  if (p.tropLongue) {
    ui::Services::messages().information(this, QString::fromUtf8(stats::kPeriodeTropLongue));
    return;
  }
  Montre(fenetres().periodes, p);
}

}  // namespace ryx::app

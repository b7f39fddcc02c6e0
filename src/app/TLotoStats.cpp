// The statistics commands of TLoto: each computes in the core, fills its window and shows it.
#include "app/TLoto.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {
void PasEncore(QWidget* w) {
  ui::Services::messages().information(w, QStringLiteral("Cette fonction n'est pas encore disponible."));
}
}  // namespace

void TLoto::Numero() { PasEncore(this); }
void TLoto::Dizaine() { PasEncore(this); }
void TLoto::Septaine() { PasEncore(this); }
void TLoto::Finale() { PasEncore(this); }
void TLoto::PortraitN() { PasEncore(this); }
void TLoto::Ecart() { PasEncore(this); }
void TLoto::Groupe() { PasEncore(this); }
void TLoto::Sorties() { PasEncore(this); }
void TLoto::Retardataires() { PasEncore(this); }
void TLoto::Deviation() { PasEncore(this); }

}  // namespace ryx::app

// The draw commands of TLoto: import, export and printing of draws.
#include "app/TLoto.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {
void PasEncore(QWidget* w) {
  ui::Services::messages().information(w, QStringLiteral("Cette fonction n'est pas encore disponible."));
}
}  // namespace

void TLoto::Importer() { PasEncore(this); }
void TLoto::Exporter() { PasEncore(this); }
void TLoto::ImpTir() { PasEncore(this); }

}  // namespace ryx::app

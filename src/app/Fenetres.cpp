#include "app/Fenetres.hpp"

#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "draws/TTirages.hpp"

#include <QtGlobal>

// The help text lives in the program's resources, built into a static library.
static void InitRessources() { Q_INIT_RESOURCE(ryxloto); }

namespace ryx::app {

Fenetres& fenetres() {
  static Fenetres f;
  return f;
}

void CreeFenetres() {
  InitRessources();
  Fenetres& f = fenetres();
  f.MainForm = new TMainForm;
  f.AboutBox = new TAboutBox(f.MainForm);
  f.Loto = new TLoto;
  f.MainForm->PlaceSelection(f.Loto);
  // The accessories come here, in their order, as they are built.
  f.Tirages = new draws::TTirages(f.MainForm);
  f.Options = new TOptions(f.MainForm);
  f.Aide = new TAide(f.MainForm);
}

void DetruitFenetres() {
  delete fenetres().MainForm;
  fenetres() = Fenetres{};
}

}  // namespace ryx::app

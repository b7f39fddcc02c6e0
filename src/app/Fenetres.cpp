#include "app/Fenetres.hpp"

#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "draws/TDatestir.hpp"
#include "draws/TTirages.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TGagnants.hpp"
#include "games/TJeux.hpp"
#include "stats/TDeviations.hpp"
#include "stats/TDizaines.hpp"
#include "stats/TEcarts.hpp"
#include "stats/TFinales.hpp"
#include "stats/TGroupes.hpp"
#include "stats/TNumeros.hpp"
#include "stats/TPeriodes.hpp"
#include "stats/TPortrait.hpp"
#include "stats/TRetards.hpp"
#include "stats/TSeptaines.hpp"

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
  f.Numeros = new stats::TNumeros(f.MainForm);
  f.Dizaines = new stats::TDizaines(f.MainForm);
  f.Septaines = new stats::TSeptaines(f.MainForm);
  f.Finales = new stats::TFinales(f.MainForm);
  f.Portrait = new stats::TPortrait(f.MainForm);
  f.Ecarts = new stats::TEcarts(f.MainForm);
  f.Groupes = new stats::TGroupes(f.MainForm);
  f.Periodes = new stats::TPeriodes(f.MainForm);
  f.Retards = new stats::TRetards(f.MainForm);
  f.Deviations = new stats::TDeviations(f.MainForm);
  f.Aide = new TAide(f.MainForm);
  f.Jeux = new games::TJeux(f.MainForm);
  f.Grilles = new games::TGrilles(f.MainForm);
  f.Gagnants = new games::TGagnants(f.MainForm);
  f.Flash = new games::TFlash(f.MainForm);
  // The budget comes before this dialog as it is built.
  f.Datestir = new draws::TDatestir(f.MainForm);
  f.Brasse = new games::TBrasse(f.MainForm);
}

void DetruitFenetres() {
  delete fenetres().MainForm;
  fenetres() = Fenetres{};
}

}  // namespace ryx::app

#include "app/Fenetres.hpp"

#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "budget/TBudget.hpp"
#include "draws/TDatestir.hpp"
#include "draws/TTirages.hpp"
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
  // The game windows and the budget come before this dialog as they are built.
  f.Budget = new budget::TBudget(f.Loto->loto().journal, f.MainForm);
  f.Datestir = new draws::TDatestir(f.MainForm);
}

void DetruitFenetres() {
  delete fenetres().MainForm;
  fenetres() = Fenetres{};
}

}  // namespace ryx::app

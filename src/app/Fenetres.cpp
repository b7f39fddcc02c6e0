#include "app/Fenetres.hpp"

#include <QtGlobal>
#include <utility>

#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "app/TOptions.hpp"
#include "budget/TBudget.hpp"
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
#include "utilitaires/TBlocnotes.hpp"
#include "utilitaires/TCalendrier.hpp"
#include "utilitaires/TEurof.hpp"
#include "utilitaires/THorloge.hpp"
#include "utilitaires/TPocket.hpp"

// The help text lives in the program's resources, built into a static library.
static void InitRessources() {
  Q_INIT_RESOURCE(ryxloto);
}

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
  f.Calendrier = new utilitaires::TCalendrier(f.MainForm);
  f.Horloge = new utilitaires::THorloge(f.MainForm);
  f.Eurof = new utilitaires::TEurof(f.MainForm);
  f.Pocket = new utilitaires::TPocket(f.MainForm);
  f.Blocnotes = new utilitaires::TBlocnotes(f.Loto->loto().blocNotes, f.MainForm);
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
  f.Budget = new budget::TBudget(f.Loto->loto().journal, f.MainForm);
  f.Datestir = new draws::TDatestir(f.MainForm);
  f.Brasse = new games::TBrasse(f.MainForm);

  // The help topic that F1 opens in each window.
  const std::pair<QWidget*, const char*> rubriques[] = {
      {f.MainForm, "fenetre"},
      {f.AboutBox, "aide"},
      {f.Loto, "jeux-selection"},
      {f.Tirages, "tirages-editeur"},
      {f.Options, "options"},
      {f.Numeros, "stats-numero"},
      {f.Dizaines, "stats-dizaines"},
      {f.Septaines, "stats-septaines"},
      {f.Finales, "stats-finales"},
      {f.Portrait, "stats-portrait"},
      {f.Ecarts, "stats-ecarts"},
      {f.Groupes, "stats-groupes"},
      {f.Periodes, "stats-periodes"},
      {f.Retards, "stats-retards"},
      {f.Deviations, "stats-deviations"},
      {f.Aide, "utiliser-aide"},
      {f.Datestir, "tirages-imprimer"},
      {f.Calendrier, "outils-calendrier"},
      {f.Horloge, "outils-horloge"},
      {f.Eurof, "outils-euro"},
      {f.Pocket, "outils-calculatrice"},
      {f.Blocnotes, "outils-blocnotes"},
      {f.Budget, "budget-journal"},
      {f.Jeux, "jeux-editeur"},
      {f.Grilles, "jeux-generer"},
      {f.Gagnants, "jeux-gagnants"},
      {f.Flash, "jeux-flash"},
      {f.Brasse, "jeux-brassage"},
  };
  for (const auto& [fenetre, ancre] : rubriques) fenetre->setProperty(kRubriqueAide, QString::fromLatin1(ancre));
}

void DetruitFenetres() {
  delete fenetres().MainForm;
  fenetres() = Fenetres{};
}

}  // namespace ryx::app

/*
 * Creates every window of the program at start and keeps a pointer to each in one static Fenetres
 * record, reached through fenetres(). CreeFenetres builds the main window first and passes it as
 * parent to the windows that take one, hands the selection window TLoto to the main window, links
 * the game builders to the selection, and gives every window its help topic. DetruitFenetres
 * deletes only the main window, then resets every pointer of the record to null.
 */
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
#include "utilitaires/TBlocnotes.hpp"
#include "utilitaires/TCalendrier.hpp"
#include "utilitaires/TEurof.hpp"
#include "utilitaires/THorloge.hpp"
#include "utilitaires/TPocket.hpp"

// The help text lives in the program's resources, built into a static library.
static void InitRessources() {
  // The macro registers the compiled ryxloto resources; it has to be used outside any namespace,
  // hence this file-scope function.
  Q_INIT_RESOURCE(ryxloto);
}

namespace ryx::app {

Fenetres& fenetres() {
  // A function-local static, built on the first call and shared for the whole run.
  static Fenetres f;
  return f;
}

void CreeFenetres() {
  // Registered before any window is built, so the help text is there for the windows that read it.
  InitRessources();
  Fenetres& f = fenetres();
  f.mainForm = new TMainForm;
  f.aboutBox = new TAboutBox(f.mainForm);
  // TLoto is built without a parent; PlaceSelection hands it to the main window.
  f.loto = new TLoto;
  f.mainForm->PlaceSelection(f.loto);
  f.calendrier = new utilitaires::TCalendrier(f.mainForm);
  f.horloge = new utilitaires::THorloge(f.mainForm);
  f.eurof = new utilitaires::TEurof(f.mainForm);
  f.pocket = new utilitaires::TPocket(f.mainForm);
  // The notepad window edits the notepad held by TLoto's Loto, so TLoto must exist before it; the
  // budget window likewise takes its journal.
  f.blocnotes = new utilitaires::TBlocnotes(f.loto->loto().blocNotes, f.mainForm);
  f.tirages = new draws::TTirages(f.mainForm);
  f.options = new TOptions(f.mainForm);
  f.numeros = new stats::TNumeros(f.mainForm);
  f.dizaines = new stats::TDizaines(f.mainForm);
  f.septaines = new stats::TSeptaines(f.mainForm);
  f.finales = new stats::TFinales(f.mainForm);
  f.portrait = new stats::TPortrait(f.mainForm);
  f.ecarts = new stats::TEcarts(f.mainForm);
  f.groupes = new stats::TGroupes(f.mainForm);
  f.periodes = new stats::TPeriodes(f.mainForm);
  f.retards = new stats::TRetards(f.mainForm);
  f.deviations = new stats::TDeviations(f.mainForm);
  f.aide = new TAide(f.mainForm);
  f.jeux = new games::TJeux(f.mainForm);
  f.grilles = new games::TGrilles(f.mainForm);
  f.gagnants = new games::TGagnants(f.mainForm);
  f.flash = new games::TFlash(f.mainForm);
  f.budget = new budget::TBudget(f.loto->loto().journal, f.mainForm);
  f.datestir = new draws::TDatestir(f.mainForm);
  f.brasse = new games::TBrasse(f.mainForm);
  // The builders say what the game will cost: the shuffles' grids depend on the selection.
  for (games::DialogueJeu* d : std::initializer_list<games::DialogueJeu*>{f.grilles, f.flash, f.brasse})
    d->ChoisitSelection(&f.loto->loto().sel);
  f.chance = new stats::TChance(f.mainForm);
  f.hasard = new stats::THasardOuPas(f.mainForm);

  // The help topic that F1 opens in each window.
  const std::pair<QWidget*, const char*> rubriques[] = {
      {f.mainForm, "fenetre"},
      {f.aboutBox, "aide"},
      {f.loto, "jeux-selection"},
      {f.tirages, "tirages-editeur"},
      {f.options, "options"},
      {f.numeros, "stats-numero"},
      {f.dizaines, "stats-dizaines"},
      {f.septaines, "stats-septaines"},
      {f.finales, "stats-finales"},
      {f.portrait, "stats-portrait"},
      {f.ecarts, "stats-ecarts"},
      {f.groupes, "stats-groupes"},
      {f.periodes, "stats-periodes"},
      {f.retards, "stats-retards"},
      {f.deviations, "stats-deviations"},
      {f.aide, "utiliser-aide"},
      {f.datestir, "tirages-imprimer"},
      {f.calendrier, "outils-calendrier"},
      {f.horloge, "outils-horloge"},
      {f.eurof, "outils-euro"},
      {f.pocket, "outils-calculatrice"},
      {f.blocnotes, "outils-blocnotes"},
      {f.budget, "budget-journal"},
      {f.jeux, "jeux-editeur"},
      {f.grilles, "jeux-generer"},
      {f.gagnants, "jeux-gagnants"},
      {f.flash, "jeux-flash"},
      {f.brasse, "jeux-brassage"},
      {f.chance, "stats-chance"},
      {f.hasard, "stats-hasard"},
  };
  // Each window carries its topic as a Qt property named by kRubriqueAide, which F1 reads.
  for (const auto& [fenetre, ancre] : rubriques) fenetre->setProperty(kRubriqueAide, QString::fromLatin1(ancre));
}

void DetruitFenetres() {
  delete fenetres().mainForm;
  // Assigning a default record sets every pointer back to null, so none outlives the windows it
  // pointed to.
  fenetres() = Fenetres{};
}

}  // namespace ryx::app

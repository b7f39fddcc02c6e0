#pragma once

namespace ryx::app {

class TMainForm;
class TAboutBox;
class TLoto;
class TOptions;
}  // namespace ryx::app
namespace ryx::budget {
class TBudget;
}
namespace ryx::draws {
class TDatestir;
class TTirages;
}  // namespace ryx::draws
namespace ryx::stats {
class TNumeros;
class TDizaines;
class TSeptaines;
class TFinales;
class TPortrait;
class TEcarts;
class TGroupes;
class TChance;
class TPeriodes;
class TRetards;
class TDeviations;
class THasardOuPas;
}  // namespace ryx::stats
namespace ryx::utilitaires {
class TCalendrier;
class THorloge;
class TEurof;
class TPocket;
class TBlocnotes;
}  // namespace ryx::utilitaires
namespace ryx::games {
class TJeux;
class TGrilles;
class TGagnants;
class TFlash;
class TBrasse;
}  // namespace ryx::games
namespace ryx::app {
class TAide;

/// Every window of the program: one of each, created at start in a fixed order, alive until
/// the end, shown on demand.
struct Fenetres {
  TMainForm* mainForm = nullptr;
  TAboutBox* aboutBox = nullptr;
  TLoto* loto = nullptr;
  utilitaires::TCalendrier* calendrier = nullptr;
  utilitaires::THorloge* horloge = nullptr;
  utilitaires::TEurof* eurof = nullptr;
  utilitaires::TPocket* pocket = nullptr;
  utilitaires::TBlocnotes* blocnotes = nullptr;
  draws::TTirages* tirages = nullptr;
  TOptions* options = nullptr;
  stats::TNumeros* numeros = nullptr;
  stats::TDizaines* dizaines = nullptr;
  stats::TSeptaines* septaines = nullptr;
  stats::TFinales* finales = nullptr;
  stats::TPortrait* portrait = nullptr;
  stats::TEcarts* ecarts = nullptr;
  stats::TGroupes* groupes = nullptr;
  stats::TChance* chance = nullptr;
  stats::THasardOuPas* hasard = nullptr;
  stats::TPeriodes* periodes = nullptr;
  stats::TRetards* retards = nullptr;
  stats::TDeviations* deviations = nullptr;
  TAide* aide = nullptr;
  games::TJeux* jeux = nullptr;
  games::TGrilles* grilles = nullptr;
  games::TGagnants* gagnants = nullptr;
  games::TFlash* flash = nullptr;
  budget::TBudget* budget = nullptr;
  draws::TDatestir* datestir = nullptr;
  games::TBrasse* brasse = nullptr;
};

Fenetres& fenetres();

/// Creates the windows in their order; the main window comes first and owns the others.
void CreeFenetres();
/// Destroys them all (the main window and everything it owns).
void DetruitFenetres();

}  // namespace ryx::app

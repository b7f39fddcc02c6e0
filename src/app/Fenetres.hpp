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
class TPeriodes;
class TRetards;
class TDeviations;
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
  TMainForm* MainForm = nullptr;
  TAboutBox* AboutBox = nullptr;
  TLoto* Loto = nullptr;
  utilitaires::TCalendrier* Calendrier = nullptr;
  utilitaires::THorloge* Horloge = nullptr;
  utilitaires::TEurof* Eurof = nullptr;
  utilitaires::TPocket* Pocket = nullptr;
  utilitaires::TBlocnotes* Blocnotes = nullptr;
  draws::TTirages* Tirages = nullptr;
  TOptions* Options = nullptr;
  stats::TNumeros* Numeros = nullptr;
  stats::TDizaines* Dizaines = nullptr;
  stats::TSeptaines* Septaines = nullptr;
  stats::TFinales* Finales = nullptr;
  stats::TPortrait* Portrait = nullptr;
  stats::TEcarts* Ecarts = nullptr;
  stats::TGroupes* Groupes = nullptr;
  stats::TPeriodes* Periodes = nullptr;
  stats::TRetards* Retards = nullptr;
  stats::TDeviations* Deviations = nullptr;
  TAide* Aide = nullptr;
  games::TJeux* Jeux = nullptr;
  games::TGrilles* Grilles = nullptr;
  games::TGagnants* Gagnants = nullptr;
  games::TFlash* Flash = nullptr;
  budget::TBudget* Budget = nullptr;
  draws::TDatestir* Datestir = nullptr;
  games::TBrasse* Brasse = nullptr;
};

Fenetres& fenetres();

/// Creates the windows in their order; the main window comes first and owns the others.
void CreeFenetres();
/// Destroys them all (the main window and everything it owns).
void DetruitFenetres();

}  // namespace ryx::app

#pragma once

namespace ryx::app {

class TMainForm;
class TAboutBox;
class TLoto;
class TOptions;
}  // namespace ryx::app
namespace ryx::draws {
class TTirages;
}
namespace ryx::app {
class TAide;

/// Every window of the program: one of each, created at start in a fixed order, alive until
/// the end, shown on demand.
struct Fenetres {
  TMainForm* MainForm = nullptr;
  TAboutBox* AboutBox = nullptr;
  TLoto* Loto = nullptr;
  draws::TTirages* Tirages = nullptr;
  TOptions* Options = nullptr;
  TAide* Aide = nullptr;
};

Fenetres& fenetres();

/// Creates the windows in their order; the main window comes first and owns the others.
void CreeFenetres();
/// Destroys them all (the main window and everything it owns).
void DetruitFenetres();

}  // namespace ryx::app

#pragma once

#include <functional>

namespace ryx::ui {

/// The end of the program that nobody asks for at its window: the desktop session ending (the
/// session manager asks the program to save its data) and the signals that end a program
/// (SIGTERM at a shutdown, SIGHUP when its terminal goes, SIGINT for Ctrl-C). `sauve` then saves
/// what "Quitter" saves, without asking anything; after a signal the program ends, with status 0.
/// Once in a program, after the QApplication is made.
void InstalleFinDeSession(std::function<void()> sauve);

}  // namespace ryx::ui

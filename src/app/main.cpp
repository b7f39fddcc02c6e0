// Ryx Loto: statistics and games for the French 6/49 Loto.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/Fenetres.hpp"
#include "app/TMainForm.hpp"
#include "app/TSplash.hpp"
#include "core/app/Version.hpp"
#include "core/utilitaires/Horloge.hpp"
#include "ui/FinDeSession.hpp"
#include "ui/Images.hpp"
#include "ui/Services.hpp"
#include "ui/ServicesQt.hpp"
#include "utilitaires/THorloge.hpp"

// Answers --version and --help before any QApplication exists, then shows the splash, sets up the
// application and its windows, and runs the event loop until it ends.
int main(int argc, char** argv) {
  // The version and the options are said without opening any window.
  for (int i = 1; i < argc; ++i) {
    // The first of the two options met decides; other arguments are ignored here and left to
    // QApplication.
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Ryx Loto %s\n", ryx::kVersionComplete);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf(
          "usage : ryxloto [--version] [--help]\n"
          "Ryx Loto, statistiques et jeux pour le Loto français : ses fichiers sont ceux du dossier où il démarre\n"
          "(ryxloto-start le démarre dans ${XDG_DATA_HOME:-~/.local/share}/RyxLoto).\n");
      return 0;
    }
  }
  QApplication app(argc, argv);
  ryx::ui::TraduitQt();
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* splash = new ryx::app::TSplash;
  splash->show();
  // Painted and processed now, so the splash shows before the windows are created rather than when
  // the event loop starts.
  splash->repaint();
  QApplication::processEvents();

  QApplication::setApplicationName(QStringLiteral("RyxLoto"));
  QApplication::setWindowIcon(ryx::ui::IconeProgramme());
  ryx::ui::Services::installeReels();

  ryx::app::CreeFenetres();
  // Installed after CreeFenetres, since the handler reaches the main form through fenetres().
  ryx::ui::InstalleFinDeSession([] { ryx::app::fenetres().mainForm->FinDeSession(); });
  ryx::app::fenetres().horloge->setHeureSysteme(ryx::utilitaires::HeureMachine());
  delete splash;
  ryx::app::fenetres().mainForm->show();
  const int statut = QApplication::exec();
  // The windows are destroyed after the loop returns, while the QApplication still exists.
  ryx::app::DetruitFenetres();
  return statut;
}

// Ryx Loto: statistics and games for the French 6/49 Loto.
#include <QApplication>

#include "app/Fenetres.hpp"
#include "app/TMainForm.hpp"
#include "app/TSplash.hpp"
#include "ui/Pictures.hpp"
#include "ui/Services.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto* splash = new ryx::app::TSplash;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  QApplication::setApplicationName(QStringLiteral("RyxLoto"));
  QApplication::setWindowIcon(ryx::ui::IconeProgramme());
  ryx::ui::Services::installeReels();

  ryx::app::CreeFenetres();
  delete splash;
  ryx::app::fenetres().MainForm->show();
  const int statut = QApplication::exec();
  ryx::app::DetruitFenetres();
  return statut;
}

// Writes the program's picture as the PNG icons the desktop asks for, one folder a size:
//   ryx_icones DIR  →  DIR/16x16/ryxloto.png ... DIR/256x256/ryxloto.png
// The picture is the one the windows draw, centred on a transparent square.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "ui/Images.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : ryx_icones DOSSIER\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QString dossier = QString::fromLocal8Bit(argv[1]);
  for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString sous = QStringLiteral("%1x%1").arg(taille);
    if (!QDir(dossier).mkpath(sous)) return 1;
    if (!ryx::ui::IconeCarree(taille).save(QDir(dossier).filePath(sous + QStringLiteral("/ryxloto.png")))) return 1;
  }
  return 0;
}

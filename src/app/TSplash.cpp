/*
 * Builds the startup splash: a frameless yellow window of fixed size holding a raised panel with
 * the program's picture, its name in bold Arial and the version text from kVersion, centred on the
 * primary screen.
 */
#include "app/TSplash.hpp"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/app/Version.hpp"
#include "ui/Images.hpp"

namespace ryx::app {

TSplash::TSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setFixedSize(318, 221);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::yellow);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  auto* panneau = new QFrame(this);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panneau->setLineWidth(3);
  panneau->setGeometry(0, 0, 318, 221);

  auto* image = new QLabel(panneau);
  image->setPixmap(ui::ImageProgramme(105, 137));
  image->setGeometry(16, 16, 105, 137);

  auto* nom = new QLabel(QStringLiteral("Ryx Loto"), panneau);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(23);
  f.setBold(true);
  nom->setFont(f);
  nom->move(140, 48);
  nom->adjustSize();
  auto* version = new QLabel(QStringLiteral("Version %1").arg(QString::fromUtf8(kVersion)), panneau);
  version->move(140, 96);
  version->adjustSize();

  // With no primary screen the window keeps its default place; otherwise its centre goes to the
  // centre of the screen's available area.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

}  // namespace ryx::app

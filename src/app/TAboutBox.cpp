/*
 * Lays out the about dialog by hand at fixed coordinates. A sunken frame holds the program image,
 * the name, the version and a one-line description, and an OK button accepts the dialog. The
 * window has a fixed size of 367 by 226, so every geometry below must stay inside it.
 */
#include "app/TAboutBox.hpp"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/app/Version.hpp"
#include "ui/Images.hpp"

namespace ryx::app {

namespace {
// Places a label at (x, y) with the given pixel size and weight. No width is given, so adjustSize
// fits the label to its text.
QLabel* Texte(QWidget* parent, const QString& texte, int x, int y, int hauteurPolice, bool gras) {
  auto* l = new QLabel(texte, parent);
  QFont f = l->font();
  f.setPixelSize(hauteurPolice);
  f.setBold(gras);
  l->setFont(f);
  l->move(x, y);
  l->adjustSize();
  return l;
}
}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("A propos"));
  setFixedSize(367, 226);
  // The dialog gets a title and a close button only, and the fixed-size hint keeps the frame from
  // offering a resize.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont f = font();
  f.setPixelSize(14);
  setFont(f);

  auto* panneau = new QFrame(this);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneau->setGeometry(10, 10, 346, 167);

  auto* image = new QLabel(panneau);
  image->setPixmap(ui::ImageProgramme(80, 79));
  image->setGeometry(10, 10, 80, 79);
  Texte(panneau, QStringLiteral("Ryx Loto"), 108, 20, 20, true);
  // The short version is shown, and the complete version string appears as its tooltip.
  Texte(panneau, QStringLiteral("Version %1").arg(QString::fromUtf8(kVersion)), 108, 49, 17, false)
      ->setToolTip(QString::fromUtf8(kVersionComplete));
  auto* commentaire = new QLabel(QStringLiteral("Logiciel de statistiques loto."), panneau);
  commentaire->setWordWrap(true);
  commentaire->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  commentaire->setGeometry(10, 128, 327, 32);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(148, 187, 80, 30);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ryx::app

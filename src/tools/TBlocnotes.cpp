/*
 * A fixed notepad dialog that edits the shared BlocNotes text in a plain-text editor, with a print
 * button and a close button. Edits only raise flags; MetAJour copies the editor's text back into
 * notes_.texte when the window is activated, prints or closes. remplit_ keeps the program's own
 * filling of the editor from counting as an edit. On closing, characters the notes file cannot
 * keep are reported once the dialog has ended.
 */
#include "tools/TBlocnotes.hpp"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "ui/Services.hpp"

namespace ryx::tools {

TBlocnotes::TBlocnotes(BlocNotes& notes, QWidget* parent)
    : FenetreOutil(parent, QStringLiteral("Bloc-notes"), ImageOutil::BlocNotes), notes_(notes) {
  setFixedSize(533, 334);
  setFont(Police(this, 17));

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setIcon(IconeOutil(ImageOutil::Imprimer));
  SpeedButton1->setIconSize(QSize(20, 20));
  SpeedButton1->setGeometry(16, 4, 25, 25);
  SpeedButton1->setToolTip(QStringLiteral("Imprimer"));
  SpeedButton1->setAccessibleName(QStringLiteral("Imprimer"));
  connect(SpeedButton1, &QToolButton::clicked, this, &TBlocnotes::Imprimer);
  Button1 = new QPushButton(QStringLiteral("Fermer"), this);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QFont police(QString::fromUtf8(kPoliceBlocNotes));
  police.setPointSize(kPointsBlocNotes);
  Memo1->setFont(police);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TBlocnotes::Modifie);
  // Tab from the editor goes to Fermer.
  setTabOrder(Memo1, Button1);
}

void TBlocnotes::resizeEvent(QResizeEvent* e) {
  FenetreOutil::resizeEvent(e);
  // Placed from the right edge: in the 533-pixel window, Fermer starts at x 416.
  Button1->setGeometry(width() - 117, 2, 89, 28);
  // The editor fills everything under the 35-pixel top band with a 2-pixel margin: 529 × 297 in
  // the 533 × 334 window.
  Memo1->setGeometry(2, 35, width() - 4, height() - 37);
}

// The window shows the notes of the program: loaded at start, or as it left them.
void TBlocnotes::FormActivate() {
  // Pending edits are copied first, so the comparison below replaces the editor's text only when
  // the notes differ from what was typed.
  MetAJour();
  const QString texte = QString::fromStdString(notes_.texte);
  if (Memo1->toPlainText() != texte) {
    // remplit_ makes Modifie ignore the textChanged that setPlainText emits.
    remplit_ = true;
    Memo1->setPlainText(texte);
    remplit_ = false;
  }
  Memo1->setFocus();
}

// A change only marks the notes: the text is copied back when the window closes or prints, so
// that typing in long notes never copies them whole at each key.
void TBlocnotes::Modifie() {
  if (remplit_) return;
  notes_.modifie = true;
  aJour_ = false;
}

void TBlocnotes::MetAJour() {
  if (aJour_) return;
  notes_.texte = Memo1->toPlainText().toStdString();
  aJour_ = true;
}

void TBlocnotes::done(int r) {
  MetAJour();
  // Looked for only when the notes were changed, and taken before the dialog ends.
  const std::string perdus = notes_.modifie ? CaracteresPerdus(notes_.texte) : std::string();
  // The dialog ends first, so the message box opens over the parent.
  FenetreOutil::done(r);
  if (!perdus.empty())
    ui::Services::messages().information(
        parentWidget(), QStringLiteral("Le fichier du bloc-notes ne peut pas garder ces caractères, qui y seront "
                                       "écrits « ? » : %1")
                            .arg(QString::fromStdString(perdus)));
}

void TBlocnotes::Imprimer() {
  MetAJour();
  // The job lives until this method returns, after TermineImpression has finished it.
  const std::unique_ptr<ui::PrintJob> travail = ui::Services::imprimante().commence(QStringLiteral("Bloc-notes"));
  tools::Imprimer(travail->canvas(), notes_.texte);
  ui::TermineImpression(this, *travail);
}

}  // namespace ryx::tools

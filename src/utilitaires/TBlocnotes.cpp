/*
 * A fixed-size notepad that edits a shared BlocNotes in place. Typing only flags the notes as
 * changed; MetAJour copies the editor's text back lazily, before activation, printing and closing.
 * Activee reloads the editor from the notes only when they differ. On closing, the characters
 * CaracteresPerdus reports for changed notes are shown once the window is gone.
 */
#include "utilitaires/TBlocnotes.hpp"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "ui/Police.hpp"
#include "ui/Services.hpp"

namespace ryx::utilitaires {

TBlocnotes::TBlocnotes(BlocNotes& notes, QWidget* parent)
    : FenetreUtilitaire(parent, QStringLiteral("Bloc-notes"), ui::Image::BlocNotes), notes_(notes) {
  setFixedSize(533, 334);
  setFont(ui::Police(this, 17));

  boutonImprimer_ = new QToolButton(this);
  boutonImprimer_->setAutoRaise(true);
  boutonImprimer_->setIcon(ui::Icone(ui::Image::ImprimerNotes));
  boutonImprimer_->setIconSize(QSize(20, 20));
  boutonImprimer_->setGeometry(16, 4, 25, 25);
  boutonImprimer_->setToolTip(QStringLiteral("Imprimer"));
  boutonImprimer_->setAccessibleName(QStringLiteral("Imprimer"));
  connect(boutonImprimer_, &QToolButton::clicked, this, &TBlocnotes::Imprimer);
  boutonFermer_ = new QPushButton(QStringLiteral("Fermer"), this);
  boutonFermer_->setAutoDefault(false);
  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::reject);

  zoneNotes_ = new QPlainTextEdit(this);
  zoneNotes_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QFont police(QString::fromUtf8(kPoliceBlocNotes));
  police.setPointSize(kPointsBlocNotes);
  zoneNotes_->setFont(police);
  zoneNotes_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(zoneNotes_, &QPlainTextEdit::textChanged, this, &TBlocnotes::Modifie);
  setTabOrder(zoneNotes_, boutonFermer_);
}

void TBlocnotes::resizeEvent(QResizeEvent* e) {
  FenetreUtilitaire::resizeEvent(e);
  boutonFermer_->setGeometry(width() - 117, 2, 89, 28);
  zoneNotes_->setGeometry(2, 35, width() - 4, height() - 37);
}

// The window shows the notes of the program: loaded at start, or as it left them.
void TBlocnotes::Activee() {
  // Flushing pending edits first makes the comparison below find no difference, so text typed
  // before the user left the program is not replaced by older notes.
  MetAJour();
  const QString texte = QString::fromStdString(notes_.texte);
  if (zoneNotes_->toPlainText() != texte) {
    // setPlainText emits textChanged; remplit_ makes Modifie ignore that signal, so loading the
    // notes does not mark them as changed.
    remplit_ = true;
    zoneNotes_->setPlainText(texte);
    remplit_ = false;
  }
  zoneNotes_->setFocus();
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
  notes_.texte = zoneNotes_->toPlainText().toStdString();
  aJour_ = true;
}

void TBlocnotes::done(int r) {
  MetAJour();
  // Computed before done() hides the window. Only changed notes are checked, so closing untouched
  // notes never warns.
  const std::string perdus = notes_.modifie ? CaracteresPerdus(notes_.texte) : std::string();
  FenetreUtilitaire::done(r);
  // The warning appears after the notepad has closed, over its parent window.
  if (!perdus.empty())
    ui::Services::messages().information(
        parentWidget(), QStringLiteral("Le fichier du bloc-notes ne peut pas garder ces caractères, qui y seront "
                                       "écrits « ? » : %1")
                            .arg(QString::fromStdString(perdus)));
}

void TBlocnotes::Imprimer() {
  // The printed text is taken from notes_, so any pending edits must be copied there first.
  MetAJour();
  const std::unique_ptr<ui::PrintJob> travail = ui::Services::imprimante().commence(QStringLiteral("Bloc-notes"));
  utilitaires::Imprimer(travail->canvas(), notes_.texte);
  ui::TermineImpression(this, *travail);
}

}  // namespace ryx::utilitaires

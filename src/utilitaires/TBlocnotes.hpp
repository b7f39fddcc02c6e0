#pragma once

#include "core/utilitaires/BlocNotes.hpp"
#include "utilitaires/FenetreUtilitaire.hpp"

class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ryx::utilitaires {

/// "Bloc-notes": free notes kept in "RyxLoto.nte". The main window loads them at start and
/// writes them at close when they were changed; the window edits, prints and closes.
class TBlocnotes : public FenetreUtilitaire {
  Q_OBJECT
 public:
  /// `notes`: the notepad of the program, which the window edits in place.
  explicit TBlocnotes(BlocNotes& notes, QWidget* parent = nullptr);

  /// Prints the text on the default printer.
  void Imprimer();

  QPlainTextEdit* zoneNotes() const { return zoneNotes_; }
  QToolButton* boutonImprimer() const { return boutonImprimer_; }
  QPushButton* boutonFermer() const { return boutonFermer_; }

  void Activee() override;
  /// Closing the window warns of characters the file cannot hold.
  void done(int r) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Modifie();
  /// Copies the edited text back into the notes.
  void MetAJour();

  BlocNotes& notes_;
  QPlainTextEdit* zoneNotes_;
  QToolButton* boutonImprimer_;
  QPushButton* boutonFermer_;
  bool remplit_ = false;
  bool aJour_ = true;
};

}  // namespace ryx::utilitaires

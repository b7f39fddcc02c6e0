#pragma once

#include <QWidget>

class QLabel;
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "core/app/Loto.hpp"
#include "core/games/Construction.hpp"

namespace ryx::app {

/// The central object: it owns the draw table, the settings and the game, and is the
/// number-selection window that fills the main window for the whole run. Its methods are the
/// program's commands: compute in the core, fill a window, show it, read it back.
class EtiquetteNumero;

class TLoto : public QWidget {
  Q_OBJECT
 public:
  explicit TLoto(QWidget* parent = nullptr);

  ryx::Loto& loto() { return loto_; }
  const ryx::Loto& loto() const { return loto_; }

  /// Whether the program may close: a changed game asks "Enregistrer le
  /// jeu ?" first; "Annuler", or a save that did not happen, keeps the program open.
  bool PeutFermer();

  // The selection window and the games (TLotoJeux.cpp).
  /// Toggles number n in the selection, then repaints the labels.
  void ModifSel(int n);
  /// Paints the labels: blue for the selected numbers, white for the others.
  void Affsel();
  /// The label of number n (1 to the game's largest number; hidden past it).
  EtiquetteNumero* etiquette(int n) const { return etiquettes_[static_cast<std::size_t>(n)]; }
  /// "&Sélectionner numéros": the computed selection, shown at once. A selection the player
  /// made by hand is replaced only once he said so; false when he kept it.
  bool SelectionNumeros();
  /// "12 numéros sélectionnés", beside the grid.
  QLabel* compteSelection() const { return compteSelection_; }
  /// Starts an empty game; a changed game asks first whether to save it. False when the
  /// player cancelled there (the caller then abandons its own operation).
  bool Raz();
  /// Loads a game file as the current game. False when nothing was loaded.
  bool ChargeJeu(const QString& fichier);
  /// Asks for a new file name for the game; nothing is written. False when cancelled.
  bool ChoisitNomJeu();
  /// Writes a changed game (asking for a name first when it has none). False when it was not
  /// written (no name chosen, or the write failed, which is said).
  bool SauveJeu();
  /// The game editor on the current game, read back when it closes.
  void ConsultJeux();
  /// The commands; each returns false when abandoned at the question whether to save the
  /// current game (or, for the open dialog, when no file was chosen).
  bool NouveauJeu();
  bool Ouvrir();
  /// A new name for the game, which is then written under it (changed or not).
  void EnregistrerSous();
  bool Generer();
  bool Brassage();
  /// "Brassage ré&duit à garantie 3": the same dialog and question, then the fewest grids that
  /// still hold every triple of the selection; says how many against the full shuffle.
  bool BrassageReduit();
  /// "&Vérifier la garantie 3": the triples of the selection that no grid of the game holds.
  void VerifieGarantie();
  bool SFlash();
  void GrGagnants();
  void ImpJeux();

  /// "&Fixer les options...": the options dialog on the complementary number and the period.
  void Fixer();
  /// "&Consulter tirages...": the draws editor on the table, which it hands back changed.
  void Consulter();
  // Draws (TLotoTirages.cpp).
  /// "I&mporter tirages...": the import dialog, then the draws of the chosen file.
  void Importer();
  /// "E&xporter tirages...": the save dialog, then the export file.
  void Exporter();
  /// "&Imprimer tirages...": the draws of a range of dates, on the printer.
  void ImpTir();

  // Statistics (TLotoStats.cpp), each filling and showing its window.
  void Numero();
  void Dizaine();
  void Septaine();
  void Finale();
  void PortraitN();
  void Ecart();
  void Groupe();
  void Sorties();
  void Retardataires();
  void Deviation();
  /// The N° Chance window (5/49).
  void NumeroChance();
  /// "Hasard ou pas ?": whether the history shown is consistent with pure chance.
  void HasardOuPas();
  /// Forgets the selection (drawn from another history): no number is chosen any more.
  void OublieSelection();
  /// Before another Loto is shown: a changed game is asked about as for a new one; then the
  /// game (saved or unchanged) and the selection of the Loto shown are set aside for the run,
  /// and the game emptied. False when the player cancelled at the question.
  bool MetDeCote();
  /// Once a Loto is shown: its game and selection set aside earlier come back, or none.
  void Reprend();

  /// "&Supprimer tout": empties the draw table after a confirmation.
  void SupprimerTout();

 signals:
  /// The selection was shown anew (a click, the computed one): how many numbers it holds.
  void selectionChangee(int nombre);

 private:
  /// A build as the builders' one sequence runs it, with the save question for emptying the
  /// game, the time of day for the seed, its message, then the game editor. False when the
  /// player kept the current game.
  bool Construit(const games::Commande& commande);
  /// The shuffles: the "Brassage" dialog's date, then the build.
  bool Brasse(games::Commande::Constructeur constructeur);

  /// The game has changes and grids: the questions about saving it are asked.
  bool JeuASauver() const;
  /// "Enregistrer le jeu ?", with the file's name between « » when the game has one.
  QString QuestionEnregistrer() const;
  void CreeEtiquettes();
  /// Lays the grid of numbers out for the game shown, when it is not yet.
  void DisposeGrille();
  void AfficheNom();
  void Amorce();
  void Historique();

  ryx::Loto loto_;
  std::array<EtiquetteNumero*, kNumeroMaxJeux + 1> etiquettes_{};
  /// The grid of numbers is laid out for the numbers 1 to this.
  int grilleMax_ = 0;
  QLabel* compteSelection_ = nullptr;
  /// The player touched the selection by hand since it was last computed.
  bool selectionALaMain_ = false;
  /// The game and the selection of each Loto not shown, for the run.
  struct DeCote {
    games::EtatJeu jeu;
    games::Sel sel;
    bool selectionALaMain = false;
  };
  std::map<Formule, std::unique_ptr<DeCote>> deCote_;
};

}  // namespace ryx::app

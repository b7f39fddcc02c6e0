#pragma once

#include <QDate>
#include <QMainWindow>
#include <array>
#include <optional>

#include "core/Formule.hpp"
#include "core/app/Commandes.hpp"
#include "core/fichiers/Verrou.hpp"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace ryx::app {

class PanneauSituation;
class TLoto;

/// The program's commands: one menu item each, some with a tool button too.
enum class Commande {
  NouveauJeu,
  OuvrirJeu,
  EnregistrerJeu,
  EnregistrerJeuSous,
  Quitter,
  ConsulterTirages,
  ImprimerTirages,
  ImporterTirages,
  ExporterTirages,
  SupprimerTirages,
  ChargerHistorique,
  MettreAJourTirages,
  AdresseMiseAJour,
  FrequencesNumeros,
  FrequencesDizaines,
  FrequencesSeptaines,
  FrequencesFinales,
  PortraitNumero,
  Ecarts,
  Groupes,
  SortiesParPeriodes,
  Retards,
  Deviations,
  NumeroChance,
  HasardOuPas,
  ConsulterJeu,
  ImprimerJeu,
  GrillesGagnantes,
  MiseAuBudget,
  SelectionnerNumeros,
  GenererGrilles,
  Brassage,
  BrassageReduit,
  SystemeFlash,
  VerifierGarantie,
  Journal,
  ImprimerJournal,
  FixerOptions,
  /// The radio items of the games, in the order of `kFormules` (see `CommandeFormule`).
  Formule649,
  Formule549,
  FormuleEuroMillions,
  FormuleEuroDreams,
  Calendrier,
  Calculatrice,
  Horloge,
  ConvertisseurEuro,
  BlocNotes,
  AideSommaire,
  AideRechercher,
  AideUtiliser,
  APropos,
};
inline constexpr int kNombreCommandes = static_cast<int>(Commande::APropos) + 1;

/// The radio item of game `f` in the menu "Options".
constexpr Commande CommandeFormule(Formule f) {
  int i = 0;
  while (kFormules[static_cast<std::size_t>(i)] != f) ++i;
  return static_cast<Commande>(static_cast<int>(Commande::Formule649) + i);
}
static_assert(CommandeFormule(kFormules.back()) == Commande::FormuleEuroDreams,
              "one radio item per game, in the order of kFormules");

/// The main window "Ryx Loto": menus, tool bar, status bar with its clock, and the
/// number-selection window filling the rest. It loads the data files when first shown and
/// saves them when it closes.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  TMainForm();

  /// Puts the number-selection window in the client area, for the whole run.
  void PlaceSelection(TLoto* loto);

  const QString& RepertoireProgramme() const { return repertoireProgramme_; }
  /// Status panel 0: hints and progress texts.
  void Statut(const QString& texte);
  QString statut() const;
  QString horloge() const;
  /// The status panel of the draws: how many, and the date of the latest.
  QLabel* panneauTirages() const { return panneauTirages_; }
  QLabel* panneauHorloge() const { return panneauHorloge_; }
  /// Shows what the draw table holds now; every command that changes it calls this.
  void MetAJourTirages();
  /// The status panel of the game: how many grids it holds.
  QLabel* panneauJeu() const { return panneauJeu_; }
  /// The game shown: "Loto 6/49", "Loto 5/49", "EuroMillions", "EuroDreams".
  QLabel* panneauFormule() const { return panneauFormule_; }
  /// Shows game `f` (the menu's choice): the game is asked about as for a new one, what must be
  /// saved of the game shown is saved, then the other game's data are shown (ChangementJeu.hpp).
  /// False when the player kept the game shown.
  bool ChoisitFormule(Formule f);
  /// "Charger l'historique officiel": the shipped draws of the formula shown, into a folder
  /// that has no draws file of that formula.
  void ChargeHistorique();
  /// "Mettre à jour les tirages": the draws of the game shown that its operator published
  /// since the table's last one, downloaded and written at once (MiseAJourTirages.hpp).
  void MiseAJourDesTirages();
  /// "Adresse de mise à jour...": where the update of the game shown downloads from.
  void AdresseDeMiseAJour();
  /// The panel that says where the player stands with the game shown.
  PanneauSituation* situation() const { return situation_; }
  /// Shows how many grids the game holds now; every command runs it once done.
  void MetAJourJeu();
  /// The desktop session ends, or a signal ends the program: what "Quitter" saves is saved,
  /// without a question nor a message (nobody is there to answer); a changed game goes to the
  /// data folder's "Jeu de fin de séance". Nothing before the data were read (the program is
  /// still at its first question).
  void FinDeSession();

  /// Enables each menu item and its tool button from the game's state (none open, open
  /// without grids, with grids, saved or not) and the selection's; run after every command.
  void MetAJourCommandes();

  /// The menu item of a command, and its tool button (nullptr for a command without one).
  QAction* action(Commande c) const { return actions_[static_cast<std::size_t>(c)]; }
  QToolButton* bouton(Commande c) const { return boutons_[static_cast<std::size_t>(c)]; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreeMenus();
  /// "Nouveau jeu" opened a game of the formula shown.
  void JeuOuvert();
  void CreeBarreOutils();
  void CreeBarreEtat();
  /// The first showing: the window takes the screen, the data folder is locked and its files
  /// are loaded.
  void PremierAffichage();
  /// "Ryx Loto - [game]", and "(lecture seule)" when the data are another program's.
  void MetAJourLegende();
  /// The data folder: the program's, known once the window first showed, else the current one.
  QString DossierDonnees() const;
  /// "Mise au budget": the stake of the game, as an expense line of its draw's month in the
  /// budget journal, written at once (MiseAuBudget.hpp).
  void AjouteMiseAuBudget();
  /// The formula's marks: its menu item checked, its commands enabled, its status panel.
  void MetAJourFormule();
  /// At a start, or when a formula is first shown: offers the shipped history to a folder
  /// without draws file of the formula shown, unless the player declined it before.
  void ProposeHistorique();
  void AfficheHeure();

  TLoto* loto_ = nullptr;
  QWidget* client_ = nullptr;
  QLabel* panneauStatut_ = nullptr;
  QLabel* panneauHorloge_ = nullptr;
  QLabel* panneauTirages_ = nullptr;
  QLabel* panneauJeu_ = nullptr;
  QLabel* panneauFormule_ = nullptr;
  PanneauSituation* situation_ = nullptr;
  /// The day the situation panel was shown for: a new day shows it again.
  QDate jourSituation_;
  std::array<QAction*, kNombreCommandes> actions_{};
  std::array<QToolButton*, kNombreCommandes> boutons_{};
  /// When each command (menu item and tool button) can be used.
  std::array<Disponibilite, kNombreCommandes> groupes_{};
  /// The formula of the game "Nouveau jeu" opened; none when no game was opened that way.
  std::optional<Formule> formuleJeuOuvert_;
  QString repertoireProgramme_;
  /// The data folder's lock, held from the start to the end of the run.
  VerrouDossier verrou_;
  /// Another program held the folder: the data were opened read-only, or not at all.
  bool lectureSeule_ = false;
  /// The data files were read at the first showing: from then on there is something to save.
  bool donneesLues_ = false;
  bool quitte_ = false;
  bool montree_ = false;
};

}  // namespace ryx::app

#pragma once

#include <QMainWindow>
#include <functional>

#include "core/app/Verrou.hpp"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace ryx::app {

class TLoto;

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
  QLabel* panneauHorloge() const { return panneau1_; }
  /// Shows what the draw table holds now; every command that changes it calls this.
  void MetAJourTirages();

  /// Which game commands a command enables once it has run (they are never disabled again).
  enum class ActivationJeu { Toutes, SaufBoutons, Enregistrer, Construire };
  void ActiveCommandesJeu(ActivationJeu quoi);

  // The menu items, named as in the menus; the tool buttons likewise.
  QAction *Nouveaujeu1, *OpenItem, *SaveItem, *Enregistrersous1, *ExitItem;
  QAction *Editertirages1, *Imprimertirages1, *Importertirages1, *Exportertirages1, *Supprimertout1;
  QAction *Numro1, *Dizaines1, *Septaines1, *Finales1, *Portraitdunnumro1, *Ecarts1, *Groupes1, *Sortiesparpriodes1,
      *Retards1, *Dviations1;
  QAction *Brassagereduit1, *Garantiejeu1;
  QAction *Editerjeu1, *Imprimerjeux1, *Grillesgagnates1, *Slectionnerjeu1, *Gnrergrilles1, *Brassagesdesnumros1,
      *Systmeflash1;
  QAction *Journal1, *Imrpimer1;
  QAction* Fixerlesoptions1;
  QAction *Calendrier1, *Calculatrice1, *Hotloge1, *Euroconversion1, *Blocnotes1;
  QAction *HContents, *HSearch, *HowToUse, *About1;
  QToolButton *BtnNouveau, *BtnOuvrir, *BtnEnregistrer, *BtnImprimer, *BtnTirages, *BtnGagnants, *BtnBudget;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QMenu* Menu(const QString& titre, int sujetAide);
  QAction* Item(QMenu* menu, const QString& texte, const QString& hint, void (TMainForm::*handler)());
  QAction* Item(QMenu* menu, const QString& texte, const QString& hint, std::function<void()> action);
  QToolButton* Bouton(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint,
                      void (TMainForm::*handler)());
  void CreeMenus();
  void CreeBarreOutils();
  void CreeBarreEtat();
  void FormShow();
  /// "Ryx Loto - [game]", and "(lecture seule)" when the data are another program's.
  void MetAJourLegende();
  void Timer1Timer();

  // Menu handlers.
  void Nouveaujeu1Click();
  void OpenItemClick();
  void SaveItemClick();
  void Enregistrersous1Click();
  void ExitItemClick();
  void Editertirages1Click();
  void Imprimertirages1Click();
  void Importertirages1Click();
  void Exportertirages1Click();
  void Supprimertout1Click();
  void Editerjeu1Click();
  void Imprimerjeux1Click();
  void Grillesgagnates1Click();
  void Slectionnerjeu1Click();
  void Gnrergrilles1Click();
  void Brassagesdesnumros1Click();
  void Brassagereduit1Click();
  void Systmeflash1Click();
  void Journal1Click();
  void Imrpimer1Click();
  void Fixerlesoptions1Click();
  void HContentsClick();
  void HSearchClick();
  void HowToUseClick();
  void About1Click();

  TLoto* loto_ = nullptr;
  QWidget* client_ = nullptr;
  QLabel* panneau0_ = nullptr;
  QLabel* panneau1_ = nullptr;
  QLabel* panneauTirages_ = nullptr;
  QTimer* Timer1 = nullptr;
  QString repertoireProgramme_;
  /// The data folder's lock, held from the start to the end of the run.
  VerrouDossier verrou_;
  /// Another program held the folder: the data were opened read-only, or not at all.
  bool lectureSeule_ = false;
  bool quitte_ = false;
  bool montree_ = false;
};

}  // namespace ryx::app

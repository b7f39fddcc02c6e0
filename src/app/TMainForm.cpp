#include "app/TMainForm.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>
#include <filesystem>

#include "app/Fenetres.hpp"
#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "budget/TBudget.hpp"
#include "core/draws/Tirages.hpp"
#include "tools/TBlocnotes.hpp"
#include "tools/TCalendrier.hpp"
#include "tools/TEurof.hpp"
#include "tools/THorloge.hpp"
#include "tools/TPocket.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/Pictures.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {
constexpr const char* kSujetAide = "sujetAide";
}

TMainForm::TMainForm() {
  setWindowTitle(QStringLiteral("Ryx Loto"));
  setWindowIcon(ui::IconeProgramme());
  resize(513, 387);
  CreeMenus();
  client_ = new QWidget(this);
  auto* colonne = new QVBoxLayout(client_);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  setCentralWidget(client_);
  CreeBarreOutils();
  CreeBarreEtat();
  ui::Services::setAfficheurStatut([this](const QString& t) { Statut(t); });

  // F1 anywhere in the program is read here.
  QApplication::instance()->installEventFilter(this);

  Timer1 = new QTimer(this);
  connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
  Timer1->start(1000);
  Timer1Timer();
}

QMenu* TMainForm::Menu(const QString& titre, int sujetAide) {
  QMenu* m = menuBar()->addMenu(titre);
  m->setProperty(kSujetAide, sujetAide);
  return m;
}

QAction* TMainForm::Item(QMenu* menu, const QString& texte, const QString& hint, void (TMainForm::*handler)()) {
  QAction* a = menu->addAction(texte);
  a->setStatusTip(hint);
  connect(a, &QAction::triggered, this, handler);
  return a;
}

void TMainForm::CreeMenus() {
  QMenu* m = Menu(QStringLiteral("&Fichier"), 3);
  Nouveaujeu1 = Item(m, QStringLiteral("&Nouveau jeu"), QStringLiteral("Nouveau jeu"), &TMainForm::Nouveaujeu1Click);
  m->addSeparator();
  OpenItem = Item(m, QStringLiteral("&Ouvrir..."), QStringLiteral("Ouvrir un jeu"), &TMainForm::OpenItemClick);
  SaveItem =
      Item(m, QStringLiteral("&Enregistrer"), QStringLiteral("Enregistrer le jeu en cours"), &TMainForm::SaveItemClick);
  Enregistrersous1 = Item(m, QStringLiteral("Enregistrer &sous..."), QStringLiteral("Enregistrer sous un autre nom"),
                          &TMainForm::Enregistrersous1Click);
  m->addSeparator();
  ExitItem = Item(m, QStringLiteral("&Quitter"), QStringLiteral("Quitter l'application"), &TMainForm::ExitItemClick);
  ExitItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

  m = Menu(QStringLiteral("&Tirages"), 4);
  Editertirages1 = Item(m, QStringLiteral("&Consulter tirages..."), QStringLiteral("Consulter et modifier les tirages"),
                        &TMainForm::Editertirages1Click);
  Imprimertirages1 = Item(m, QStringLiteral("&Imprimer tirages..."), QStringLiteral("Imprimer les tirages"),
                          &TMainForm::Imprimertirages1Click);
  m->addSeparator();
  Importertirages1 = Item(m, QStringLiteral("I&mporter tirages..."), QStringLiteral("importer tirages"),
                          &TMainForm::Importertirages1Click);
  Exportertirages1 = Item(m, QStringLiteral("E&xporter tirages..."), QStringLiteral("Exporter tirages"),
                          &TMainForm::Exportertirages1Click);
  Supprimertout1 = Item(m, QStringLiteral("&Supprimer tout"), QStringLiteral("Supprimer tous les tirages"),
                        &TMainForm::Supprimertout1Click);

  m = Menu(QStringLiteral("&Stats"), 5);
  Numro1 = Item(m, QStringLiteral("&Numéro"), QStringLiteral("Fréquences par numéro"), [this] { loto_->Numero(); });
  Dizaines1 =
      Item(m, QStringLiteral("&Dizaines"), QStringLiteral("Fréquences par dizaines"), [this] { loto_->Dizaine(); });
  Septaines1 =
      Item(m, QStringLiteral("&Septaines"), QStringLiteral("Fréquences par septaines"), [this] { loto_->Septaine(); });
  Finales1 = Item(m, QStringLiteral("&Finales"), QStringLiteral("Fréquences par finales"), [this] { loto_->Finale(); });
  Portraitdunnumro1 = Item(m, QStringLiteral("&Portrait d'un numéro"), QStringLiteral("Graphe d'un numéro"),
                           [this] { loto_->PortraitN(); });
  Ecarts1 = Item(m, QStringLiteral("&Ecarts"), QStringLiteral("Ecarts"), [this] { loto_->Ecart(); });
  Groupes1 = Item(m, QStringLiteral("&Groupes"), QStringLiteral("Stats par groupes"), [this] { loto_->Groupe(); });
  Sortiesparpriodes1 = Item(m, QStringLiteral("S&orties par,périodes"), QStringLiteral("Stats par périodes"),
                            [this] { loto_->Sorties(); });
  Retards1 =
      Item(m, QStringLiteral("&Retards"), QStringLiteral("Numéros en retard"), [this] { loto_->Retardataires(); });
  Dviations1 = Item(m, QStringLiteral("Dé&viations"), QStringLiteral("Déviations par rapport à la moyenne"),
                    [this] { loto_->Deviation(); });

  m = Menu(QStringLiteral("&Jeux"), 6);
  Editerjeu1 = Item(m, QStringLiteral("&Consulter jeu..."), QStringLiteral("Consulter et modifier un jeu"),
                    &TMainForm::Editerjeu1Click);
  m->addSeparator();
  Imprimerjeux1 =
      Item(m, QStringLiteral("&Imprimer jeux..."), QStringLiteral("Imprimer le jeu"), &TMainForm::Imprimerjeux1Click);
  Grillesgagnates1 = Item(m, QStringLiteral("&Grilles gagnantes"), QStringLiteral("Indiquer les grilles gagnantes"),
                          &TMainForm::Grillesgagnates1Click);
  Slectionnerjeu1 = Item(m, QStringLiteral("&Sélectionner numéros"), QStringLiteral("Sélectionner un jeu"),
                         &TMainForm::Slectionnerjeu1Click);
  Gnrergrilles1 = Item(m, QStringLiteral("Gé&nérer grilles"), QStringLiteral("Générer les grilles"),
                       &TMainForm::Gnrergrilles1Click);
  Brassagesdesnumros1 = Item(m, QStringLiteral("&Brassages à garantie 3"), QStringLiteral("Brassage avec garantie 3"),
                             &TMainForm::Brassagesdesnumros1Click);
  // The same guarantee with far fewer grids: covering designs mapped onto the selection.
  Brassagereduit1 =
      Item(m, QStringLiteral("Brassage ré&duit à garantie 3"),
           QStringLiteral("Brassage avec garantie 3, en peu de grilles"), &TMainForm::Brassagereduit1Click);
  Systmeflash1 =
      Item(m, QStringLiteral("Système &flash"), QStringLiteral("Système flash"), &TMainForm::Systmeflash1Click);
  Garantiejeu1 = Item(m, QStringLiteral("&Vérifier la garantie 3"),
                      QStringLiteral("Compter les triplets de la sélection qu'aucune grille du jeu ne contient"),
                      [this] { loto_->VerifieGarantie(); });

  m = Menu(QStringLiteral("&Gestion"), 7);
  Journal1 =
      Item(m, QStringLiteral("&Journal"), QStringLiteral("Journal des recettes/dépenses"), &TMainForm::Journal1Click);
  Imrpimer1 =
      Item(m, QStringLiteral("&Imprimer journal"), QStringLiteral("Imprimer le journal"), &TMainForm::Imrpimer1Click);

  m = Menu(QStringLiteral("&Options"), 8);
  Fixerlesoptions1 = Item(m, QStringLiteral("&Fixer les options..."), QStringLiteral("Fixer les options"),
                          &TMainForm::Fixerlesoptions1Click);

  m = Menu(QStringLiteral("&Utilitaires"), 9);
  Calendrier1 =
      Item(m, QStringLiteral("&Calendrier"), QStringLiteral("Calendrier"), [] { fenetres().Calendrier->exec(); });
  Calculatrice1 =
      Item(m, QStringLiteral("C&alculatrice"), QStringLiteral("Calculatrice"), [] { fenetres().Pocket->exec(); });
  Hotloge1 = Item(m, QStringLiteral("&Horloge"), QStringLiteral("Horloge"), [] { fenetres().Horloge->exec(); });
  Euroconversion1 = Item(m, QStringLiteral("&Euro conversion"), QStringLiteral("Convertisseur euro"),
                         [] { fenetres().Eurof->exec(); });
  Blocnotes1 =
      Item(m, QStringLiteral("&Bloc-notes"), QStringLiteral("Bloc-notes"), [] { fenetres().Blocnotes->exec(); });

  m = Menu(QStringLiteral("&Aide"), 10);
  HContents = Item(m, QStringLiteral("&Index"), QStringLiteral("Sommaire de l'aide"), &TMainForm::HContentsClick);
  HSearch = Item(m, QStringLiteral("&Rechercher..."), QStringLiteral("Rechercher"), &TMainForm::HSearchClick);
  HowToUse = Item(m, QStringLiteral("&Utiliser l'aide"), QStringLiteral("Utiliser l'aide"), &TMainForm::HowToUseClick);
  m->addSeparator();
  About1 = Item(m, QStringLiteral("&A propos"), QStringLiteral("Informations sur le programme, la version"),
                &TMainForm::About1Click);

  // The game commands wait for a game.
  for (QAction* a : {Editerjeu1, Imprimerjeux1, Grillesgagnates1, Garantiejeu1, SaveItem, Enregistrersous1,
                     Gnrergrilles1, Brassagesdesnumros1, Brassagereduit1})
    a->setEnabled(false);
}

QAction* TMainForm::Item(QMenu* menu, const QString& texte, const QString& hint, std::function<void()> action) {
  QAction* a = menu->addAction(texte);
  a->setStatusTip(hint);
  connect(a, &QAction::triggered, this, std::move(action));
  return a;
}

QToolButton* TMainForm::Bouton(QWidget* panneau, int gauche, const QIcon& icone, const QString& hint,
                               void (TMainForm::*handler)()) {
  QToolButton* b = ui::BoutonOutil(panneau, gauche, icone, hint);
  b->setIconSize(QSize(20, 20));
  b->setStatusTip(hint);
  connect(b, &QToolButton::clicked, this, handler);
  return b;
}

void TMainForm::CreeBarreOutils() {
  auto* panneau = new QFrame(client_);
  panneau->setObjectName(QStringLiteral("BarreOutils"));
  panneau->setFixedHeight(33);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
  using ui::Image;
  BtnNouveau =
      Bouton(panneau, 8, ui::Icone(Image::NouveauJeu), QStringLiteral("Nouveau jeu"), &TMainForm::Nouveaujeu1Click);
  BtnOuvrir = Bouton(panneau, 33, ui::Icone(Image::OuvrirJeu), QStringLiteral("Ouvrir jeu"), &TMainForm::OpenItemClick);
  BtnEnregistrer = Bouton(panneau, 58, ui::Icone(Image::EnregistrerJeu), QStringLiteral("Enregistrer jeu"),
                          &TMainForm::SaveItemClick);
  BtnImprimer = Bouton(panneau, 82, ui::Icone(Image::ImprimerJeu), QStringLiteral("Imprimer jeu"),
                       &TMainForm::Imprimerjeux1Click);
  auto* separateur = new QFrame(panneau);
  separateur->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  separateur->setGeometry(110, 4, 2, 25);
  BtnTirages = Bouton(panneau, 115, ui::Icone(Image::ConsulterTirages), QStringLiteral("Consulter tirages"),
                      &TMainForm::Editertirages1Click);
  BtnGagnants = Bouton(panneau, 146, ui::Icone(Image::GrillesGagnantes), QStringLiteral("Grilles gagnantes"),
                       &TMainForm::Grillesgagnates1Click);
  BtnBudget = Bouton(panneau, 176, ui::Icone(Image::Budget), QStringLiteral("Budget"), &TMainForm::Journal1Click);
  for (QToolButton* b : {BtnEnregistrer, BtnImprimer, BtnGagnants}) b->setEnabled(false);
  client_->layout()->addWidget(panneau);
}

void TMainForm::CreeBarreEtat() {
  QFont f = font();
  f.setPixelSize(15);
  statusBar()->setFont(f);
  statusBar()->setFixedHeight(24);
  statusBar()->setSizeGripEnabled(false);
  panneau0_ = new QLabel(statusBar());
  panneau0_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneau0_->setFont(f);
  panneau1_ = new QLabel(statusBar());
  panneau1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneau1_->setAlignment(Qt::AlignCenter);
  panneau1_->setFont(f);
  panneau1_->setMinimumWidth(qMax(50, panneau1_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 10));
  panneauTirages_ = new QLabel(statusBar());
  panneauTirages_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneauTirages_->setFont(f);
  // The hints take the room the draws and the clock leave, so that the clock is never pushed
  // out of the window.
  panneau0_->setMinimumWidth(0);
  statusBar()->addWidget(panneau0_, 1);
  statusBar()->addPermanentWidget(panneauTirages_);
  statusBar()->addPermanentWidget(panneau1_);
  MetAJourTirages();
}

void TMainForm::PlaceSelection(TLoto* loto) {
  loto_ = loto;
  // The selection window fills the frame, so its caption (the game file) joins the frame's.
  connect(loto, &QWidget::windowTitleChanged, this, [this](const QString&) { MetAJourLegende(); });
  loto->setParent(client_);
  client_->layout()->addWidget(loto);
  loto->show();
  MetAJourTirages();
}

void TMainForm::Statut(const QString& texte) {
  panneau0_->setText(texte);
}
QString TMainForm::statut() const {
  return panneau0_->text();
}
QString TMainForm::horloge() const {
  return panneau1_->text();
}

bool TMainForm::event(QEvent* e) {
  // The hint of the menu item or tool button under the mouse goes to status panel 0.
  if (e->type() == QEvent::StatusTip) {
    Statut(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

bool TMainForm::eventFilter(QObject* o, QEvent* e) {
  // F1 shows the help topic of where the keyboard is: an open menu's, or the window's that has
  // the focus (this one's when no other is open).
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 && o->isWidgetType() &&
      fenetres().Aide) {
    for (QObject* w = o; w; w = w->parent()) {
      if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->property(kSujetAide).isValid()) {
        menu->close();
        fenetres().Aide->Sujet(menu->property(kSujetAide).toInt());
        return true;
      }
      if (const QVariant ancre = w->property(kRubriqueAide); ancre.isValid()) {
        fenetres().Aide->MontreRubrique(ancre.toString());
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(o, e);
}

void TMainForm::MetAJourTirages() {
  const QString texte =
      loto_ ? QString::fromStdString(ResumeTirages(loto_->loto().tirages)) : QStringLiteral("Aucun tirage");
  panneauTirages_->setText(texte);
  // Wide enough for the whole text at once, before the status bar lays itself out again.
  panneauTirages_->setMinimumWidth(panneauTirages_->fontMetrics().horizontalAdvance(texte) +
                                   2 * panneauTirages_->frameWidth() + 8);
}

void TMainForm::Timer1Timer() {
  panneau1_->setText(ui::Services::horloge().maintenant().time().toString(QStringLiteral("HH:mm:ss")));
}

void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!montree_) {
    montree_ = true;
    FormShow();
  }
}

void TMainForm::FormShow() {
  resize(width() - 10, height());
  // Without a window manager to maximize it, the window takes the screen's room itself.
  // Its frame, when a window manager draws one, stays on the screen too.
  if (const QScreen* ecran = screen()) {
    const QRect cadre = frameGeometry(), client = geometry();
    setGeometry(ecran->availableGeometry().marginsRemoved(
        QMargins(client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                 cadre.bottom() - client.bottom())));
  }
  setWindowState(windowState() | Qt::WindowMaximized);
  repertoireProgramme_ = QDir::currentPath();
  statusBar()->setToolTip(
      QStringLiteral("Dossier des données : %1").arg(QDir::toNativeSeparators(repertoireProgramme_)));
  const std::filesystem::path rep = repertoireProgramme_.toStdString();
  // The folder is ours for the whole run: another copy of the program must not undo our saves,
  // nor we its own.
  verrou_ = VerrouDossier::Prend(rep, std::chrono::seconds(1));
  if (verrou_.etat() == VerrouDossier::Etat::Occupe) {
    if (!ui::Services::messages().okAnnuler(
            this, QStringLiteral("%1.\n\nOK : les ouvrir en lecture seule ; rien ne sera enregistré à la fermeture.\n"
                                 "Annuler : quitter Ryx Loto.")
                      .arg(QString::fromUtf8(kDonneesOccupees)))) {
      quitte_ = true;
      QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
      return;
    }
    lectureSeule_ = true;
    MetAJourLegende();
  }
  if (loto_) {
    QStringList avis;
    // In the program's order (a braced list is evaluated from left to right).
    for (const std::string& m : {loto_->loto().blocNotes.Charge(rep), loto_->loto().journal.Charge(rep, kFichierBudget),
                                 loto_->loto().Charge(rep), loto_->loto().ChargeIni(rep)})
      if (!m.empty()) avis << QString::fromStdString(m);
    if (lectureSeule_) loto_->loto().LectureSeule();
    MetAJourTirages();
    if (!avis.isEmpty()) ui::Services::messages().information(this, avis.join(QLatin1Char('\n')));
  }
}

void TMainForm::MetAJourLegende() {
  const QString jeu = loto_ ? loto_->windowTitle() : QString();
  QString legende = jeu.isEmpty() ? QStringLiteral("Ryx Loto") : QStringLiteral("Ryx Loto - [%1]").arg(jeu);
  if (lectureSeule_) legende += QStringLiteral(" (lecture seule)");
  setWindowTitle(legende);
}

void TMainForm::closeEvent(QCloseEvent* e) {
  if (quitte_) {  // the data were another program's: nothing was read, nothing is written
    e->accept();
    return;
  }
  if (loto_ && !loto_->PeutFermer()) {
    e->ignore();
    return;
  }
  if (!repertoireProgramme_.isEmpty() && !QDir::setCurrent(repertoireProgramme_)) {
    ui::Services::messages().information(
        this,
        QStringLiteral("Erreur d'entrée/sortie : le répertoire %1 n'est plus accessible. Rien n'a été enregistré.")
            .arg(QDir::toNativeSeparators(repertoireProgramme_)));
    e->ignore();
    return;
  }
  if (loto_ && !repertoireProgramme_.isEmpty()) {
    const std::filesystem::path rep = repertoireProgramme_.toStdString();
    QStringList echecs;
    for (const std::string& ligne : MessagesSauvegarde(loto_->loto().SauveTout(rep)))
      echecs << QString::fromStdString(ligne);
    if (!echecs.isEmpty())
      ui::Services::messages().information(
          this, QStringLiteral("Dans %1 :\n%2")
                    .arg(QDir::toNativeSeparators(repertoireProgramme_), echecs.join(QLatin1Char('\n'))));
  }
  e->accept();
}

void TMainForm::ActiveCommandesJeu(ActivationJeu quoi) {
  switch (quoi) {
    case ActivationJeu::Toutes:
      BtnImprimer->setEnabled(true);
      BtnGagnants->setEnabled(true);
      [[fallthrough]];
    case ActivationJeu::SaufBoutons:
      Editerjeu1->setEnabled(true);
      Imprimerjeux1->setEnabled(true);
      Grillesgagnates1->setEnabled(true);
      Garantiejeu1->setEnabled(true);
      [[fallthrough]];
    case ActivationJeu::Enregistrer:
      SaveItem->setEnabled(true);
      Enregistrersous1->setEnabled(true);
      BtnEnregistrer->setEnabled(true);
      break;
    case ActivationJeu::Construire:
      Gnrergrilles1->setEnabled(true);
      Brassagesdesnumros1->setEnabled(true);
      Brassagereduit1->setEnabled(true);
      break;
  }
}

void TMainForm::Nouveaujeu1Click() {
  if (loto_->NouveauJeu()) ActiveCommandesJeu(ActivationJeu::Toutes);
}
void TMainForm::OpenItemClick() {
  if (loto_->Ouvrir()) ActiveCommandesJeu(ActivationJeu::Toutes);
}
void TMainForm::SaveItemClick() {
  loto_->SauveJeu();
}
void TMainForm::Enregistrersous1Click() {
  loto_->EnregistrerSous();
}
void TMainForm::ExitItemClick() {
  close();
}
void TMainForm::Editertirages1Click() {
  loto_->Consulter();
  MetAJourTirages();
}
void TMainForm::Imprimertirages1Click() {
  loto_->ImpTir();
}
void TMainForm::Importertirages1Click() {
  loto_->Importer();
  MetAJourTirages();
}
void TMainForm::Exportertirages1Click() {
  loto_->Exporter();
}
void TMainForm::Supprimertout1Click() {
  loto_->SupprimerTout();
  MetAJourTirages();
}
void TMainForm::Editerjeu1Click() {
  loto_->ConsultJeux();
  ActiveCommandesJeu(ActivationJeu::Enregistrer);
}
void TMainForm::Imprimerjeux1Click() {
  loto_->ImpJeux();
}
void TMainForm::Grillesgagnates1Click() {
  loto_->GrGagnants();
}
void TMainForm::Slectionnerjeu1Click() {
  loto_->SelectionNumeros();
  ActiveCommandesJeu(ActivationJeu::Construire);
}
void TMainForm::Gnrergrilles1Click() {
  if (loto_->Generer()) ActiveCommandesJeu(ActivationJeu::SaufBoutons);
}
void TMainForm::Brassagereduit1Click() {
  if (loto_->BrassageReduit()) ActiveCommandesJeu(ActivationJeu::SaufBoutons);
}
void TMainForm::Brassagesdesnumros1Click() {
  if (loto_->Brassage()) ActiveCommandesJeu(ActivationJeu::SaufBoutons);
}
void TMainForm::Systmeflash1Click() {
  if (loto_->SFlash()) ActiveCommandesJeu(ActivationJeu::Toutes);
}
void TMainForm::Journal1Click() {
  fenetres().Budget->exec();
}
void TMainForm::Imrpimer1Click() {
  fenetres().Budget->Imprimer();
}
void TMainForm::Fixerlesoptions1Click() {
  loto_->Fixer();
}
void TMainForm::HContentsClick() {
  fenetres().Aide->Sommaire();
}
void TMainForm::HSearchClick() {
  fenetres().Aide->Rechercher(QString());
}
void TMainForm::HowToUseClick() {
  fenetres().Aide->UtiliserAide();
}
void TMainForm::About1Click() {
  fenetres().AboutBox->exec();
}

}  // namespace ryx::app

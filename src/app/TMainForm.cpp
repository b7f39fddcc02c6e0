/*
 * Builds the program's main window: menus, a fixed tool bar and a status bar around the TLoto
 * selection window, which fills the client area. Every menu item is described once in a table and
 * wired to one handler, which runs the command, may record the formula of a game just opened, then
 * refreshes the game count and thereby the enabled state of every action and of the tool button
 * that triggers it. The update methods accept a null loto_, but most commands dereference it, so
 * PlaceSelection must come before any of them runs. On first show the window takes the data
 * folder, loads the data and may offer the shipped history; closing saves them unless the folder
 * was given up or can no longer be entered. F1 is filtered for the whole application and routed to
 * the help topic of the open menu or focused window.
 */
#include "app/TMainForm.hpp"

#include <QAction>
#include <QActionGroup>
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
#include <QToolButton>
#include <QVBoxLayout>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/ChangementJeu.hpp"
#include "app/Donnees.hpp"
#include "app/Fenetres.hpp"
#include "app/MiseAJourTirages.hpp"
#include "app/MiseAuBudget.hpp"
#include "app/OffreHistorique.hpp"
#include "app/PanneauSituation.hpp"
#include "app/TAboutBox.hpp"
#include "app/TAide.hpp"
#include "app/TLoto.hpp"
#include "budget/TBudget.hpp"
#include "core/Argent.hpp"
#include "core/app/Commandes.hpp"
#include "core/draws/Tirages.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/TGrilleJeu.hpp"
#include "draws/TAdresseMiseAJour.hpp"
#include "ui/Boutons.hpp"
#include "ui/Dates.hpp"
#include "ui/Images.hpp"
#include "ui/Services.hpp"
#include "utilitaires/TBlocnotes.hpp"
#include "utilitaires/TCalendrier.hpp"
#include "utilitaires/TEurof.hpp"
#include "utilitaires/THorloge.hpp"
#include "utilitaires/TPocket.hpp"

namespace ryx::app {

namespace {

// Name of the dynamic property each QMenu gets with its help topic number; eventFilter reads it
// back when F1 is pressed inside that menu.
constexpr const char* kSujetAide = "sujetAide";

// `nom` as the text of `action`, its key the first plain letter that no other item of its menu
// uses ("É&toiles").
QString AvecRaccourci(const QString& nom, const QAction* action) {
  // Collects, in lower case, the letter after the '&' of each other item in the same menu.
  QString prises;
  // When the action's parent is not a widget, no letter counts as taken.
  if (const auto* menu = qobject_cast<const QWidget*>(action->parent()))
    for (const QAction* autre : menu->actions()) {
      const qsizetype et = autre->text().indexOf(QLatin1Char('&'));
      if (autre != action && et >= 0 && et + 1 < autre->text().size()) prises += autre->text()[et + 1].toLower();
    }
  // Only ASCII letters qualify, so in "Étoiles" the É is skipped and, if free, the t gets the '&';
  // when every letter is taken the name comes back without any shortcut.
  for (qsizetype i = 0; i < nom.size(); ++i)
    if (nom[i].toLower() >= QLatin1Char('a') && nom[i].toLower() <= QLatin1Char('z') &&
        !prises.contains(nom[i].toLower()))
      return nom.left(i) + QLatin1Char('&') + nom.mid(i);
  return nom;
}

/// The game's radio item: its label, with the Alt letter on the first capital or digit of its
/// name that no item above it took ("Loto &6/49", "&EuroMillions", "Euro&Dreams"). The letters
/// taken are added to `prises`.
std::string TexteFormule(const Regles& r, std::string& prises) {
  // First finds where the game's name appears in its label, compared in upper case; if it never
  // does, the search for a letter starts at the label's beginning.
  std::string texte(r.libelle);
  const auto majuscule = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  std::size_t debut = 0;
  // The bound keeps the compared window inside the label; an empty name matches at position 0.
  for (std::size_t i = 0; i + r.nom.size() <= texte.size(); ++i) {
    std::size_t k = 0;
    while (k < r.nom.size() && majuscule(texte[i + k]) == majuscule(r.nom[k])) ++k;
    if (k == r.nom.size()) {
      debut = i;
      break;
    }
  }
  for (std::size_t i = debut; i < texte.size(); ++i) {
    const char c = texte[i];
    const auto u = static_cast<unsigned char>(c);
    // The test is made byte by byte, and the byte is compared with `prises` as it stands, so
    // letters put there must already be upper case, as CreeMenus makes them.
    if ((std::isupper(u) || std::isdigit(u)) && prises.find(c) == std::string::npos) {
      prises += c;
      // Only the first free character gets the '&'; when none is free the label is returned
      // unmarked and `prises` is left as it was.
      texte.insert(i, 1, '&');
      break;
    }
  }
  return texte;
}

/// The status bar's hint on the game's radio item.
std::string IndicationFormule(Formule f) {
  switch (f) {
    case Formule::Loto649:
      return "Le Loto à six numéros et numéro complémentaire, de 1976 à 2008";
    case Formule::Loto549:
      return "Le Loto à cinq numéros et numéro chance, depuis 2008";
    case Formule::EuroMillions:
      return "L'EuroMillions, à cinq numéros et deux étoiles, depuis 2004";
    case Formule::EuroDreams:
      return "L'EuroDreams, à six numéros et un numéro dream, depuis 2023";
  }
  // A value outside the four games gives no hint.
  return {};
}

/// The caption of the program under game `f`: the 6/49 program keeps its own, the others name
/// their game.
QString LegendeProgramme(Formule f) {
  switch (f) {
    case Formule::Loto649:
      return QStringLiteral("Ryx Loto");
    case Formule::Loto549:
      return QStringLiteral("Ryx Loto 5/49");
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      // Both Euro games name themselves through the `loto` field of their rules.
      return QStringLiteral("Ryx Loto %1").arg(QString::fromUtf8(ReglesDe(f).loto));
  }
  // A value outside the four games gives an empty caption.
  return {};
}

}  // namespace

// The menus come first: the tool bar looks up their actions by command, and the status bar's
// closing updates check a formula's radio item.
TMainForm::TMainForm() {
  setWindowTitle(QStringLiteral("Ryx Loto"));
  setWindowIcon(ui::IconeProgramme());
  resize(513, 387);
  CreeMenus();
  // The client widget's column holds the tool bar panel and then the selection window, with no
  // margins or spacing between them.
  client_ = new QWidget(this);
  auto* colonne = new QVBoxLayout(client_);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  setCentralWidget(client_);
  CreeBarreOutils();
  CreeBarreEtat();
  // Status texts sent through the services land in panel 0.
  ui::Services::setAfficheurStatut([this](const QString& t) { Statut(t); });

  // F1 anywhere in the program is read here.
  QApplication::instance()->installEventFilter(this);

  // Ticks refresh the clock; the call right after fills it before the first tick.
  ui::Services::temps().battement(this, [this] { AfficheHeure(); })->demarre();
  AfficheHeure();
}

void TMainForm::CreeMenus() {
  // What a command does; true when it did it (a new game cancelled at the save question is none).
  using Fait = std::function<bool()>;
  // Wraps a command that cannot be cancelled into one that always reports itself done.
  const auto fait = [](std::function<void()> f) -> Fait {
    return [f = std::move(f)] {
      f();
      return true;
    };
  };
  // Fields are given by position in the table below: after the action come the group, ouvreJeu,
  // separateurAvant and the shortcut, so Quitter's "Toujours, false, true, Alt+X" means no game
  // opened, a separator above, and Alt+X.
  struct Article {
    Commande commande;
    std::string texte;
    std::string indication;  // the status bar's hint
    Fait action;
    Disponibilite groupe = Disponibilite::Toujours;
    bool ouvreJeu = false;  // once done, a game is open, even without grids
    bool separateurAvant = false;
    QKeySequence raccourci = {};
    bool choixFormule = false;  // one of the radio items of the formula
  };
  struct Menu {
    const char* titre;
    int sujetAide;  // the help topic F1 opens on the open menu
    std::vector<Article> articles;
    bool formules = false;  // the radio items of the games follow the articles
  };
  using enum Commande;
  // Each menu gives its title, its F1 topic number and its items; the options menu alone sets
  // `formules`.
  std::vector<Menu> menus = {
      {"&Fichier",
       3,
       {{NouveauJeu, "&Nouveau jeu", "Nouveau jeu", [this] { return loto_->NouveauJeu(); }, Disponibilite::Grillable,
         true},
        {OuvrirJeu, "&Ouvrir...", "Ouvrir un jeu", [this] { return loto_->Ouvrir(); }, Disponibilite::Grillable, false,
         true},
        {EnregistrerJeu, "&Enregistrer", "Enregistrer le jeu en cours", fait([this] { loto_->SauveJeu(); }),
         Disponibilite::Enregistrement},
        {EnregistrerJeuSous, "Enregistrer &sous...", "Enregistrer sous un autre nom",
         fait([this] { loto_->EnregistrerSous(); }), Disponibilite::Grilles},
        {Quitter, "&Quitter", "Quitter l'application", fait([this] { close(); }), Disponibilite::Toujours, false, true,
         QKeySequence(Qt::ALT | Qt::Key_X)}}},
      {"&Tirages",
       4,
       {{ConsulterTirages, "&Consulter tirages...", "Consulter et modifier les tirages", fait([this] {
           loto_->Consulter();
           // The draws may have been edited, so the draws panel and the situation panel are
           // refreshed.
           MetAJourTirages();
         })},
        {ImprimerTirages, "&Imprimer tirages...", "Imprimer les tirages", fait([this] { loto_->ImpTir(); })},
        {ImporterTirages, "I&mporter tirages...", "importer tirages", fait([this] {
           loto_->Importer();
           MetAJourTirages();
         }),
         Disponibilite::Toujours, false, true},
        {ExporterTirages, "E&xporter tirages...", "Exporter tirages", fait([this] { loto_->Exporter(); })},
        {SupprimerTirages, "&Supprimer tout", "Supprimer tous les tirages", fait([this] {
           loto_->SupprimerTout();
           MetAJourTirages();
         })},
        {ChargerHistorique, "C&harger l'historique officiel...",
         "Charger les tirages livrés avec le programme dans un dossier sans fichier de tirages",
         fait([this] { ChargeHistorique(); }), Disponibilite::Toujours, false, true},
        {MettreAJourTirages, "Mettre à &jour les tirages",
         "Télécharger les derniers tirages du jeu affiché et les ajouter à la table",
         fait([this] { MiseAJourDesTirages(); }), Disponibilite::MiseAJour, false, true},
        {AdresseMiseAJour, "&Adresse de mise à jour...", "L'adresse d'où la mise à jour télécharge les tirages",
         fait([this] { AdresseDeMiseAJour(); }), Disponibilite::MiseAJour}}},
      {"&Stats",
       5,
       {{FrequencesNumeros, "&Numéro", "Fréquences par numéro", fait([this] { loto_->Numero(); })},
        {FrequencesDizaines, "&Dizaines", "Fréquences par dizaines", fait([this] { loto_->Dizaine(); })},
        {FrequencesSeptaines, "&Septaines", "Fréquences par septaines", fait([this] { loto_->Septaine(); })},
        {FrequencesFinales, "&Finales", "Fréquences par finales", fait([this] { loto_->Finale(); })},
        {PortraitNumero, "&Portrait d'un numéro", "Graphe d'un numéro", fait([this] { loto_->PortraitN(); })},
        {Ecarts, "Éc&arts", "Écarts", fait([this] { loto_->Ecart(); })},
        {Groupes, "&Groupes", "Stats par groupes", fait([this] { loto_->Groupe(); })},
        {SortiesParPeriodes, "S&orties par périodes", "Stats par périodes", fait([this] { loto_->Sorties(); })},
        {Retards, "&Retards", "Numéros en retard", fait([this] { loto_->Retardataires(); })},
        {Deviations, "Dé&viations", "Déviations par rapport à la moyenne", fait([this] { loto_->Deviation(); })},
        {NumeroChance, "N° &Chance", "Sorties et écarts du numéro chance (Loto 5/49)",
         fait([this] { loto_->NumeroChance(); }), Disponibilite::Toujours, false, true},
        {HasardOuPas, "&Hasard ou pas ?", "Les tirages s'écartent-ils du hasard ?",
         fait([this] { loto_->HasardOuPas(); })}}},
      {"&Jeux",
       6,
       {{ConsulterJeu, "&Consulter jeu...", "Consulter et modifier un jeu", fait([this] { loto_->ConsultJeux(); }),
         Disponibilite::Jeu},
        {ImprimerJeu, "&Imprimer jeux...", "Imprimer le jeu", fait([this] { loto_->ImpJeux(); }),
         Disponibilite::Grilles, false, true},
        {GrillesGagnantes, "&Grilles gagnantes", "Indiquer les grilles gagnantes",
         fait([this] { loto_->GrGagnants(); }), Disponibilite::Grilles},
        {MiseAuBudget, "&Mise au budget", "Ajouter la mise du jeu au journal du budget (Loto 5/49)",
         fait([this] { AjouteMiseAuBudget(); }), Disponibilite::Grilles},
        {SelectionnerNumeros, "&Sélectionner numéros", "Sélectionner un jeu",
         [this] { return loto_->SelectionNumeros(); }, Disponibilite::Grillable},
        {GenererGrilles, "Gé&nérer grilles", "Générer les grilles", [this] { return loto_->Generer(); },
         Disponibilite::Construction},
        {Brassage, "&Brassage à garantie 3", "Brassage avec garantie 3", [this] { return loto_->Brassage(); },
         Disponibilite::Construction},
        // The same guarantee with far fewer grids: covering designs mapped onto the selection.
        {BrassageReduit, "Brassage ré&duit à garantie 3", "Brassage avec garantie 3, en peu de grilles",
         [this] { return loto_->BrassageReduit(); }, Disponibilite::Construction},
        {SystemeFlash, "Système &flash", "Système flash", [this] { return loto_->SFlash(); }, Disponibilite::Grillable},
        {VerifierGarantie, "&Vérifier la garantie 3",
         "Compter les triplets de la sélection qu'aucune grille du jeu ne contient",
         fait([this] { loto_->VerifieGarantie(); }), Disponibilite::Grilles}}},
      {"&Gestion",
       7,
       {{Journal, "&Journal", "Journal des recettes/dépenses", fait([] { fenetres().budget->exec(); })},
        {ImprimerJournal, "&Imprimer journal", "Imprimer le journal", fait([] { fenetres().budget->Imprimer(); })}}},
      {"&Options",
       8,
       {{FixerOptions, "&Fixer les options...", "Fixer les options", fait([this] { loto_->Fixer(); })}},
       true},
      {"&Utilitaires",
       9,
       {{Calendrier, "&Calendrier", "Calendrier", fait([] { fenetres().calendrier->exec(); })},
        {Calculatrice, "C&alculatrice", "Calculatrice", fait([] { fenetres().pocket->exec(); })},
        {Horloge, "&Horloge", "Horloge", fait([] { fenetres().horloge->exec(); })},
        {ConvertisseurEuro, "&Euro conversion", "Convertisseur euro", fait([] { fenetres().eurof->exec(); })},
        {BlocNotes, "&Bloc-notes", "Bloc-notes", fait([] { fenetres().blocnotes->exec(); })}}},
      {"&Aide",
       10,
       {{AideSommaire, "&Index", "Sommaire de l'aide", fait([] { fenetres().aide->Sommaire(); })},
        {AideRechercher, "&Rechercher...", "Rechercher", fait([] { fenetres().aide->Rechercher(QString()); })},
        {AideUtiliser, "&Utiliser l'aide", "Utiliser l'aide", fait([] { fenetres().aide->UtiliserAide(); })},
        {APropos, "&A propos", "Informations sur le programme, la version", fait([] { fenetres().aboutBox->exec(); }),
         Disponibilite::Toujours, false, true}}},
  };
  // One radio item per game, after the options.
  for (Menu& m : menus)
    if (m.formules) {
      // The Alt letters of the menu's other items are not taken again.
      std::string prises;
      // The options menu's own Alt letters are gathered in upper case, so that the game items pick
      // others.
      for (const Article& a : m.articles)
        if (const std::size_t et = a.texte.find('&'); et + 1 < a.texte.size())
          prises += static_cast<char>(std::toupper(static_cast<unsigned char>(a.texte[et + 1])));
      // Only the first game item gets a separator above it.
      bool premier = true;
      for (Formule f : kFormules) {
        // Each game item is checkable and calls ChoisitFormule; its command value is derived from
        // the formula by CommandeFormule.
        m.articles.push_back({.commande = CommandeFormule(f),
                              .texte = TexteFormule(ReglesDe(f), prises),
                              .indication = IndicationFormule(f),
                              .action = fait([this, f] { ChoisitFormule(f); }),
                              .separateurAvant = premier,
                              .choixFormule = true});
        premier = false;
      }
    }
  // An exclusive group, so checking one game unchecks the others.
  auto* formules = new QActionGroup(this);
  formules->setExclusive(true);
  for (const Menu& m : menus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.titre));
    // Stored on the menu so that eventFilter can find it while the menu is open.
    menu->setProperty(kSujetAide, m.sujetAide);
    for (const Article& a : m.articles) {
      if (a.separateurAvant) menu->addSeparator();
      QAction* action = menu->addAction(QString::fromStdString(a.texte));
      action->setStatusTip(QString::fromStdString(a.indication));
      if (!a.raccourci.isEmpty()) action->setShortcut(a.raccourci);
      if (a.choixFormule) {
        action->setCheckable(true);
        formules->addAction(action);
      }
      // The Fait and the ouvreJeu flag are copied into the handler. A game counts as opened only
      // when the command says it was done, so a new game cancelled at the save question records
      // nothing.
      connect(action, &QAction::triggered, this, [this, faire = a.action, ouvre = a.ouvreJeu] {
        if (faire() && ouvre) JeuOuvert();
        MetAJourJeu();  // any command may have built, opened, emptied or edited the game
      });
      // actions_ and groupes_ are indexed by the command's value; MetAJourCommandes walks both in
      // step.
      const auto c = static_cast<std::size_t>(a.commande);
      actions_[c] = action;
      groupes_[c] = a.groupe;
    }
  }
}

// A raised panel 33 pixels high, whose buttons sit at fixed horizontal offsets, given in `gauche`.
void TMainForm::CreeBarreOutils() {
  auto* panneau = new QFrame(client_);
  panneau->setObjectName(QStringLiteral("BarreOutils"));
  panneau->setFixedHeight(33);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
  using ui::Image;
  struct Bouton {
    Commande commande;
    int gauche;
    Image image;
    const char* indication;
  };
  // A button is its menu item's: enabled with it (MetAJourCommandes).
  static constexpr Bouton kBoutons[] = {
      {Commande::NouveauJeu, 8, Image::NouveauJeu, "Nouveau jeu"},
      {Commande::OuvrirJeu, 33, Image::OuvrirJeu, "Ouvrir jeu"},
      {Commande::EnregistrerJeu, 58, Image::EnregistrerJeu, "Enregistrer jeu"},
      {Commande::ImprimerJeu, 82, Image::ImprimerJeu, "Imprimer jeu"},
      {Commande::ConsulterTirages, 115, Image::ConsulterTirages, "Consulter tirages"},
      {Commande::GrillesGagnantes, 146, Image::GrillesGagnantes, "Grilles gagnantes"},
      {Commande::Journal, 176, Image::Budget, "Budget"},
      {Commande::MettreAJourTirages, 206, Image::MettreAJourTirages, "Mettre à jour les tirages"},
  };
  for (const Bouton& b : kBoutons) {
    const QString indication = QString::fromUtf8(b.indication);
    QToolButton* bouton = ui::BoutonOutil(panneau, b.gauche, ui::Icone(b.image), indication);
    bouton->setIconSize(QSize(20, 20));
    bouton->setStatusTip(indication);
    // The action must already exist, which is why the constructor builds the menus first; a click
    // triggers it, so the button runs exactly the menu item's handler.
    QAction* action = this->action(b.commande);
    connect(bouton, &QToolButton::clicked, action, &QAction::trigger);
    // MetAJourCommandes enables a button only where this slot has been set.
    boutons_[static_cast<std::size_t>(b.commande)] = bouton;
  }
  auto* separateur = new QFrame(panneau);
  separateur->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  // The divider sits at x 110, between the print button at 82 and the draws button at 115.
  separateur->setGeometry(110, 4, 2, 25);
  client_->layout()->addWidget(panneau);
}

// All panels share one font 15 pixels high in a status bar 24 pixels high.
void TMainForm::CreeBarreEtat() {
  QFont f = font();
  f.setPixelSize(15);
  statusBar()->setFont(f);
  statusBar()->setFixedHeight(24);
  statusBar()->setSizeGripEnabled(false);
  panneauStatut_ = new QLabel(statusBar());
  panneauStatut_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneauStatut_->setFont(f);
  panneauHorloge_ = new QLabel(statusBar());
  panneauHorloge_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneauHorloge_->setAlignment(Qt::AlignCenter);
  panneauHorloge_->setFont(f);
  // Wide enough for "00:00:00" plus 10 pixels, and never under 50.
  panneauHorloge_->setMinimumWidth(
      qMax(50, panneauHorloge_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 10));
  panneauTirages_ = new QLabel(statusBar());
  panneauTirages_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneauTirages_->setFont(f);
  panneauJeu_ = new QLabel(statusBar());
  panneauJeu_->setObjectName(QStringLiteral("panneauJeu"));
  panneauJeu_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneauJeu_->setFont(f);
  // The hints take the room the draws and the clock leave, so that the clock is never pushed
  // out of the window.
  panneauStatut_->setMinimumWidth(0);
  // Panel 0 gets stretch 1; the permanent panels added after it sit at the right, from left to
  // right: game, grids, draws, clock.
  statusBar()->addWidget(panneauStatut_, 1);
  panneauFormule_ = new QLabel(statusBar());
  panneauFormule_->setObjectName(QStringLiteral("panneauFormule"));
  panneauFormule_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneauFormule_->setFont(f);
  statusBar()->addPermanentWidget(panneauFormule_);
  statusBar()->addPermanentWidget(panneauJeu_);
  statusBar()->addPermanentWidget(panneauTirages_);
  statusBar()->addPermanentWidget(panneauHorloge_);
  // These fill the panels from loto_ if it is set, or with empty values if it is not, and set the
  // first enabled state of every command.
  MetAJourTirages();
  MetAJourJeu();
  MetAJourFormule();
}

// Records the selection window and hooks its signals; the caption and the enabled state of
// commands then follow it.
void TMainForm::PlaceSelection(TLoto* loto) {
  loto_ = loto;
  // The selection window fills the frame, so its caption (the game file) joins the frame's.
  connect(loto, &QWidget::windowTitleChanged, this, [this](const QString&) { MetAJourLegende(); });
  // A grid's worth of numbers chosen by hand (six, or five under 5/49) is a selection the
  // builders can draw from.
  connect(loto, &TLoto::selectionChangee, this, [this](int) { MetAJourCommandes(); });
  // Reparented into the client area, below the tool bar in the column.
  loto->setParent(client_);
  client_->layout()->addWidget(loto);
  loto->show();
  // Beside the grid of numbers and the selection's count.
  situation_ = new PanneauSituation(loto);
  // The situation panel is a child of the selection window, at a fixed offset within it.
  situation_->move(160, 64);
  situation_->show();
  // Panels first drawn without loto_ now show its table and game.
  MetAJourTirages();
  MetAJourJeu();
}

void TMainForm::Statut(const QString& texte) {
  panneauStatut_->setText(texte);
}
QString TMainForm::statut() const {
  return panneauStatut_->text();
}
QString TMainForm::horloge() const {
  return panneauHorloge_->text();
}

// A status tip is taken here and not passed on, so the status bar never shows it in its own
// temporary message.
bool TMainForm::event(QEvent* e) {
  // The hint of the menu item or tool button under the mouse goes to status panel 0.
  if (e->type() == QEvent::StatusTip) {
    Statut(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

// Installed on the application, this filter sees every key press. Walking from the target up its
// parents, the first open menu with a topic wins and is closed before the help opens; otherwise
// the first widget with a kRubriqueAide property gives the help section. F1 is swallowed only when
// one of these is found and the help window exists.
bool TMainForm::eventFilter(QObject* o, QEvent* e) {
  // F1 shows the help topic of where the keyboard is: an open menu's, or the window's that has
  // the focus (this one's when no other is open).
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 && o->isWidgetType() &&
      fenetres().aide) {
    for (QObject* w = o; w; w = w->parent()) {
      if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->property(kSujetAide).isValid()) {
        menu->close();
        fenetres().aide->Sujet(menu->property(kSujetAide).toInt());
        return true;
      }
      if (const QVariant ancre = w->property(kRubriqueAide); ancre.isValid()) {
        fenetres().aide->MontreRubrique(ancre.toString());
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(o, e);
}

// Without loto_ the panel reads "Aucun tirage".
void TMainForm::MetAJourTirages() {
  const QString texte =
      loto_ ? QString::fromStdString(ResumeTirages(loto_->loto().tirages)) : QStringLiteral("Aucun tirage");
  panneauTirages_->setText(texte);
  // Wide enough for the whole text at once, before the status bar lays itself out again.
  panneauTirages_->setMinimumWidth(panneauTirages_->fontMetrics().horizontalAdvance(texte) +
                                   2 * panneauTirages_->frameWidth() + 8);
  if (situation_) {
    // The day used is remembered, so AfficheHeure can tell when it has passed.
    jourSituation_ = ui::Services::temps().maintenant().date();
    situation_->Affiche(loto_->loto().formule, loto_->loto().tirages, ui::DepuisQDate(jourSituation_));
    // Fixed at 460 pixels wide, with the height the panel needs at that width.
    situation_->resize(460, situation_->heightForWidth(460));  // as tall as its lines, wrapped
  }
}

// No loto_ counts as zero grids; the enabled state of commands is redone after each count.
void TMainForm::MetAJourJeu() {
  const int grilles = loto_ ? games::NombreGrilles(loto_->loto().Jeu) : 0;
  const QString texte = QString::fromStdString(games::ResumeJeu(grilles));
  panneauJeu_->setText(texte);
  panneauJeu_->setMinimumWidth(panneauJeu_->fontMetrics().horizontalAdvance(texte) + 2 * panneauJeu_->frameWidth() + 8);
  MetAJourCommandes();
}

void TMainForm::AfficheHeure() {
  const QDateTime maintenant = ui::Services::temps().maintenant();
  panneauHorloge_->setText(maintenant.time().toString(QStringLiteral("HH:mm:ss")));
  // At midnight the next draw and the draws missing are counted from the new day.
  if (situation_ && jourSituation_.isValid() && maintenant.date() != jourSituation_) MetAJourTirages();
}

// montree_ makes PremierAffichage run on the first show only, not on later ones after a restore.
void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!montree_) {
    montree_ = true;
    PremierAffichage();
  }
}

void TMainForm::PremierAffichage() {
  resize(width() - 10, height());
  // Without a window manager to maximize it, the window takes the screen's room itself.
  // Its frame, when a window manager draws one, stays on the screen too.
  if (const QScreen* ecran = screen()) {
    // The margins are the differences between frame and client on each side, so the client area is
    // the screen's available area shrunk by the frame.
    const QRect cadre = frameGeometry(), client = geometry();
    setGeometry(ecran->availableGeometry().marginsRemoved(
        QMargins(client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                 cadre.bottom() - client.bottom())));
  }
  setWindowState(windowState() | Qt::WindowMaximized);
  // The data folder is the current directory at first show; DossierDonnees falls back to it before
  // then.
  repertoireProgramme_ = QDir::currentPath();
  statusBar()->setToolTip(
      QStringLiteral("Dossier des données : %1").arg(QDir::toNativeSeparators(repertoireProgramme_)));
  const std::filesystem::path rep = repertoireProgramme_.toStdString();
  // Exclusive access goes on as usual; read-only access marks the caption and later blocks writes;
  // giving up sets quitte_ and queues a close, so nothing is loaded and closeEvent saves nothing.
  switch (PrendDossier(this, verrou_, rep)) {
    case AccesDossier::Exclusif:
      break;
    case AccesDossier::LectureSeule:
      lectureSeule_ = true;
      MetAJourLegende();
      break;
    case AccesDossier::Abandon:
      quitte_ = true;
      QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
      return;
  }
  if (loto_) {
    // The notices the loading returns are shown together, one per line, after the panels are up to
    // date.
    const QStringList avis = ChargeDonnees(loto_->loto(), rep, lectureSeule_);
    // From here on, FinDeSession may save.
    donneesLues_ = true;
    loto_->Affsel();  // the grid of the game shown last
    // Every line validated in the budget journal is saved at once.
    if (fenetres().budget) fenetres().budget->setDossier(rep);
    MetAJourTirages();
    MetAJourFormule();
    MetAJourLegende();
    if (!avis.isEmpty()) ui::Services::messages().information(this, avis.join(QLatin1Char('\n')));
    // Asked once the window shows, so that the question stands over the program, not over nothing.
    QMetaObject::invokeMethod(this, &TMainForm::ProposeHistorique, Qt::QueuedConnection);
  }
}

void TMainForm::ProposeHistorique() {
  // Stops unless the player accepts the offer of the shipped history.
  if (!app::ProposeHistorique(this, DossierDonnees().toStdString(), loto_->loto().formule, lectureSeule_)) return;
  ChargeHistorique();
  // The shipped history ends some time ago: the draws since then are offered at once.
  if (const QString question = QuestionMiseAJour(loto_->loto(), DossierDonnees());
      !question.isEmpty() && action(Commande::MettreAJourTirages)->isEnabled() &&
      ui::Services::messages().ouiNonAnnuler(this, question) == ui::MessageService::Reponse::Oui)
    MiseAJourDesTirages();
}

void TMainForm::MiseAJourDesTirages() {
  // The callback redraws the draws panel and the situation panel once the table has changed.
  MetAJourLesTirages(this, loto_->loto(), DossierDonnees(), lectureSeule_, [this] { MetAJourTirages(); });
}

void TMainForm::AdresseDeMiseAJour() {
  // In read-only access the dialog is not even opened.
  if (lectureSeule_) {
    ui::Services::messages().information(
        this, QStringLiteral("L'adresse ne peut pas être changée : %1.").arg(QString::fromUtf8(kLectureSeule)));
    return;
  }
  draws::TAdresseMiseAJour dialogue(this);
  dialogue.Init(DossierDonnees().toStdString(), loto_->loto().formule);
  dialogue.exec();
}

void TMainForm::ChargeHistorique() {
  app::ChargeHistorique(this, loto_->loto(), DossierDonnees(), [this] { MetAJourTirages(); });
}

void TMainForm::AjouteMiseAuBudget() {
  app::AjouteMiseAuBudget(this, loto_->loto(), *fenetres().budget, DossierDonnees());
}

QString TMainForm::DossierDonnees() const {
  return repertoireProgramme_.isEmpty() ? QDir::currentPath() : repertoireProgramme_;
}

// Choosing the game already shown reports success without doing anything; Importer treats false as
// a refusal to switch.
bool TMainForm::ChoisitFormule(Formule f) {
  if (f == loto_->loto().formule) return true;
  const ChangementJeu c = ChangeJeu(*loto_, f, DossierDonnees());
  if (!c.fait) {
    // The exclusive group has already checked the item that was clicked, so the kept formula's
    // item is checked again.
    MetAJourFormule();  // the menu shows the formula kept
    return false;
  }
  MetAJourTirages();
  MetAJourJeu();
  MetAJourFormule();
  MetAJourLegende();
  if (!c.avis.isEmpty()) ui::Services::messages().information(this, c.avis.join(QLatin1Char('\n')));
  // Offers the shipped history only when the switch read the new game's data.
  if (c.lu) ProposeHistorique();
  return true;
}

void TMainForm::MetAJourFormule() {
  // Without loto_ the 6/49 is shown.
  const Formule f = loto_ ? loto_->loto().formule : Formule::Loto649;
  action(CommandeFormule(f))->setChecked(true);
  MetAJourCommandes();
  const QString texte = QString::fromUtf8(ReglesDe(f).loto);
  panneauFormule_->setText(texte);
  panneauFormule_->setMinimumWidth(panneauFormule_->fontMetrics().horizontalAdvance(texte) +
                                   2 * panneauFormule_->frameWidth() + 8);
}

void TMainForm::MetAJourLegende() {
  const QString jeu = loto_ ? loto_->windowTitle() : QString();
  const QString programme = LegendeProgramme(loto_ ? loto_->loto().formule : Formule::Loto649);
  // For instance "Ryx Loto 5/49 - [jeu] (lecture seule)" in read-only access; the program's name
  // alone when the selection window has no title.
  QString legende = jeu.isEmpty() ? programme : QStringLiteral("%1 - [%2]").arg(programme, jeu);
  if (lectureSeule_) legende += QStringLiteral(" (lecture seule)");
  setWindowTitle(legende);
}

// Order matters: an abandoned folder closes at once; then the game may refuse to close; then the
// data folder must be entered again before anything is written, and if it cannot be, closing is
// refused.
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
  if (loto_ && !repertoireProgramme_.isEmpty()) SauveDonnees(this, loto_->loto(), repertoireProgramme_);
  e->accept();
}

// Saves the end-of-session data only once they have been read from a folder this program kept.
void TMainForm::FinDeSession() {
  // Still at the first question (whose folder, read-only or not): nothing was read, nothing is
  // written.
  if (quitte_ || !loto_ || !donneesLues_ || repertoireProgramme_.isEmpty()) return;
  loto_->loto().SauveFinDeSession(repertoireProgramme_.toStdString());
}

// Remembers under which formula a game was opened; MetAJourCommandes forgets it once the formula
// changes.
void TMainForm::JeuOuvert() {
  if (loto_) formuleJeuOuvert_ = loto_->loto().formule;
}

void TMainForm::MetAJourCommandes() {
  const Loto* l = loto_ ? &loto_->loto() : nullptr;
  // A game left behind with its formula was emptied: no game is open any more.
  if (formuleJeuOuvert_ && (!l || *formuleJeuOuvert_ != l->formule)) formuleJeuOuvert_.reset();
  // Without loto_ the default state is used for every command.
  const EtatCommandes etat = l ? EtatDesCommandes(*l, formuleJeuOuvert_.has_value()) : EtatCommandes{};
  // Each action and its tool button, when it has one, get the same state from the command's group.
  for (std::size_t c = 0; c < actions_.size(); ++c) {
    const bool actif = Disponible(groupes_[c], etat);
    actions_[c]->setEnabled(actif);
    if (boutons_[c]) boutons_[c]->setEnabled(actif);
  }
  // The second pool's window is the game's, named after its pool; the complementary number of
  // 6/49, drawn from the numbers' drum, has none.
  QAction* second = action(Commande::NumeroChance);
  // Enabled only for a game whose second pool is drawn from its own drum.
  second->setEnabled(l && !EreCourante(l->regles()).second.memeUrne);
  // When chanceMax is 0, the item takes the second pool's name, with an Alt letter no other item
  // of its menu uses; otherwise it falls back to the chance number's text.
  if (l && second->isEnabled() && l->regles().chanceMax == 0) {
    const Boules& b = EreCourante(l->regles()).second;
    const QString nom = QString::fromUtf8(b.nom.data(), static_cast<qsizetype>(b.nom.size()));
    second->setText(AvecRaccourci(nom, second));
    second->setStatusTip(
        QStringLiteral("Sorties et écarts : %1 (%2)")
            .arg(nom, QString::fromUtf8(l->regles().loto.data(), static_cast<qsizetype>(l->regles().loto.size()))));
  } else {
    second->setText(QStringLiteral("N° &Chance"));
    second->setStatusTip(QStringLiteral("Sorties et écarts du numéro chance (Loto 5/49)"));
  }
}

}  // namespace ryx::app

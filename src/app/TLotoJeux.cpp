// The selection window and the game commands of TLoto: game files, the editor, the selection
// and the grid builders.
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QTime>

#include "app/EtiquetteNumero.hpp"
#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "core/Argent.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/ImpJeux.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/Reduit.hpp"
#include "core/games/Selection.hpp"
#include "core/games/SurHistorique.hpp"
#include "games/DialoguesJeux.hpp"
#include "games/TGagnants.hpp"
#include "games/TJeux.hpp"
#include "ui/GrilleNumeros.hpp"
#include "ui/NomJeu.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {

/// What the file dialogs propose: each Loto's games in their own files.
QString FiltreJeu(Formule f) {
  const Regles& r = ReglesDe(f);
  switch (f) {
    // Only the 6/49 filter leaves out the game's name; the other formulas name their Loto. A
    // formula not listed gets an empty filter.
    case Formule::Loto649:  // the files of the 6/49 program, as it named them
      return QStringLiteral("Fichiers jeu (*%1)").arg(QString::fromUtf8(r.extensionJeu));
    case Formule::Loto549:
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return QStringLiteral("Fichiers jeu %1 (*%2)").arg(ui::DuJeu(f), QString::fromUtf8(r.extensionJeu));
  }
  return {};
}

std::filesystem::path Chemin(const QString& fichier) {
  // encodeName gives the name in the file system's encoding, so a path with accents reaches the
  // core as the system spells it.
  return QFile::encodeName(fichier).toStdString();
}
QString Texte(const std::string& s) {
  return QString::fromStdString(s);
}

void Informe(QWidget* parent, const QString& message) {
  // Empty messages are skipped, so a core call with nothing to say shows nothing.
  if (!message.isEmpty()) ui::Services::messages().information(parent, message);
}

}  // namespace

void TLoto::CreeEtiquettes() {
  auto* panneau = new QFrame(this);
  panneau->setObjectName(QStringLiteral("grilleNumeros"));
  // DisposeGrille later resets the width to the columns of the game shown; the height stays 228.
  panneau->setGeometry(32, 32, 118, 228);
  panneau->setAutoFillBackground(true);
  QPalette blanc = panneau->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  panneau->setPalette(blanc);
  // A label for every number of any game; the game shown lays out its own (DisposeGrille).
  for (int n = 1; n <= kNumeroMaxJeux; ++n) {
    auto* e = new EtiquetteNumero(n, panneau);
    // A click on a label toggles its number through ModifSel.
    connect(e, &EtiquetteNumero::clicked, this, &TLoto::ModifSel);
    etiquettes_[static_cast<std::size_t>(n)] = e;
  }
  compteSelection_ = new QLabel(this);
  compteSelection_->setObjectName(QStringLiteral("compteSelection"));
  compteSelection_->setGeometry(160, 32, 220, 20);
  // grilleMax_ starts at 0, so this first Affsel lays the grid out through DisposeGrille before
  // any label is painted.
  Affsel();
}

void TLoto::DisposeGrille() {
  const int max = loto_.regles().numerosMax;
  // A grid already laid out for this largest number is left alone, so repainting the selection
  // costs no relayout.
  if (max == grilleMax_) return;
  grilleMax_ = max;
  QWidget* panneau = etiquettes_[1]->parentWidget();
  // Each cell is 22 pixels, a 20-pixel label plus a 2-pixel gap, with a 4-pixel margin on each
  // side. Seven columns give 8 + 154 = 162 pixels.
  panneau->resize(8 + 22 * ui::ColonnesGrille(max), panneau->height());
  for (int n = 1; n <= kNumeroMaxJeux; ++n) {
    EtiquetteNumero* e = etiquettes_[static_cast<std::size_t>(n)];
    const ui::PlaceGrille p = ui::PlaceNumero(n, max);
    e->setGeometry(4 + 22 * p.colonne, 4 + 22 * p.ligne, 20, 20);
    e->setNumerosMax(max);
    // Labels past the largest number are hidden, not destroyed, so switching to a larger game only
    // shows them again.
    e->setVisible(n <= max);
  }
}

void TLoto::ModifSel(int n) {
  loto_.sel.ModifSel(n);
  // A click marks the selection as the player's own, so SelectionNumeros asks before replacing it.
  selectionALaMain_ = true;
  Affsel();
}

void TLoto::Affsel() {
  DisposeGrille();
  for (int n = 1; n <= loto_.regles().numerosMax; ++n)
    etiquettes_[static_cast<std::size_t>(n)]->setChoisi(loto_.sel.Contient(n));
  compteSelection_->setText(Texte(games::ResumeSelection(loto_.sel.NbSel)));
  // The count is emitted after every repaint, for clicks and computed selections alike.
  emit selectionChangee(loto_.sel.NbSel);
}

void TLoto::OublieSelection() {
  // The selection goes back to its default-constructed state.
  loto_.sel = {};
  selectionALaMain_ = false;
  Affsel();
}

bool TLoto::MetDeCote() {
  if (JeuASauver()) {
    switch (ui::Services::messages().ouiNonAnnuler(this, QuestionEnregistrer())) {
      case ui::MessageService::Reponse::Oui:
        if (!SauveJeu()) return false;  // a game that could not be saved is kept, and shown
        break;
      case ui::MessageService::Reponse::Non:
        loto_.Raz();  // given up: nothing of it comes back
        break;
      case ui::MessageService::Reponse::Annuler:
        return false;
    }
  }
  auto mis = std::make_unique<DeCote>();
  // Only the games::EtatJeu base of loto_ is copied into the set-aside slot.
  mis->jeu = static_cast<const games::EtatJeu&>(loto_);
  mis->sel = loto_.sel;
  mis->selectionALaMain = selectionALaMain_;
  // There is one slot per formula, so setting aside again replaces what was kept for that formula.
  deCote_[loto_.formule] = std::move(mis);
  // The game is emptied after the copy, so the next Loto shown starts without it.
  loto_.Raz();
  AfficheNom();
  return true;
}

void TLoto::Reprend() {
  const auto it = deCote_.find(loto_.formule);
  // A formula with nothing set aside starts with an empty selection.
  if (it == deCote_.end()) {
    OublieSelection();
    return;
  }
  static_cast<games::EtatJeu&>(loto_) = it->second->jeu;
  loto_.sel = it->second->sel;
  selectionALaMain_ = it->second->selectionALaMain;
  // The slot is erased once taken back, so a set-aside game comes back only once.
  deCote_.erase(it);
  AfficheNom();
  Affsel();
}

bool TLoto::SelectionNumeros() {
  // Numbers chosen one by one are the player's work: Entrée keeps them.
  if (selectionALaMain_ && loto_.sel.NbSel > 0 &&
      !ui::Services::messages().okAnnuler(
          this, QStringLiteral("Remplacer les numéros que vous avez choisis par la sélection calculée ?")))
    return false;
  ui::Services::statut(QStringLiteral("Calcule la sélection"));
  // The selection is computed from the draws and the current settings, and the status line shows
  // the work while it runs.
  loto_.sel = games::Selection(loto_.tirages, loto_.reglages());
  ui::Services::statut(QString());
  selectionALaMain_ = false;
  Affsel();
  return true;
}

void TLoto::AfficheNom() {
  // Only the file name, without its folder, goes into the title; a game with no name gives an
  // empty title.
  setWindowTitle(QFileInfo(Texte(loto_.NomJeu)).fileName());
}

void TLoto::Amorce() {
  const QTime t = ui::Services::temps().maintenant().time();
  // The seed is taken from the time of day, down to the millisecond.
  loto_.hasard.Amorce(t.hour(), t.minute(), t.second(), t.msec());
}

QString TLoto::QuestionEnregistrer() const {
  // One question wherever a changed game may be lost, naming the game's file when it has one.
  const QString nom = QFileInfo(Texte(loto_.NomJeu)).fileName();
  if (nom.isEmpty()) return QStringLiteral("Enregistrer le jeu ?");
  return QStringLiteral("Enregistrer le jeu « %1 » ?").arg(nom);
}

bool TLoto::Raz() {
  if (JeuASauver()) {
    switch (ui::Services::messages().ouiNonAnnuler(this, QuestionEnregistrer())) {
      case ui::MessageService::Reponse::Oui:
        // A game that could not be saved is kept rather than lost.
        if (!SauveJeu()) return false;
        break;
      // "Non" discards the changes; the game is emptied below all the same.
      case ui::MessageService::Reponse::Non:
        break;
      case ui::MessageService::Reponse::Annuler:
        return false;
    }
  }
  loto_.Raz();
  AfficheNom();
  return true;
}

bool TLoto::JeuASauver() const {
  // An empty game has nothing worth keeping: nobody is asked about it.
  return loto_.JeuModifie && games::NombreGrilles(loto_.Jeu) > 0;
}

bool TLoto::PeutFermer() {
  if (!JeuASauver()) return true;
  switch (ui::Services::messages().ouiNonAnnuler(this, QuestionEnregistrer())) {
    case ui::MessageService::Reponse::Oui:
      return SauveJeu();  // a game that was not saved keeps the program open
    case ui::MessageService::Reponse::Non:
      return true;
    case ui::MessageService::Reponse::Annuler:
      return false;
  }
  // None of the three answers reaches this line; false keeps the program open.
  return false;
}

bool TLoto::ChargeJeu(const QString& fichier) {
  const games::LectureJeu lecture = games::LitJeu(Chemin(fichier), loto_.formule);
  // An absent file is not reported. A refused file shows the core's reason. In both cases the
  // current game is untouched.
  if (lecture.etat == games::LectureJeu::Etat::Absent) return false;
  if (lecture.etat == games::LectureJeu::Etat::Refuse) {
    Informe(this, Texte(lecture.message));
    return false;
  }
  // The file is read before the save question, so a bad file never empties the current game, and
  // "Annuler" there keeps the game too.
  if (!Raz()) return false;
  loto_.Adopte(lecture, fichier.toStdString());
  AfficheNom();
  // A game that loaded can still carry a message from the core, which is shown when it is not
  // empty.
  Informe(this, Texte(lecture.message));
  return true;
}

bool TLoto::ChoisitNomJeu() {
  const QString choisi =
      ui::Services::fichiers().enregistrer(this, QStringLiteral("Enregistrer le jeu"), {FiltreJeu(loto_.formule)},
                                           QFileInfo(Texte(loto_.NomJeu)).fileName());
  if (choisi.isEmpty()) return false;
  // The chosen name goes through games::NomJeuChoisi, together with the formula, before it becomes
  // the game's name.
  loto_.NomJeu = games::NomJeuChoisi(choisi.toStdString(), loto_.formule);
  AfficheNom();
  return true;
}

bool TLoto::SauveJeu() {
  if (games::NombreGrilles(loto_.Jeu) == 0) {
    Informe(this, QStringLiteral("Le jeu est vide : il n'est pas enregistré."));
    return false;
  }
  // An unchanged game counts as saved.
  if (!loto_.JeuModifie) return true;
  // A cancelled name dialog leaves NomJeu empty, which the next line turns into false.
  if (loto_.NomJeu.empty()) ChoisitNomJeu();
  if (loto_.NomJeu.empty()) return false;
  const Sauvegarde s = loto_.SauveJeu(loto_.formule);
  if (!s.ok()) {
    Informe(
        this,
        QStringLiteral("Le jeu n'a pas pu être enregistré dans %1 : %2.").arg(Texte(loto_.NomJeu), Texte(s.raison)));
    return false;
  }
  return true;
}

void TLoto::ConsultJeux() {
  games::TJeux& fenetre = *fenetres().jeux;
  fenetre.ChoisitFormule(loto_.formule);
  fenetre.Remplit(loto_.Jeu);
  fenetre.exec();
  // The copy is taken after exec and before Relit, while loto_.Jeu still holds the game as it went
  // into the editor.
  const auto avant = std::make_unique<games::TableJeu>(loto_.Jeu);
  fenetre.Relit(loto_.Jeu);
  // A game looked at and left as it was has nothing new to save.
  if (loto_.Jeu != *avant) loto_.JeuModifie = true;
}

bool TLoto::NouveauJeu() {
  if (!Raz()) return false;
  // The editor opens on the emptied game.
  ConsultJeux();
  return true;
}

bool TLoto::Ouvrir() {
  const QString fichier =
      ui::Services::fichiers().ouvrir(this, QStringLiteral("Ouvrir un jeu"), {FiltreJeu(loto_.formule)});
  if (fichier.isEmpty()) return false;
  // ChargeJeu's result is dropped: true only means a file was chosen, whether or not it loaded.
  ChargeJeu(fichier);
  return true;
}

void TLoto::EnregistrerSous() {
  if (games::NombreGrilles(loto_.Jeu) == 0) {
    Informe(this, QStringLiteral("Le jeu est vide : il n'est pas enregistré."));
    return;
  }
  // One cancel cancels: nothing is written, and no second dialog asks again.
  if (!ChoisitNomJeu()) return;
  // A name chosen in "Enregistrer sous" gets the game at once, changed or not: the player
  // expects the file to exist once the dialog is confirmed.
  loto_.JeuModifie = true;
  // A failed write is already told inside SauveJeu, so its result is not used here.
  SauveJeu();
}

bool TLoto::Construit(const games::Commande& commande) {
  // The core receives Raz as the save question before it empties the game, and Amorce to seed from
  // the clock. The core decides when to call each one.
  const games::Construction r = games::Construit(
      commande, loto_.Jeu, loto_.sel, loto_.hasard, [this] { return Raz(); }, [this] { Amorce(); }, loto_.regles());
  Informe(this, QString::fromStdString(r.message));
  // Abandonnee means the player kept the current game and gives false. Any other state gives true,
  // and only a finished build opens the editor.
  if (r.etat == games::Construction::Etat::Abandonnee) return false;
  if (r.etat == games::Construction::Etat::Faite) {
    loto_.JeuModifie = true;  // a game just built is a game to save
    ConsultJeux();
  }
  return true;
}

bool TLoto::Generer() {
  games::TGrilles& dialogue = *fenetres().grilles;
  dialogue.ChoisitFormule(loto_.formule);
  dialogue.exec();
  const games::TGrilles::Choix choix = dialogue.Result();
  // Asking for zero grids builds nothing and still returns true, since nothing was abandoned.
  if (choix.grilles == 0) return true;
  games::Commande commande{games::Commande::Constructeur::Generation, choix.date, choix.grilles, choix.favoris};
  commande.chance = choix.chance;
  return Construit(commande);
}

bool TLoto::Brasse(games::Commande::Constructeur constructeur) {
  games::TBrasse& dialogue = *fenetres().brasse;
  // The dialog is set for the reduced shuffle or the full one before it is shown.
  dialogue.Init(constructeur == games::Commande::Constructeur::BrassageReduit);
  dialogue.ChoisitFormule(loto_.formule);
  dialogue.exec();
  const games::TBrasse::Choix choix = dialogue.Result();
  // A zero date ends the command here, with nothing built and true returned.
  if (choix.date == 0) return true;
  games::Commande commande{constructeur, choix.date};
  commande.chance = choix.chance;
  return Construit(commande);
}

bool TLoto::Brassage() {
  return Brasse(games::Commande::Constructeur::Brassage);
}

bool TLoto::BrassageReduit() {
  return Brasse(games::Commande::Constructeur::BrassageReduit);
}

void TLoto::VerifieGarantie() {
  Informe(this, QString::fromStdString(games::MessageGarantie(games::TrousJeu(loto_.Jeu, loto_.sel), loto_.sel.NbSel)));
}

bool TLoto::SFlash() {
  games::TFlash& dialogue = *fenetres().flash;
  // The dialog is told whether there is a selection to build from.
  dialogue.Init(loto_.sel.NbSel != 0);
  dialogue.ChoisitFormule(loto_.formule);
  dialogue.exec();
  const games::TFlash::Choix choix = dialogue.Result();
  if (choix.grilles == 0) return true;
  return Construit(
      {games::Commande::Constructeur::Flash, choix.date, choix.grilles, {}, choix.avecSelection, choix.chance});
}

void TLoto::GrGagnants() {
  games::TGagnants& fenetre = *fenetres().gagnants;
  // Qt::UniqueConnection keeps the shared window from gaining another connection at each call.
  connect(&fenetre, &games::TGagnants::historique, this, &TLoto::Historique, Qt::UniqueConnection);
  ui::Services::statut(QStringLiteral("Double cliquer sur le tirage sélectionné"));
  fenetre.InitTirages(loto_.tirages, loto_.formule);
  fenetre.exec();
  ui::Services::statut(QString());
  const int choix = fenetre.Result();
  // A negative result means no draw was picked.
  if (choix < 0) return;
  ui::Services::statut(QStringLiteral("Recherche des grilles gagnantes en cours"));
  // The chosen row indexes both loto_.tirages and loto_.rapports, which are read as parallel
  // arrays.
  const TTirage& tirage = loto_.tirages[static_cast<std::size_t>(choix)];
  fenetre.InitGagnants(games::Entete(tirage, loto_.formule, &loto_.rapports[static_cast<std::size_t>(choix)]),
                       games::Gagnants(loto_.Jeu, tirage, loto_.formule));
  ui::Services::statut(QString());
  fenetre.exec();
}

void TLoto::Historique() {
  const games::Historique h = games::SurHistorique(loto_.Jeu, loto_.tirages, loto_.formule, &loto_.rapports);
  // Under 5/49 the rows are combinations, whose "C" is said once.
  const QString note = loto_.regles().chanceMax > 0 ? QStringLiteral(" (C : le N° Chance)") : QString();
  QString texte = QStringLiteral("Le jeu sur les %1 tirages de l'historique%2 :")
                      .arg(QString::fromStdString(Milliers(h.tirages)))
                      .arg(note);
  const auto lignes = games::LignesHistorique(loto_.formule);
  for (std::size_t r = 0; r < lignes.size(); ++r)
    texte += QStringLiteral("\n%1 : %2 fois").arg(QString::fromUtf8(lignes[r])).arg(h.comptes[r]);
  // The money lines follow a blank line, and only for formulas with a prize table.
  if (loto_.regles().tableDesGains) {
    texte += QStringLiteral("\n");
    for (const std::string& l : games::LignesArgent(h)) texte += QStringLiteral("\n") + QString::fromStdString(l);
  }
  // The box is parented on the winners window, so it opens over it.
  ui::Services::messages().information(fenetres().gagnants, texte);
}

void TLoto::ImpJeux() {
  if (games::NombreGrilles(loto_.Jeu) == 0) {
    Informe(this, QStringLiteral("Le jeu est vide : il n'y a aucune grille à imprimer."));
    return;
  }
  // The print job starts only for a game that has grids, and TermineImpression ends it.
  const std::unique_ptr<ui::PrintJob> travail = ui::Services::imprimante().commence(QStringLiteral("Jeu"));
  games::ImpJeux(travail->canvas(), loto_.Jeu, loto_.formule);
  ui::TermineImpression(this, *travail);
}

}  // namespace ryx::app

#include "games/TGagnants.hpp"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "ui/BarreDOutils.hpp"
#include "ui/BarreNavigation.hpp"
#include "ui/Boutons.hpp"
#include "ui/ModeleLignes.hpp"

namespace ryx::games {

namespace {
// The window, and under 5/49 the winners' "Gain" column, which holds "2 000 000,00 €".
constexpr int kLargeur = 451, kHauteur = 268, kLargeurGain = 108;
}  // namespace

TGagnants::TGagnants(QWidget* parent) : QDialog(parent) {
  QFrame* haut = ui::FixeAvecBarreDOutils(this, QStringLiteral("Grilles gagnantes"), kLargeur, kHauteur);
  haut_ = haut;
  navigation_ = new ui::BarreNavigation(
      haut, 12, 24,
      {[this] { Va(1); }, [this] { Va(std::max(1, ligneCourante() - 1)); },
       [this] { Va(std::min(ligneCourante() + 1, std::max(1, Entrees()))); }, [this] { Va(std::max(1, Entrees())); }});
  boutonHistorique_ = ui::BoutonTexte(haut, QStringLiteral("Sur l'&historique"), 240, 4);
  boutonHistorique_->setFixedWidth(110);
  boutonHistorique_->setToolTip(QStringLiteral("Ce que le jeu aurait gagné sur chaque tirage de l'historique"));
  boutonFermer_ = ui::BoutonTexte(haut, QStringLiteral("&Fermer"), 366, 4);

  modele_ = new ui::ModeleLignes(
      9, [] { return static_cast<int>(kMaxTirages); },
      [this](int r, int c) {
        if (liste_ == Liste::Gagnants) return CelluleGagnants(entete_, lignes_, r, c);
        return tirages_ ? CelluleTirages(*tirages_, r, c, formule_) : std::string();
      },
      this);
  tableau_ = modele_->Vue(this, QRect(4, 37, 443, 205), 40);
  tableau_->setColumnWidth(1, 84);
  // Over the empty rows: a blank list would read as a search still going on.
  messageAucune_ = new QLabel(QStringLiteral("Aucune grille gagnante"), tableau_->viewport());
  messageAucune_->setGeometry(0, 10, 441, 40);
  messageAucune_->setAlignment(Qt::AlignCenter);
  QFont gras = messageAucune_->font();
  gras.setBold(true);
  messageAucune_->setFont(gras);
  messageAucune_->hide();
  bilan_ = new QLabel(this);
  bilan_->setGeometry(8, 246, kLargeur - 16, 18);

  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::reject);
  connect(boutonHistorique_, &QPushButton::clicked, this, &TGagnants::historique);
  connect(tableau_, &QTableView::doubleClicked, this, &TGagnants::Choisit);
  tableau_->installEventFilter(this);
}

TGagnants::~TGagnants() = default;

int TGagnants::Entrees() const {
  return liste_ == Liste::Gagnants ? static_cast<int>(lignes_.size()) : (tirages_ ? NombreTirages(*tirages_) : 0);
}

int TGagnants::ligneCourante() const {
  const QModelIndex i = tableau_->currentIndex();
  return i.isValid() ? i.row() + 1 : 1;
}

void TGagnants::Largeurs() {
  // The draws carry their prize tables: the winners list has a "Gain" column.
  const bool gains = ReglesDe(formule_).tableDesGains;
  const bool tirages = liste_ == Liste::Tirages;
  // 5/49: the winners list is wider by its "Gain" column.
  const int largeur = kLargeur + (gains && !tirages ? kLargeurGain : 0);
  setFixedSize(largeur, kHauteur);
  haut_->resize(largeur, haut_->height());
  tableau_->resize(largeur - 8, tableau_->height());
  messageAucune_->resize(largeur - 10, messageAucune_->height());
  bilan_->resize(largeur - 16, bilan_->height());
  if (gains && !tirages) tableau_->setColumnWidth(kColonnesGagnants, kLargeurGain - 4);
  tableau_->setColumnWidth(1, 84);
  // 5/49: the draws have no ninth column and end on "Chance"; the winners' "Rang" holds "3+6".
  tableau_->setColumnHidden(8, gains && tirages);
  tableau_->setColumnWidth(2, gains && !tirages ? 48 : 40);
  tableau_->setColumnWidth(7, gains && tirages ? 60 : 40);
}

void TGagnants::InitTirages(const Tirages& table, Formule f) {
  liste_ = Liste::Tirages;
  tirages_ = &table;
  formule_ = f;
  choix_ = -1;
  modele_->Tout(ColonnesTirages(Formule::Loto649));  // nine under both: 5/49 hides the last
  Largeurs();
  messageAucune_->hide();
  bilan_->clear();
  // The draw a player looks for is nearly always the latest one.
  Va(std::max(1, Entrees()));
}

void TGagnants::InitGagnants(const EnteteGagnants& entete, std::vector<LigneGagnante> lignes) {
  liste_ = Liste::Gagnants;
  entete_ = entete;
  lignes_ = std::move(lignes);
  formule_ = entete.formule;
  choix_ = -1;
  modele_->Tout(ColonnesGagnants(formule_));
  Largeurs();
  messageAucune_->setVisible(lignes_.empty());
  bilan_->setText(QString::fromStdString(BilanTirage(entete_, lignes_)));
  Va(1);
}

void TGagnants::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The row chosen before the showing is scrolled to now that the list has its size, and the
  // keyboard starts in the list, so that Enter chooses it.
  tableau_->scrollTo(tableau_->currentIndex());
  // Once the window is active: its activation gives the focus to its first control.
  QTimer::singleShot(0, tableau_, [this] { tableau_->setFocus(Qt::OtherFocusReason); });
}

void TGagnants::Va(int ligne) {
  modele_->Va(tableau_, ligne);
}

bool TGagnants::eventFilter(QObject* o, QEvent* e) {
  // From the keyboard, Enter on a row chooses it as a double click does.
  if (o == tableau_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      Choisit(tableau_->currentIndex());
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TGagnants::Choisit(const QModelIndex& i) {
  if (!i.isValid()) return;
  const int r = i.row() + 1;
  // A row below the last entry chooses nothing: the list stays open.
  if (r > Entrees()) return;
  choix_ = liste_ == Liste::Tirages ? r - 1 : -1;
  accept();
}

}  // namespace ryx::games

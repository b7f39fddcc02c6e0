#include "games/TGagnants.hpp"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "ui/BarreNavigation.hpp"
#include "ui/ModeleLignes.hpp"

namespace ryx::games {

TGagnants::TGagnants(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Grilles gagnantes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(451, 246);

  auto* haut = new QFrame(this);
  haut->setGeometry(0, 0, 451, 33);
  haut->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* navigation = new ui::BarreNavigation(
      haut, 12, 24,
      {[this] { Va(1); }, [this] { Va(std::max(1, ligneCourante() - 1)); },
       [this] { Va(std::min(ligneCourante() + 1, std::max(1, Entrees()))); }, [this] { Va(std::max(1, Entrees())); }});
  SpeedButton1 = navigation->premier();
  SpeedButton2 = navigation->precedent();
  SpeedButton3 = navigation->suivant();
  SpeedButton4 = navigation->dernier();
  Button2 = new QPushButton(QStringLiteral("Sur l'&historique"), haut);
  Button2->setGeometry(240, 4, 110, 25);
  Button2->setAutoDefault(false);
  Button2->setToolTip(QStringLiteral("Ce que le jeu aurait gagné sur chaque tirage de l'historique"));
  Button1 = new QPushButton(QStringLiteral("Fermer"), haut);
  Button1->setGeometry(366, 4, 75, 25);
  Button1->setAutoDefault(false);

  modele_ = new ui::ModeleLignes(
      9, [] { return static_cast<int>(kMaxTirages); },
      [this](int r, int c) {
        if (liste_ == Liste::Gagnants) return CelluleGagnants(entete_, lignes_, r, c);
        return tirages_ ? CelluleTirages(*tirages_, r, c) : std::string();
      },
      this);
  StringGrid1 = new QTableView(this);
  StringGrid1->setModel(modele_);
  StringGrid1->setGeometry(4, 37, 443, 205);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->horizontalHeader()->setDefaultSectionSize(40);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->setColumnWidth(1, 84);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button2, &QPushButton::clicked, this, &TGagnants::historique);
  connect(StringGrid1, &QTableView::doubleClicked, this, &TGagnants::StringGrid1DblClick);
}

TGagnants::~TGagnants() = default;

int TGagnants::Entrees() const {
  return liste_ == Liste::Gagnants ? static_cast<int>(lignes_.size()) : (tirages_ ? NombreTirages(*tirages_) : 0);
}

int TGagnants::ligneCourante() const {
  const QModelIndex i = StringGrid1->currentIndex();
  return i.isValid() ? i.row() + 1 : 1;
}

void TGagnants::InitTirages(const Tirages& table) {
  liste_ = Liste::Tirages;
  tirages_ = &table;
  choix_ = -1;
  modele_->Tout();
  StringGrid1->setColumnWidth(1, 84);
  Va(1);
}

void TGagnants::InitGagnants(const EnteteGagnants& entete, std::vector<LigneGagnante> lignes) {
  liste_ = Liste::Gagnants;
  entete_ = entete;
  lignes_ = std::move(lignes);
  choix_ = -1;
  modele_->Tout();
  Va(1);
}

void TGagnants::Va(int ligne) {
  StringGrid1->selectRow(ligne - 1);
  StringGrid1->setCurrentIndex(modele_->index(ligne - 1, 0));
}

void TGagnants::StringGrid1DblClick(const QModelIndex& i) {
  if (!i.isValid()) return;
  const int r = i.row() + 1;
  // A row below the last entry chooses nothing: the list stays open.
  if (r > Entrees()) return;
  choix_ = liste_ == Liste::Tirages ? r - 1 : -1;
  accept();
}

}  // namespace ryx::games

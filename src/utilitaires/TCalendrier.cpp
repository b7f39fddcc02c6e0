/*
 * A resizable month calendar: a teal band holding the month buttons and a title, above a 7×7 grid
 * whose first row holds the day names and whose other six rows receive the weeks from GrilleMois.
 * The chosen day jour_ is its only state. Buttons, clicks and keys change it, and Remplit redraws
 * the cells, the current cell and the title from it. Today is read from the time service.
 */
#include "utilitaires/TCalendrier.hpp"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ui/Fond.hpp"
#include "ui/Police.hpp"
#include "ui/Services.hpp"

namespace ryx::utilitaires {

namespace {
const QColor kSarcelle(0, 128, 128);
const QColor kCitron(0, 255, 0);

// All the buttons sit on the band at y=10 with one size; with autoDefault off, Enter does not
// press whichever one has focus.
QPushButton* Bouton(QWidget* parent, const QString& texte, int x) {
  auto* b = new QPushButton(texte, parent);
  b->setGeometry(x, 10, 89, 33);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TCalendrier::TCalendrier(QWidget* parent)
    : FenetreUtilitaire(parent, QStringLiteral("Calendrier"), ui::Image::Calendrier) {
  setFont(ui::Police(this, 17));
  resize(369, 241);
  setMinimumSize(250, 200);

  bande_ = new QFrame(this);
  bande_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bande_->setLineWidth(2);
  ui::Fond(bande_, kSarcelle);
  boutonMoisPrecedent_ = Bouton(bande_, QStringLiteral("Mois"), 16);
  boutonMoisPrecedent_->setIcon(ui::Icone(ui::Image::MoisPrecedent));
  boutonMoisPrecedent_->setToolTip(QStringLiteral("Mois précédent (Page préc.)"));
  boutonMoisSuivant_ = Bouton(bande_, QStringLiteral("Mois"), 126);
  boutonMoisSuivant_->setIcon(ui::Icone(ui::Image::MoisSuivant));
  boutonMoisSuivant_->setLayoutDirection(Qt::RightToLeft);  // the picture on the right of the caption
  boutonMoisSuivant_->setToolTip(QStringLiteral("Mois suivant (Page suiv.)"));
  boutonFermer_ = Bouton(bande_, QStringLiteral("Fermer"), 262);
  connect(boutonMoisPrecedent_, &QPushButton::clicked, this, &TCalendrier::MoisPrecedent);
  connect(boutonMoisSuivant_, &QPushButton::clicked, this, &TCalendrier::MoisSuivant);
  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::reject);

  titre_ = new QLabel(bande_);
  titre_->setFont(ui::Police(this, 23, true, QStringLiteral("Arial")));
  titre_->setAlignment(Qt::AlignCenter);
  ui::Fond(titre_, kSarcelle, Qt::red);
  // Autofill is turned off after the colours are set, so the label paints no background of its own
  // and the band beneath shows through.
  titre_->setAutoFillBackground(false);

  // Row 0 holds the day names and rows 1 to 6 hold the weeks, so a month spread over six weeks
  // still fits.
  grilleJours_ = new QTableWidget(7, 7, this);
  grilleJours_->horizontalHeader()->hide();
  grilleJours_->verticalHeader()->hide();
  // Stretched sections with the scroll bars off make the 49 cells share the whole grid at any
  // window size.
  grilleJours_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grilleJours_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grilleJours_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grilleJours_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grilleJours_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grilleJours_->setSelectionMode(QAbstractItemView::SingleSelection);
  grilleJours_->setTabKeyNavigation(false);
  grilleJours_->setFrameStyle(QFrame::NoFrame);
  ui::Fond(grilleJours_->viewport(), kCitron, Qt::black);
  ui::Fond(grilleJours_, kCitron, Qt::black);
  QPalette p = grilleJours_->palette();
  p.setColor(QPalette::Highlight, QColor(0, 0, 128));
  p.setColor(QPalette::HighlightedText, Qt::white);
  grilleJours_->setPalette(p);
  for (int l = 0; l < 7; ++l)
    for (int c = 0; c < 7; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      // Only row 0 gets text here; the day rows stay empty until Remplit fills them.
      if (l == 0) item->setText(QString::fromUtf8(kJoursCourts[static_cast<std::size_t>(c)]));
      grilleJours_->setItem(l, c, item);
    }
  connect(grilleJours_, &QTableWidget::cellClicked, this, &TCalendrier::CelluleCliquee);
  // Filtering these four widgets lets Page Up, Page Down and Escape work whichever one has focus.
  for (QWidget* w : {static_cast<QWidget*>(grilleJours_), static_cast<QWidget*>(boutonMoisPrecedent_),
                     static_cast<QWidget*>(boutonMoisSuivant_), static_cast<QWidget*>(boutonFermer_)})
    w->installEventFilter(this);
  setTabOrder(grilleJours_, boutonMoisPrecedent_);
  setTabOrder(boutonMoisPrecedent_, boutonMoisSuivant_);
  setTabOrder(boutonMoisSuivant_, boutonFermer_);

  const QDate aujourdhui = ui::Services::temps().maintenant().date();
  jour_ = {aujourdhui.year(), aujourdhui.month(), aujourdhui.day()};
  Remplit();
}

void TCalendrier::resizeEvent(QResizeEvent* e) {
  FenetreUtilitaire::resizeEvent(e);
  bande_->setGeometry(0, 0, width(), 96);
  titre_->setGeometry(0, 55, width(), 33);
  // At the initial 369×241 size, the grid starts at x=-3 and is 372 wide, and it is 143 high below
  // the 96-pixel band and a 2-pixel gap.
  grilleJours_->setGeometry(-3, 98, width() + 3, height() - 98);
}

void TCalendrier::Activee() {
  // Only the title is refreshed here; the grid keeps what Remplit last drew.
  titre_->setText(QString::fromStdString(TitreMois(jour_)));
  grilleJours_->setFocus();
}

void TCalendrier::Choisit(const Jour& j) {
  jour_ = j;
  Remplit();
}

void TCalendrier::MoisPrecedent() {
  Choisit(DecaleMois(jour_, -1));
}

void TCalendrier::MoisSuivant() {
  Choisit(DecaleMois(jour_, 1));
}

void TCalendrier::Remplit() {
  const Semaines s = GrilleMois(jour_.annee, jour_.mois);
  const QDate aujourdhui = ui::Services::temps().maintenant().date();
  // Today is marked in its own month only: bold and red, apart from the day chosen.
  const int jourDuMois = aujourdhui.year() == jour_.annee && aujourdhui.month() == jour_.mois ? aujourdhui.day() : 0;
  for (int l = 0; l < 6; ++l)
    for (int c = 0; c < 7; ++c) {
      // s holds six weeks of seven days; a zero is a cell outside the month, shown empty.
      const int jour = s[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)];
      QTableWidgetItem* item = grilleJours_->item(l + 1, c);
      item->setText(jour ? QString::number(jour) : QString());
      // Empty cells stay enabled but cannot be selected, so a click cannot highlight them.
      item->setFlags(jour ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
      const bool marque = jour != 0 && jour == jourDuMois;
      // Each font is rebuilt from the grid's font, so a day that was bold in the previous month
      // loses its bold.
      QFont f = grilleJours_->font();
      f.setBold(marque);
      item->setFont(f);
      item->setForeground(marque ? QBrush(Qt::red) : QBrush());
      item->setToolTip(marque ? QStringLiteral("Aujourd'hui") : QString());
      if (jour == jour_.jour) grilleJours_->setCurrentCell(l + 1, c);
    }
  titre_->setText(QString::fromStdString(TitreMois(jour_)));
}

void TCalendrier::CelluleCliquee(int ligne, int colonne) {
  // Row 0 holds the day names and is ignored; an empty cell's text gives 0 through toInt.
  const int jour = ligne > 0 ? grilleJours_->item(ligne, colonne)->text().toInt() : 0;
  if (jour > 0) {
    jour_.jour = jour;
    titre_->setText(QString::fromStdString(TitreMois(jour_)));
  }
  Remplit();  // a click on a day name or an empty cell keeps the day chosen
}

bool TCalendrier::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return FenetreUtilitaire::eventFilter(o, e);
  const int touche = static_cast<QKeyEvent*>(e)->key();
  // pas is the move in days: one cell sideways, or one row of 7 days up or down.
  int pas = 0;
  switch (touche) {
    case Qt::Key_PageUp:
      MoisPrecedent();
      return true;
    case Qt::Key_PageDown:
      MoisSuivant();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_Left:
      pas = -1;
      break;
    case Qt::Key_Right:
      pas = 1;
      break;
    case Qt::Key_Up:
      pas = -7;
      break;
    case Qt::Key_Down:
      pas = 7;
      break;
    default:
      return FenetreUtilitaire::eventFilter(o, e);
  }
  // Page Up, Page Down and Escape act from any filtered widget, but the arrows act only on the
  // grid and keep their usual meaning on the buttons.
  if (o != grilleJours_) return FenetreUtilitaire::eventFilter(o, e);
  // The arrows move within the month shown.
  const int jour = jour_.jour + pas;
  // A move that would leave the month is ignored but still consumed: Up from the 3rd gives -4,
  // which is out of range, so the 3rd stays chosen.
  if (jour >= 1 && jour <= JoursDuMois(jour_.annee, jour_.mois)) Choisit({jour_.annee, jour_.mois, jour});
  return true;
}

QString TCalendrier::titre() const {
  return titre_->text();
}

QStringList TCalendrier::textes() const {
  QStringList t;
  for (int l = 0; l < 7; ++l) {
    QStringList ligne;
    // Empty cells give empty strings, so every row still joins seven fields.
    for (int c = 0; c < 7; ++c) ligne << grilleJours_->item(l, c)->text();
    t << ligne.join(QLatin1Char(' '));
  }
  return t;
}

int TCalendrier::jourSurligne() const {
  const QList<QTableWidgetItem*> choisis = grilleJours_->selectedItems();
  // No selection, or more than one selected item, gives 0; a selected day name also gives 0
  // through toInt.
  return choisis.size() == 1 ? choisis[0]->text().toInt() : 0;
}

}  // namespace ryx::utilitaires

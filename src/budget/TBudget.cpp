/*
 * Shows and edits the budget journal one month at a time: a fixed-size dialog with a month banner,
 * a grid over the Journal's month lines, fields for typing a line, month buttons and totals.
 * ModeleBudget reads the Journal by reference, so every change to the journal is followed by
 * Rafraichit to redraw the grid. The month is read from its file when the window is shown or
 * activated and written back when it is hidden or deactivated, except while one of its own message
 * boxes holds the focus. Entries, corrections and deletions go through the Journal, which may
 * refuse them; after an accepted change the totals are redrawn and the file saved when a folder is
 * set.
 */
#include "budget/TBudget.hpp"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "core/Argent.hpp"
#include "core/app/Loto.hpp"
#include "core/budget/Imprimer.hpp"
#include "ui/BarreDOutils.hpp"
#include "ui/Boutons.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/Images.hpp"
#include "ui/Services.hpp"

namespace ryx::budget {

/// The grid over the displayed month. Amounts are shown against the right edge of their column
/// (their padding is measured in the window's font, the grid's is bold).
class ModeleBudget : public QAbstractTableModel {
 public:
  // The journal is held by reference and must outlive the model; the dialog passes the journal it
  // holds itself.
  ModeleBudget(const Journal& j, QObject* parent) : QAbstractTableModel(parent), j_(j) {}
  // Always kLignesMois rows, whether or not they hold entries; a valid parent has no children, as
  // the table is flat.
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kLignesMois; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kColonnes; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    const std::string& cellule = j_.lignesMois[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
    if (role == Qt::DisplayRole) {
      // Columns 2 and 3 hold amounts: their stored padding is dropped through SansEspaces and the
      // right alignment below does the justifying.
      const std::string_view texte = i.column() >= 2 ? SansEspaces(cellule) : std::string_view(cellule);
      return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    }
    if (role == Qt::TextAlignmentRole)
      return int(Qt::AlignVCenter | (i.column() >= 2 ? Qt::AlignRight : Qt::AlignLeft));
    return {};
  }
  // A full reset rather than a changed range, since lines may move, be deleted or come from a
  // newly read month.
  void Rafraichit() {
    beginResetModel();
    endResetModel();
  }

 private:
  const Journal& j_;
};

namespace {

constexpr int kHauteurLigne = 22;

QLineEdit* Champ(QWidget* parent, int x, int y, int largeur) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(x, y, largeur, 28);
  return e;
}

QString Utf8(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

TBudget::TBudget(Journal& journal, QWidget* parent) : QDialog(parent), journal_(journal) {
  QFrame* bande = ui::FixeAvecBarreDOutils(this, QStringLiteral("Gestion du budget"), 654, 382);
  QFont f = font();
  f.setPixelSize(14);
  setFont(f);

  bandeau_ = new QLabel(bande);
  bandeau_->setGeometry(0, 0, 654, 33);
  bandeau_->setAlignment(Qt::AlignCenter);
  QFont gras = f;
  gras.setBold(true);
  bandeau_->setFont(gras);
  QStyle* style = QApplication::style();
  boutonMoisPrecedent_ =
      ui::BoutonOutil(bande, 28, style->standardIcon(QStyle::SP_MediaSeekBackward), "Mois précédent");
  boutonMoisSuivant_ = ui::BoutonOutil(bande, 60, style->standardIcon(QStyle::SP_MediaSeekForward), "Mois suivant");
  boutonSupprimer_ =
      ui::BoutonOutil(bande, 124, style->standardIcon(QStyle::SP_DialogDiscardButton), "Supprimer écriture");
  // The tool buttons never take the focus, so a click leaves it in the field being typed.
  for (QToolButton* b : {boutonMoisPrecedent_, boutonMoisSuivant_, boutonSupprimer_}) b->setFocusPolicy(Qt::NoFocus);
  boutonImprimer_ = ui::BoutonTexte(bande, QStringLiteral("Imprimer"), 434, 2, 89, 28);
  boutonImprimer_->setIcon(ui::Icone(ui::Image::ImprimerJeu));
  boutonImprimer_->setToolTip(QStringLiteral("Imprimer le journal"));
  boutonFermer_ = ui::BoutonTexte(bande, QStringLiteral("Fermer"), 528, 2, 89, 28);

  auto* titres = new QStandardItemModel(0, kColonnes, this);
  titres->setHorizontalHeaderLabels({"Date", "Description", "Dépenses", "Recettes"});
  entetes_ = new QHeaderView(Qt::Horizontal, this);
  entetes_->setModel(titres);
  entetes_->setGeometry(6, 36, 569, 25);
  entetes_->setSectionResizeMode(QHeaderView::Fixed);
  entetes_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const int sections[] = {90, 272, 103, 80};
  for (int i = 0; i < kColonnes; ++i) entetes_->resizeSection(i, sections[i]);
  entetes_->setFocusPolicy(Qt::NoFocus);

  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Aujourdhui;
  champDate_ = new ui::ChampDate(this, options);
  champDate_->setGeometry(6, 64, 91, 28);
  champDate_->setAccessibleName(QStringLiteral("Date"));
  champDescription_ = Champ(this, 102, 64, 267);
  // The description cannot exceed the journal's cell length kLongueurCellule.
  champDescription_->setMaxLength(static_cast<int>(kLongueurCellule));
  champDescription_->setAccessibleName(QStringLiteral("Description"));
  champDepense_ = Champ(this, 372, 64, 100);
  champDepense_->setAccessibleName(QStringLiteral("Dépenses"));
  champRecette_ = Champ(this, 474, 64, 100);
  champRecette_->setAccessibleName(QStringLiteral("Recettes"));
  for (QLineEdit* e : {champDepense_, champRecette_}) e->setMaxLength(40);

  modele_ = new ModeleBudget(journal_, this);
  tableau_ = new QTableView(this);
  tableau_->setModel(modele_);
  tableau_->setGeometry(6, 96, 590, 241);
  tableau_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableau_->setSelectionMode(QAbstractItemView::SingleSelection);
  tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableau_->horizontalHeader()->hide();
  tableau_->verticalHeader()->hide();
  tableau_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tableau_->verticalHeader()->setDefaultSectionSize(kHauteurLigne);
  tableau_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  const int largeurs[] = {94, 266, 100, 100};
  for (int i = 0; i < kColonnes; ++i) tableau_->setColumnWidth(i, largeurs[i]);
  tableau_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tableau_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Bold, and small enough that a date fits its 94 pixels.
  QFont grasGrille = gras;
  grasGrille.setPixelSize(12);
  tableau_->setFont(grasGrille);
  tableau_->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
  tableau_->setTabKeyNavigation(false);

  const char* const mois[] = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jun", "Jul", "Aoû", "Sep", "Oct", "Nov", "Déc"};
  for (int m = 0; m < 12; ++m) {
    auto* b = ui::BoutonTexte(this, QString::fromUtf8(mois[m]), 608, 40 + m * 25, 36, 24);
    b->setFocusPolicy(Qt::NoFocus);
    // Buttons count months from 0, ChoisitMois from 1: "Jan" is m = 0 and calls ChoisitMois(1).
    connect(b, &QPushButton::clicked, this, [this, m] { ChangeMois([this, m] { journal_.ChoisitMois(m + 1); }); });
    boutonsMois_[static_cast<std::size_t>(m)] = b;
  }

  auto* totaux = new QLabel(QStringLiteral("Totaux"), this);
  totaux->setGeometry(304, 346, 64, 24);
  totalDepenses_ = Champ(this, 372, 344, 100);
  totalRecettes_ = Champ(this, 474, 344, 100);
  for (QLineEdit* e : {totalDepenses_, totalRecettes_}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  totalDepenses_->setAccessibleName(QStringLiteral("Total des dépenses"));
  totalRecettes_->setAccessibleName(QStringLiteral("Total des recettes"));

  setTabOrder(champDate_, champDescription_);
  setTabOrder(champDescription_, champDepense_);
  setTabOrder(champDepense_, champRecette_);
  setTabOrder(champRecette_, boutonFermer_);
  // The filter routes PageUp, PageDown, Enter and Tab on these widgets through eventFilter.
  for (QWidget* w :
       {static_cast<QWidget*>(champDate_), static_cast<QWidget*>(champDescription_),
        static_cast<QWidget*>(champDepense_), static_cast<QWidget*>(champRecette_), static_cast<QWidget*>(tableau_)})
    w->installEventFilter(this);

  connect(boutonMoisPrecedent_, &QToolButton::clicked, this,
          [this] { ChangeMois([this] { journal_.MoisPrecedent(); }); });
  connect(boutonMoisSuivant_, &QToolButton::clicked, this, [this] { ChangeMois([this] { journal_.MoisSuivant(); }); });
  connect(boutonSupprimer_, &QToolButton::clicked, this, &TBudget::Supprimer);
  connect(boutonFermer_, &QPushButton::clicked, this, &QDialog::accept);
  connect(boutonImprimer_, &QPushButton::clicked, this, &TBudget::Imprimer);
  connect(tableau_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { CorrigeLigne(i.row()); });

  // The journal starts on the current month; nothing is read before the window is shown.
  const QDate aujourdhui = ui::Services::temps().maintenant().date();
  journal_.Annee = aujourdhui.year();
  journal_.Mois = aujourdhui.month();
  journal_.Edition = false;
  journal_.CompteLignes();
}

// Pixel width of a text in the dialog's 14-pixel font; Rset and Journal::Entre pad amounts with
// it.
int TBudget::Mesure(std::string_view texte) const {
  return fontMetrics().horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

QString TBudget::Rset(const std::string& texte, int largeur) const {
  // budget::Rset pads the text until it reaches `largeur` pixels as measured by Mesure,
  // right-justifying it.
  return Utf8(budget::Rset(texte, largeur, [this](std::string_view s) { return Mesure(s); }));
}

void TBudget::LitMois() {
  journal_.LitMois();
  Affiche();
  const std::string erreur = journal_.Total().erreur;
  if (!erreur.empty()) {
    // A cell of the file that is no number is named once the month is up; the totals leave it out.
    QTimer::singleShot(0, this, [this, m = Utf8(erreur)] { ui::Services::messages().information(this, m); });
  }
  champDate_->setFocus();
  // Raz runs last, so any half-typed line is lost each time the month is read again.
  Raz();
}

void TBudget::EcritMois() {
  journal_.EcritMois();
}

void TBudget::Affiche() {
  bandeau_->setText(Utf8(journal_.nomMois) + QLatin1Char(' ') + QString::number(journal_.Annee));
  modele_->Rafraichit();
  Total();
}

void TBudget::Total() {
  const Totaux t = journal_.Total();
  totalDepenses_->setText(Rset(TexteCentimes(t.depenses), kLargeurMontant));
  totalRecettes_->setText(Rset(TexteCentimes(t.recettes), kLargeurMontant));
}

void TBudget::Raz() {
  champDate_->Vide();
  champDescription_->clear();
  champDepense_->clear();
  champRecette_->clear();
}

// True when the journal rejects changes, after the reason has been shown; callers then return
// without touching anything.
bool TBudget::Refuse() {
  const std::string refus = journal_.RefusModification();
  if (refus.empty()) return false;
  ui::Services::messages().information(this, Utf8(refus));
  return true;
}

bool TBudget::Enregistre() {
  // With no folder set nothing is written, and that counts as success.
  if (dossier_.empty()) return true;
  const Sauvegarde s = journal_.Sauve(dossier_, kFichierBudget);
  if (s.ok()) return true;
  // Only the first message of the failed save is shown; the journal in memory keeps the change.
  ui::Services::messages().information(this, Utf8(MessagesSauvegarde({s}).front()));
  return false;
}

void TBudget::Entrer() {
  // Both amounts empty: nothing is entered and the focus goes to the expense.
  if (champDepense_->text().isEmpty() && champRecette_->text().isEmpty()) {
    champDepense_->setFocus();
    return;
  }
  // An invalid date or a refusal stops here with the fields kept, so the user can correct them.
  if (!champDate_->Valide() || Refuse()) return;
  const Journal::Saisie s{champDate_->texte().toStdString(), champDescription_->text().toStdString(),
                          champDepense_->text().toStdString(), champRecette_->text().toStdString()};
  // Mesure is passed so the journal pads amounts in this window's font.
  const Journal::Entree r = journal_.Entre(s, [this](std::string_view t) { return Mesure(t); });
  if (r.etat == Journal::Entree::Etat::Refusee) {
    ui::Services::messages().information(this, Utf8(r.message));
    return;
  }
  Raz();
  modele_->Rafraichit();
  champDate_->setFocus();
  Total();
  // An amount rounded, a line gone to its own month: the player is told.
  if (!r.message.empty()) ui::Services::messages().information(this, Utf8(r.message));
  // A failed save has already shown its message; the entered line stays on screen either way.
  Enregistre();
}

void TBudget::CorrigeLigne(int ligne) {
  if (Refuse()) return;
  // The line's four cells go back into the fields, to be changed and entered again through Entrer.
  const Ligne l = journal_.Corrige(ligne);
  champDate_->setTexte(Utf8(l[0]));
  champDescription_->setText(Utf8(l[1]));
  champDepense_->setText(Utf8(l[2]));
  champRecette_->setText(Utf8(l[3]));
  champDate_->setFocus();
}

void TBudget::Supprimer() {
  const QModelIndex i = tableau_->currentIndex();
  if (!i.isValid() || Refuse()) return;
  journal_.Supprime(i.row());
  modele_->Rafraichit();
  // The cursor stays on the same row number, which now holds the next line.
  tableau_->setCurrentIndex(modele_->index(i.row(), 0));
  Total();
  Enregistre();
}

void TBudget::ChangeMois(const std::function<void()>& change) {
  // `change` only moves the journal to another month; Affiche then redraws the banner, grid and
  // totals.
  change();
  Affiche();
  champDate_->setFocus();
  Raz();
}

void TBudget::Imprimer() {
  // The month is read first when it has not been read yet (for example, before the window was ever
  // shown).
  if (!journal_.lu) journal_.LitMois();
  const std::string refus = Imprimable(journal_);
  if (!refus.empty()) {
    ui::Services::messages().information(this, Utf8(refus));
    return;
  }
  auto job = ui::Services::imprimante().commence(
      QStringLiteral("Journal de %1 %2").arg(Utf8(journal_.nomMois)).arg(journal_.Annee));
  budget::Imprimer(job->canvas(), journal_);
  ui::TermineImpression(this, *job);
}

void TBudget::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  // On activation the month is read again, unless showEvent has just read it or one of this
  // window's own message boxes is closing.
  if (isActiveWindow()) {
    // Shown just now, the month was read already; back from a message of its own, the fields stay.
    if (messagePropre_ || luALAffichage_) {
      messagePropre_ = luALAffichage_ = false;
      return;
    }
    LitMois();
    return;
  }
  // A message box of this window takes the focus for a moment: the typed fields stay.
  for (const QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
    if (w->parentWidget() == this) {
      messagePropre_ = true;
      return;
    }
  EcritMois();
}

void TBudget::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Read on showing too, where no window manager makes the window active.
  LitMois();
  // Set so that the activation following the showing does not read again and clear the fields.
  luALAffichage_ = true;
}

void TBudget::hideEvent(QHideEvent* e) {
  EcritMois();
  // Both flags are reset so the next showing starts without leftover state.
  messagePropre_ = luALAffichage_ = false;
  QDialog::hideEvent(e);
}

bool TBudget::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  switch (k->key()) {
    case Qt::Key_PageUp:
      ChangeMois([this] { journal_.MoisPrecedent(); });
      return true;
    case Qt::Key_PageDown:
      ChangeMois([this] { journal_.MoisSuivant(); });
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (o == champDepense_ || o == champRecette_) {
        Entrer();
        return true;
      }
      // In the date and description fields Enter is consumed; in the grid it goes on to the view.
      return o != tableau_;  // Enter never closes the window
    case Qt::Key_Tab:
      // Leaving the receipt goes back to the expense when one is typed.
      if (o == champRecette_ && !champDepense_->text().isEmpty() && k->modifiers() == Qt::NoModifier) {
        // Only a plain Tab is redirected; Shift+Tab still moves back as usual.
        champDepense_->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ryx::budget

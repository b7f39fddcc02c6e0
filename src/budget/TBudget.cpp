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

#include "core/budget/Imprimer.hpp"
#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/Pictures.hpp"
#include "ui/Services.hpp"

namespace ryx::budget {

/// The grid over the displayed month. Amounts are shown against the right edge of their column
/// (their padding is measured in the window's font, the grid's is bold).
class ModeleBudget : public QAbstractTableModel {
 public:
  ModeleBudget(const Journal& j, QObject* parent) : QAbstractTableModel(parent), j_(j) {}
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kLignesMois; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kColonnes; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    const std::string& cellule = j_.grille[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
    if (role == Qt::DisplayRole) {
      const std::string_view texte = i.column() >= 2 ? SansEspaces(cellule) : std::string_view(cellule);
      return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    }
    if (role == Qt::TextAlignmentRole)
      return int(Qt::AlignVCenter | (i.column() >= 2 ? Qt::AlignRight : Qt::AlignLeft));
    return {};
  }
  void Rafraichit() {
    beginResetModel();
    endResetModel();
  }

 private:
  const Journal& j_;
};

namespace {

constexpr int kHauteurLigne = 22;

QToolButton* BoutonPlat(QWidget* parent, int x, const QIcon& icone, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setAutoRaise(true);
  b->setIcon(icone);
  b->setGeometry(x, 4, 25, 25);
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const QRect& place) {
  auto* b = new QPushButton(texte, parent);
  b->setGeometry(place);
  b->setAutoDefault(false);
  return b;
}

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
  setWindowTitle(QStringLiteral("Gestion du budget"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(654, 382);
  QFont f = font();
  f.setPixelSize(14);
  setFont(f);

  auto* bande = new QFrame(this);
  bande->setGeometry(0, 0, 654, 33);
  bande->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1 = new QLabel(bande);
  Panel1->setGeometry(0, 0, 654, 33);
  Panel1->setAlignment(Qt::AlignCenter);
  QFont gras = f;
  gras.setBold(true);
  Panel1->setFont(gras);
  QStyle* style = QApplication::style();
  SpeedButton1 = BoutonPlat(bande, 28, style->standardIcon(QStyle::SP_MediaSeekBackward), "Mois précédent");
  SpeedButton2 = BoutonPlat(bande, 60, style->standardIcon(QStyle::SP_MediaSeekForward), "Mois suivant");
  SpeedButton3 = BoutonPlat(bande, 124, style->standardIcon(QStyle::SP_DialogDiscardButton), "Supprimer écriture");
  BoutonImprimer = Bouton(bande, QStringLiteral("Imprimer"), QRect(434, 2, 89, 28));
  BoutonImprimer->setIcon(ui::Icone(ui::Image::ImprimerJeu));
  BoutonImprimer->setToolTip(QStringLiteral("Imprimer le journal"));
  Button1 = Bouton(bande, QStringLiteral("Fermer"), QRect(528, 2, 89, 28));

  auto* titres = new QStandardItemModel(0, kColonnes, this);
  titres->setHorizontalHeaderLabels({"Date", "Description", "Dépenses", "Recettes"});
  HeaderControl1 = new QHeaderView(Qt::Horizontal, this);
  HeaderControl1->setModel(titres);
  HeaderControl1->setGeometry(6, 36, 569, 25);
  HeaderControl1->setSectionResizeMode(QHeaderView::Fixed);
  HeaderControl1->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const int sections[] = {90, 272, 103, 80};
  for (int i = 0; i < kColonnes; ++i) HeaderControl1->resizeSection(i, sections[i]);
  HeaderControl1->setFocusPolicy(Qt::NoFocus);

  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Aujourdhui;
  MaskEdit1 = new ui::ChampDate(this, options);
  MaskEdit1->setGeometry(6, 64, 91, 28);
  MaskEdit1->setAccessibleName(QStringLiteral("Date"));
  Edit1 = Champ(this, 102, 64, 267);
  Edit1->setMaxLength(static_cast<int>(kLongueurCellule));
  Edit1->setAccessibleName(QStringLiteral("Description"));
  Edit2 = Champ(this, 372, 64, 100);
  Edit2->setAccessibleName(QStringLiteral("Dépenses"));
  Edit3 = Champ(this, 474, 64, 100);
  Edit3->setAccessibleName(QStringLiteral("Recettes"));
  for (QLineEdit* e : {Edit2, Edit3}) e->setMaxLength(40);

  modele_ = new ModeleBudget(journal_, this);
  StringGrid1 = new QTableView(this);
  StringGrid1->setModel(modele_);
  StringGrid1->setGeometry(6, 96, 590, 241);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid1->verticalHeader()->setDefaultSectionSize(kHauteurLigne);
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  const int largeurs[] = {94, 266, 100, 100};
  for (int i = 0; i < kColonnes; ++i) StringGrid1->setColumnWidth(i, largeurs[i]);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Bold, and small enough that a date fits its 94 pixels.
  QFont grasGrille = gras;
  grasGrille.setPixelSize(12);
  StringGrid1->setFont(grasGrille);
  StringGrid1->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
  StringGrid1->setTabKeyNavigation(false);

  const char* const mois[] = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jun", "Jul", "Aoû", "Sep", "Oct", "Nov", "Déc"};
  for (int m = 0; m < 12; ++m) {
    auto* b = Bouton(this, QString::fromUtf8(mois[m]), QRect(608, 40 + m * 25, 36, 24));
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, m] { ChangeMois([this, m] { journal_.ChoisitMois(m + 1); }); });
    boutonsMois[static_cast<std::size_t>(m)] = b;
  }

  auto* totaux = new QLabel(QStringLiteral("Totaux"), this);
  totaux->setGeometry(304, 346, 64, 24);
  Edit4 = Champ(this, 372, 344, 100);
  Edit5 = Champ(this, 474, 344, 100);
  for (QLineEdit* e : {Edit4, Edit5}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  Edit4->setAccessibleName(QStringLiteral("Total des dépenses"));
  Edit5->setAccessibleName(QStringLiteral("Total des recettes"));

  setTabOrder(MaskEdit1, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, Button1);
  for (QWidget* w : {static_cast<QWidget*>(MaskEdit1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                     static_cast<QWidget*>(Edit3), static_cast<QWidget*>(StringGrid1)})
    w->installEventFilter(this);

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { ChangeMois([this] { journal_.MoisPrecedent(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { ChangeMois([this] { journal_.MoisSuivant(); }); });
  connect(SpeedButton3, &QToolButton::clicked, this, &TBudget::Supprimer);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BoutonImprimer, &QPushButton::clicked, this, &TBudget::Imprimer);
  connect(StringGrid1, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { StringGrid1DblClick(i.row()); });

  // The journal starts on the current month; nothing is read before the window is shown.
  const QDate aujourdhui = ui::Services::horloge().maintenant().date();
  journal_.Annee = aujourdhui.year();
  journal_.Mois = aujourdhui.month();
  journal_.Edition = false;
  journal_.CompteLignes();
}

int TBudget::Mesure(std::string_view texte) const {
  return fontMetrics().horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

QString TBudget::Rset(const std::string& texte, int largeur) const {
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
  MaskEdit1->setFocus();
  Raz();
}

void TBudget::EcritMois() {
  journal_.EcritMois();
}

void TBudget::Affiche() {
  Panel1->setText(Utf8(journal_.nomMois) + QLatin1Char(' ') + QString::number(journal_.Annee));
  modele_->Rafraichit();
  Total();
}

void TBudget::Total() {
  const Totaux t = journal_.Total();
  Edit4->setText(Rset(FormatMontant(t.depenses), kLargeurMontant));
  Edit5->setText(Rset(FormatMontant(t.recettes), kLargeurMontant));
}

void TBudget::Raz() {
  MaskEdit1->Vide();
  Edit1->clear();
  Edit2->clear();
  Edit3->clear();
}

void TBudget::Entrer() {
  if (Edit2->text().isEmpty() && Edit3->text().isEmpty()) {
    Edit2->setFocus();
    return;
  }
  if (!MaskEdit1->Valide()) return;
  std::string message;
  const Journal::Saisie s{MaskEdit1->texte().toStdString(), Edit1->text().toStdString(), Edit2->text().toStdString(),
                          Edit3->text().toStdString()};
  const auto r = journal_.Entre(
      s, [this](std::string_view t) { return Mesure(t); }, &message);
  if (r == Journal::Resultat::Refusee) {
    ui::Services::messages().information(this, Utf8(message));
    return;
  }
  Raz();
  modele_->Rafraichit();
  MaskEdit1->setFocus();
  Total();
}

void TBudget::StringGrid1DblClick(int ligne) {
  const Ligne l = journal_.Corrige(ligne);
  MaskEdit1->setTexte(Utf8(l[0]));
  Edit1->setText(Utf8(l[1]));
  Edit2->setText(Utf8(l[2]));
  Edit3->setText(Utf8(l[3]));
  MaskEdit1->setFocus();
}

void TBudget::Supprimer() {
  const QModelIndex i = StringGrid1->currentIndex();
  if (!i.isValid()) return;
  journal_.Supprime(i.row());
  modele_->Rafraichit();
  StringGrid1->setCurrentIndex(modele_->index(i.row(), 0));
  Total();
}

void TBudget::ChangeMois(const std::function<void()>& change) {
  change();
  Affiche();
  MaskEdit1->setFocus();
  Raz();
}

void TBudget::Imprimer() {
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
  luALAffichage_ = true;
}

void TBudget::hideEvent(QHideEvent* e) {
  EcritMois();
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
      if (o == Edit2 || o == Edit3) {
        Entrer();
        return true;
      }
      return o != StringGrid1;  // Enter never closes the window
    case Qt::Key_Tab:
      // Leaving the receipt goes back to the expense when one is typed.
      if (o == Edit3 && !Edit2->text().isEmpty() && k->modifiers() == Qt::NoModifier) {
        Edit2->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ryx::budget

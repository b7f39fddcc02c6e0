/*
 * A grid window listing each group's presence, absence and current gap, whose height follows the
 * number of groups and which may carry a wrapped note under the grid. The constructor sizes the
 * grid for the default group count. Init(p) refits the grid, then fills the headers and the rows.
 * Init(p, r) does the same, then works out the range of a short last group and refits with the
 * note. Ajuste is the one place that sets the grid height, the note's geometry and the window's
 * fixed size.
 */
#include "stats/TPresences.hpp"

#include <QLabel>
#include <QTableView>

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

namespace {
// kHauteurLigne is the row height given to the grid and used to grow or shrink it per group;
// kMargeNote is the gap above and below the note.
constexpr int kHauteurLigne = 25, kMargeNote = 4;
}  // namespace

TPresences::TPresences(QWidget* parent, const QString& caption, int largeur, int hauteur, int groupes,
                       int premiereColonne, Groupe groupe)
    : TFenetreGrille(parent, caption, largeur, hauteur, 255, {groupes + 1, 4, 1, 1, kColonne, kHauteurLigne}),
      hauteur_(hauteur),
      groupes_(groupes),
      groupe_(std::move(groupe)) {
  grille()->setColumnWidth(0, premiereColonne);
  note_ = new QLabel(this);
  note_->setWordWrap(true);  // on two lines in the narrower windows
  Ajuste(groupes, QString());
}

void TPresences::Ajuste(int groupes, const QString& note) {
  Lignes(groupes + 1);
  // hauteur_ is the grid's bottom for groupes_ rows, so each extra group adds one row height:
  // built for 7 groups and fitted to 8, the grid is 25 pixels taller.
  const int hauteurGrille = hauteur_ - grille()->y() + (groupes - groupes_) * kHauteurLigne;
  grille()->resize(grille()->width(), hauteurGrille);
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
  // With word wrap on, the note's height depends on its width, 8 pixels in from each side.
  const int hauteurNote = note_->heightForWidth(width() - 16);
  note_->setGeometry(8, grille()->y() + hauteurGrille + kMargeNote, width() - 16, hauteurNote);
  // The note and its two margins count only when there is a note; otherwise the window ends at the
  // grid's bottom.
  setFixedSize(width(), grille()->y() + hauteurGrille + (note.isEmpty() ? 0 : hauteurNote + 2 * kMargeNote));
}

void TPresences::Init(const Presences& p) {
  Ajuste(static_cast<int>(p.lignes.size()), QString());
  ui::GrilleTextes& g = cellules();
  g.Ecrit(0, 0, QString::fromStdString(p.coin));
  for (int c = 0; c < 3; ++c) g.Ecrit(0, c + 1, QString::fromUtf8(kEntetesPresences[c]));
  for (int r = 1; r < g.rowCount(); ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // Guards against the grid holding more rows than there are lines.
    if (i >= p.lignes.size()) break;
    const LignePresence& l = p.lignes[i];
    g.Ecrit(r, 0, QString::fromStdString(l.libelle));
    g.Ecrit(r, 1, l.presence);
    g.Ecrit(r, 2, l.absence);
    g.Ecrit(r, 3, l.depuis);
  }
}

void TPresences::Init(const Presences& p, const Regles& r) {
  Init(p);
  // Without a short last group, or for groups with pas 0, the window keeps the note-less layout
  // Init(p) already set.
  if (p.lignes.empty() || !p.lignes.back().courte || groupe_.pas == 0) return;
  // Start of the last group: tens with pas 10, decalage 0 and 6 lines give 10 × 5 + 0 = 50; sevens
  // with pas 7, decalage 1 and 8 lines give 7 × 7 + 1 = 50. With a pool of 50 both give the
  // one-number sentence.
  const int premier = groupe_.pas * (static_cast<int>(p.lignes.size()) - 1) + groupe_.decalage;
  const int dernier = r.numerosMax;
  const QString note = premier == dernier
                           ? QStringLiteral("La dernière %1 ne compte qu'un numéro (%2).").arg(groupe_.nom).arg(dernier)
                           : QStringLiteral("La dernière %1 ne compte que %2 numéros (%3 à %4).")
                                 .arg(groupe_.nom)
                                 .arg(dernier - premier + 1)
                                 .arg(premier)
                                 .arg(dernier);
  Ajuste(static_cast<int>(p.lignes.size()), note);
}

QString TPresences::Note() const {
  return note_->text();
}

}  // namespace ryx::stats

#include "stats/TGroupes.hpp"

#include <QTableView>

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

namespace {
constexpr int kLignes = static_cast<int>(std::size(kColonneGroupes));
constexpr int kHauteur = 287, kHauteurLigne = 25;
}  // namespace

TGroupes::TGroupes(QWidget* parent)
    : TFenetreGrille(parent, QStringLiteral("Groupes"), 330, kHauteur, 231, {kLignes, 5, 2, 1, 65, kHauteurLigne}) {
  for (int r = 0; r < kLignes; ++r) cellules().Ecrit(r, 0, QString::fromUtf8(kColonneGroupes[r]));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) cellules().Ecrit(r, c + 1, QString::fromUtf8(kEntetesGroupes[r][c]));
}

void TGroupes::Init(const Groupes& g) {
  // The halves of the game's pool: "N° 1-25" and "et 26-50" under EuroMillions.
  const auto entetes = EntetesGroupes(g.numerosMax);
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t c = 0; c < 4; ++c)
      cellules().Ecrit(static_cast<int>(r), static_cast<int>(c) + 1, QString::fromStdString(entetes[r][c]));
  // Rows "(6 - 0)" to "(0 - 6)" under 6/49, "(5 - 0)" to "(0 - 5)" under 5/49, then the total;
  // the rows a draw of five numbers cannot fill stay empty.
  for (int r = 0; r + 2 < kLignes; ++r) {
    const int ligne = r + 2;
    if (r <= g.numeros) {
      cellules().Ecrit(ligne, 0, QString::fromStdString(LigneGroupe(g.numeros, r)));
      Remplit(r, g.lignes[static_cast<std::size_t>(r)]);
    } else if (r == g.numeros + 1) {
      cellules().Ecrit(ligne, 0, QStringLiteral("Total"));
      Remplit(r, g.total);
    } else {
      for (int c = 0; c <= 4; ++c) cellules().Ecrit(ligne, c, QString());
    }
  }
  // The window ends under the total: a draw of five numbers has no seventh split.
  const int vides = kLignes - 4 - g.numeros;  // two header rows, numeros + 1 splits, the total
  for (int r = 0; r < kLignes; ++r) grille()->setRowHidden(r, r >= kLignes - vides);
  setFixedSize(width(), kHauteur - vides * kHauteurLigne);
  grille()->resize(grille()->width(), height() - grille()->y());
}

void TGroupes::Remplit(int index, const std::array<int, 4>& comptes) {
  for (int c = 0; c < 4; ++c) cellules().Ecrit(index + 2, c + 1, comptes[static_cast<std::size_t>(c)]);
}

}  // namespace ryx::stats

#pragma once

#include "stats/TFenetreStat.hpp"

class QTableView;

namespace ryx::ui {
class GrilleTextes;
}

namespace ryx::stats {

/// A statistics window whose figures stand in a grid of texts filling the client area below
/// the top panel.
class TFenetreGrille : public TFenetreStat {
  Q_OBJECT
 public:
  /// The shape of the grid: its rows and columns, how many of them are fixed, the size of a
  /// cell (grid line included), and whether it scrolls vertically.
  struct Forme {
    int lignes, colonnes, lignesFixes, colonnesFixes, largeur, hauteur;
    bool defilement = false;
  };
  TFenetreGrille(QWidget* parent, const QString& caption, int largeur, int hauteur, int gaucheFermer, const Forme& f);

  QTableView* grille() const { return grille_; }
  QString Cellule(int ligne, int colonne) const;

  /// The grid gets `lignes` rows, keeping the texts of the rows it keeps and its columns' widths
  /// (the groups of a game's pool: six tens under EuroMillions, five under the Lotos).
  void Lignes(int lignes);

 protected:
  ui::GrilleTextes& cellules() const { return *cellules_; }

 private:
  Forme forme_;
  ui::GrilleTextes* cellules_;
  QTableView* grille_;
};

}  // namespace ryx::stats

#pragma once

#include "core/utilitaires/Calendrier.hpp"
#include "utilitaires/FenetreUtilitaire.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ryx::utilitaires {

/// "Calendrier": a month in French, the week beginning on Sunday. It keeps the day chosen
/// between showings; each run starts on today.
class TCalendrier : public FenetreUtilitaire {
  Q_OBJECT
 public:
  explicit TCalendrier(QWidget* parent = nullptr);

  const Jour& selection() const { return jour_; }
  QString titre() const;
  /// The texts of the grid, row by row (the day names first).
  QStringList textes() const;
  /// The day highlighted in the grid, or 0.
  int jourSurligne() const;

  QPushButton* boutonMoisPrecedent() const { return boutonMoisPrecedent_; }
  QPushButton* boutonMoisSuivant() const { return boutonMoisSuivant_; }
  QPushButton* boutonFermer() const { return boutonFermer_; }
  /// The month's days under the day names.
  QTableWidget* grilleJours() const { return grilleJours_; }

  void Activee() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Choisit(const Jour& j);
  void MoisPrecedent();
  void MoisSuivant();
  void Remplit();
  void CelluleCliquee(int ligne, int colonne);

  Jour jour_;
  QLabel* titre_;
  QFrame* bande_;
  QPushButton* boutonMoisPrecedent_;  // "Mois" with the left arrow
  QPushButton* boutonMoisSuivant_;    // "Mois" with the right arrow
  QPushButton* boutonFermer_;
  QTableWidget* grilleJours_;
};

}  // namespace ryx::utilitaires

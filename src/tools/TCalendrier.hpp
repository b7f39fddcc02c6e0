#pragma once

#include "core/tools/Calendrier.hpp"
#include "tools/FenetreOutil.hpp"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ryx::tools {

/// "Calendrier": a month in French, the week beginning on Sunday. It keeps the day chosen
/// between showings; each run starts on today.
class TCalendrier : public FenetreOutil {
  Q_OBJECT
 public:
  explicit TCalendrier(QWidget* parent = nullptr);

  const Jour& selection() const { return jour_; }
  QString titre() const;
  /// The texts of the grid, row by row (the day names first).
  QStringList textes() const;
  /// The day highlighted in the grid, or 0.
  int jourSurligne() const;

  QPushButton* Button1;  // "Mois", previous month
  QPushButton* Button2;  // "Mois", next month
  QPushButton* Button3;  // "Fermer"
  QTableWidget* Calendar1;

  void FormActivate() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Choisit(const Jour& j);
  void Remplit();
  void CelluleCliquee(int ligne, int colonne);

  Jour jour_;
  QLabel* titre_;
  QFrame* bande_;
};

}  // namespace ryx::tools

#pragma once

#include <QFrame>
#include <cstdint>

#include "core/Formule.hpp"
#include "core/draws/Tirages.hpp"

class QLabel;

namespace ryx::app {

/// The main window's panel that says where the player stands with the game shown: its last
/// draw, the next draw day, and how many draws the table probably lacks.
class PanneauSituation : public QFrame {
  Q_OBJECT
 public:
  explicit PanneauSituation(QWidget* parent = nullptr);

  /// Shows game `f` whose draws are `table`, on `aujourdhui` (yyyymmdd).
  void Affiche(Formule f, const Tirages& table, std::int32_t aujourdhui);

  QLabel* titre() const { return titre_; }
  QLabel* dernier() const { return dernier_; }
  QLabel* numeros() const { return numeros_; }
  QLabel* second() const { return second_; }
  QLabel* prochain() const { return prochain_; }
  QLabel* manquants() const { return manquants_; }

 private:
  QLabel* titre_;
  QLabel* dernier_;
  QLabel* numeros_;
  QLabel* second_;
  QLabel* prochain_;
  QLabel* manquants_;
};

}  // namespace ryx::app

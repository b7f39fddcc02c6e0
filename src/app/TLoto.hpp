#pragma once

#include <QWidget>
#include <filesystem>

#include "core/app/Loto.hpp"

namespace ryx::app {

/// The central object: it owns the draw table, the settings and the game, and is the
/// number-selection window that fills the main window for the whole run. Its methods are the
/// program's commands: compute in the core, fill a window, show it, read it back.
class TLoto : public QWidget {
  Q_OBJECT
 public:
  explicit TLoto(QWidget* parent = nullptr);

  ryx::Loto& loto() { return loto_; }
  const ryx::Loto& loto() const { return loto_; }

  /// Whether the program may close: asks first whether to save a changed game.
  bool PeutFermer();

  /// "&Fixer les options...": the options dialog on the complementary number and the period.
  void Fixer();
  /// "&Consulter tirages...": the draws editor on the table, which it hands back changed.
  void Consulter();
  // Draws (TLotoTirages.cpp).
  /// "I&mporter tirages...": the import dialog, then the draws of the chosen file.
  void Importer();
  /// "E&xporter tirages...": the save dialog, then the export file.
  void Exporter();
  /// "&Imprimer tirages...": the draws of a range of dates, on the printer.
  void ImpTir();

  // Statistics (TLotoStats.cpp), each filling and showing its window.
  void Numero();
  void Dizaine();
  void Septaine();
  void Finale();
  void PortraitN();
  void Ecart();
  void Groupe();
  void Sorties();
  void Retardataires();
  void Deviation();

  /// "&Supprimer tout": empties the draw table after a confirmation.
  void SupprimerTout();

 private:
  ryx::Loto loto_;
};

}  // namespace ryx::app

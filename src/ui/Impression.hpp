#pragma once

#include <QString>
#include <memory>

#include "core/canvas.hpp"

// Printing on Qt's printer or into a PDF file: the small library that the windows and the
// command-line tool's printing commands share. It needs Qt's painter and printer, not its
// windows.
namespace ryx::ui {

/// One print job: draw on its canvas, then finish it.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual Canvas& canvas() = 0;
  /// Ends the job. When there was no printer, the path of the PDF written instead; otherwise
  /// an empty text. `erreur` receives a French message when the job failed.
  virtual QString termine(QString* erreur) = 0;
};

/// A job on the default printer, without a dialog; a PDF file in the user's documents when
/// the machine has no printer.
std::unique_ptr<PrintJob> ImpressionImprimante(const QString& document);

/// A job that writes the pages into the PDF file `chemin` (the command-line tool, tests).
std::unique_ptr<PrintJob> ImpressionPdf(const QString& chemin, const QString& document);

}  // namespace ryx::ui

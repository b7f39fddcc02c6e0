#include "ui/Impression.hpp"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/fichiers/Fichiers.hpp"
#include "ui/QPainterCanvas.hpp"

namespace ryx::ui {

namespace {

class TravailQt : public PrintJob {
 public:
  // With a PDF path, the job goes to that file; otherwise to the default printer, or to a new
  // PDF file of the user's documents when there is no printer.
  TravailQt(const QString& document, const QString& pdf) : printer_(QPrinter::HighResolution), pdf_(pdf) {
    printer_.setDocName(document);
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (pdf_.isEmpty() && defaut.isNull()) {
      pdfAuto_ = true;
      // Only under the player's own home: without one, the system's root is no place for it.
      const QString maison = QString::fromLocal8Bit(qgetenv("HOME"));
      if (maison.isEmpty() || QDir::isRelativePath(maison))
        sansDossier_ = QStringLiteral(
            "Aucune imprimante, et aucun dossier personnel où enregistrer le PDF (la variable HOME n'est pas "
            "définie) : rien n'a été imprimé.");
      QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      if (dossier.isEmpty() || QDir::isRelativePath(dossier) || !QDir(dossier).exists()) dossier = maison;
      QString nom = document;
      nom.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
      pdf_ = QDir(dossier).filePath(
          QStringLiteral("Ryx Loto - %1 - %2.pdf")
              .arg(nom, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"))));
    }
    QPaintDevice* support = &printer_;
    if (!pdf_.isEmpty()) {
      // A PDF is drawn in memory, on the page the printer would give it, then saved as every
      // file of the program is: a full disk or a special file never leaves a cut PDF behind.
      printer_.setOutputFormat(QPrinter::PdfFormat);
      octets_.open(QIODevice::WriteOnly);
      pdfWriter_ = std::make_unique<QPdfWriter>(&octets_);
      pdfWriter_->setTitle(document);
      pdfWriter_->setCreator(QStringLiteral("Ryx Loto"));
      pdfWriter_->setResolution(printer_.resolution());
      pdfWriter_->setPageLayout(printer_.pageLayout());
      support = pdfWriter_.get();
    } else {
      printer_.setPrinterName(defaut.printerName());
    }
    demarre_ = painter_.begin(support);
    const QRect zone = printer_.pageLayout().paintRectPixels(printer_.resolution());
    const QRectF mm = printer_.pageLayout().paintRect(QPageLayout::Millimeter);
    canvas_ = std::make_unique<QPainterCanvas>(painter_, zone.width(), zone.height(), static_cast<int>(mm.width()),
                                               static_cast<int>(mm.height()));
    canvas_->pageSuivante = [this] {
      if (!demarre_) return;
      if (pdfWriter_)
        pdfWriter_->newPage();
      else
        printer_.newPage();
    };
  }

  Canvas& canvas() override { return *canvas_; }

  QString termine(QString* erreur) override {
    if (!demarre_) {
      if (erreur) *erreur = QStringLiteral("L'impression n'a pas pu commencer : l'imprimante n'est pas disponible.");
      return {};
    }
    if (!painter_.end()) {
      if (erreur) *erreur = QStringLiteral("L'impression a échoué.");
      return {};
    }
    if (!sansDossier_.isEmpty()) {
      if (erreur) *erreur = sansDossier_;
      return {};
    }
    if (pdfWriter_) {
      const QByteArray& pdf = octets_.data();
      const Resultat ecrit =
          EcritDocument(QFile::encodeName(pdf_).toStdString(), std::string_view(pdf.constData(), pdf.size()));
      if (!ecrit) {
        if (erreur)
          *erreur = QStringLiteral("Le fichier PDF n'a pas pu être enregistré : %1")
                        .arg(QString::fromStdString(ecrit.raison()));
        return {};
      }
    }
    return pdfAuto_ ? pdf_ : QString();
  }

 private:
  QPrinter printer_;
  QBuffer octets_;
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QPainter painter_;
  std::unique_ptr<QPainterCanvas> canvas_;
  QString pdf_;
  bool demarre_ = false;
  bool pdfAuto_ = false;
  QString sansDossier_;  // why no PDF can be written when there is no printer
};

}  // namespace

std::unique_ptr<PrintJob> ImpressionImprimante(const QString& document) {
  return std::make_unique<TravailQt>(document, QString());
}

std::unique_ptr<PrintJob> ImpressionPdf(const QString& chemin, const QString& document) {
  return std::make_unique<TravailQt>(document, chemin);
}

}  // namespace ryx::ui

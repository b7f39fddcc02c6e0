// The draw commands of TLoto: import, export and printing of draws.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Fenetres.hpp"
#include "app/TLoto.hpp"
#include "app/TMainForm.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/ImpTir.hpp"
#include "core/draws/Importer.hpp"
#include "draws/TDatestir.hpp"
#include "ui/Dates.hpp"
#include "ui/Services.hpp"

namespace ryx::app {

namespace {

// Hands the core a path built from the file name in the local 8-bit encoding that
// QFile::encodeName produces, so names with accents reach the file system as Qt itself would spell
// them.
std::filesystem::path Chemin(const QString& fichier) {
  return QFile::encodeName(fichier).toStdString();
}

// The filters keep the order of draws::kFiltresImport, and Importer relies on it: the index of the
// filter picked in the dialog, plus one, is taken as the import type.
QStringList FiltresImport() {
  QStringList filtres;
  for (const draws::FiltreFichier& f : draws::kFiltresImport) filtres << QString::fromUtf8(f.nom);
  return filtres;
}

// An empty message means there is nothing to say, and no box is shown.
void Informe(QWidget* parent, const std::string& message) {
  if (!message.empty()) ui::Services::messages().information(parent, QString::fromStdString(message));
}

}  // namespace

void TLoto::Importer() {
  const QStringList filtres = FiltresImport();
  // Preselects the filter last used: its type minus one is its index in the list, and the dialog
  // writes back the index the player leaves selected.
  int filtre = static_cast<int>(draws::TypeDepuisFiltre(loto_.FiltreImport)) - 1;
  const QString fichier = ui::Services::fichiers().ouvrir(this, QStringLiteral("Importer tirages"), filtres, &filtre);
  if (fichier.isEmpty()) return;
  // An index outside the list falls back to CSV; otherwise index 2, for instance, gives import
  // type 3.
  const draws::TypeImport type =
      (filtre >= 0 && filtre < filtres.size()) ? static_cast<draws::TypeImport>(filtre + 1) : draws::TypeImport::Csv;
  // No draw comes after today, as the time service gives it.
  const std::int32_t aujourdhui = ui::DepuisQDate(ui::Services::temps().maintenant().date());
  // The status text stays for the length of the import and is cleared as soon as it returns.
  ui::Services::statut(QString::fromUtf8(draws::kImporte));
  draws::ResultatImport r = draws::Importer(loto_, type, Chemin(fichier), aujourdhui);
  ui::Services::statut(QString());
  // A history of the other Loto: the player may show that one and import the file there.
  if (r.autreFormule) {
    const QString question =
        QStringLiteral("%1.\n\nAfficher le %2 et y importer ce fichier ?")
            .arg(QString::fromStdString(r.message), QString::fromUtf8(ReglesDe(*r.autreFormule).libelle));
    // Cancelling the question, or a switch of game that does not go through, leaves the table
    // untouched and shows no message.
    if (!ui::Services::messages().okAnnuler(this, question) || !fenetres().mainForm->ChoisitFormule(*r.autreFormule))
      return;
    ui::Services::statut(QString::fromUtf8(draws::kImporte));
    // The same file is read again, now into the table of the game just chosen; this second result
    // is the one reported.
    r = draws::Importer(loto_, type, Chemin(fichier), aujourdhui);
    ui::Services::statut(QString());
  }
  Informe(this, MessageImport(r));
}

void TLoto::Exporter() {
  QString fichier = ui::Services::fichiers().enregistrer(this, QStringLiteral("Exporter tirages"),
                                                         {QString::fromUtf8(draws::kFiltreExport)},
                                                         QString::fromUtf8(draws::kNomExportPropose));
  if (fichier.isEmpty()) return;
  // A name typed without an extension gets the export's own.
  fichier = QString::fromStdString(AvecExtension(fichier.toStdString(), std::string(".") + draws::kExtensionExport));
  const draws::ResultatExport r = draws::Exporter(loto_.tirages, Chemin(fichier), loto_.formule);
  Informe(this, draws::MessageExport(r, QDir::toNativeSeparators(fichier).toStdString()));
}

void TLoto::ImpTir() {
  draws::TDatestir& dialogue = *fenetres().datestir;
  const draws::Periode periode =
      draws::DernierMois(loto_.tirages, ui::DepuisQDate(ui::Services::temps().maintenant().date()));
  dialogue.Init(periode.du, periode.au);
  dialogue.exec();
  std::int32_t du = 0, au = 0;
  dialogue.Result(du, au);
  // A start before 1900 ends the command without printing; `du` starts at 0, so a dialog that sets
  // no date also stops here.
  if (du < 1900) return;
  // The job is begun, drawn on through its canvas, then handed to TermineImpression to finish.
  const std::unique_ptr<ui::PrintJob> travail = ui::Services::imprimante().commence(QStringLiteral("Tirages"));
  draws::ImpTir(travail->canvas(), loto_.tirages, du, au, loto_.formule);
  ui::TermineImpression(this, *travail);
}

}  // namespace ryx::app

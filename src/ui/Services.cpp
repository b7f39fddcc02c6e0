/*
 * Keeps one process-wide Registre of the installed services and settings, created on first use by
 * R(). Each getter returns the installed service and ends the program when none is installed.
 * installe replaces one service and frees the one before it. Status text goes through an optional
 * display callback, and TermineImpression ends a print job and reports the outcome through the
 * message service.
 */
#include "ui/Services.hpp"

#include "ui/ServicesQt.hpp"

namespace ryx::ui {

namespace {
struct Registre {
  std::unique_ptr<MessageService> messages;
  std::unique_ptr<FileDialogService> fichiers;
  std::unique_ptr<TimeService> temps;
  std::unique_ptr<PrinterService> imprimante;
  std::unique_ptr<DownloadService> telechargements;
  std::function<void(const QString&)> statut;
  bool proposeHistorique = true;
  bool lotoDuJour = true;
};
Registre& R() {
  // A function-local static, built at the first call and kept until the program exits.
  static Registre r;
  return r;
}
// The real services are installed by main() alone: a test that forgot to install its own
// stops here at once, instead of opening a real message box that nobody answers.
template <typename T>
T& Service(std::unique_ptr<T>& s, const char* quoi) {
  // qFatal ends the process, so the getter never returns an empty service.
  if (!s) qFatal("Service non installé : %s", quoi);
  return *s;
}
}  // namespace

MessageService& Services::messages() {
  return Service(R().messages, "messages");
}
FileDialogService& Services::fichiers() {
  return Service(R().fichiers, "fichiers");
}
TimeService& Services::temps() {
  return Service(R().temps, "temps");
}
PrinterService& Services::imprimante() {
  return Service(R().imprimante, "imprimante");
}
DownloadService& Services::telechargements() {
  return Service(R().telechargements, "téléchargements");
}

void Services::installe(std::unique_ptr<MessageService> s) {
  R().messages = std::move(s);
}
void Services::installe(std::unique_ptr<FileDialogService> s) {
  R().fichiers = std::move(s);
}
void Services::installe(std::unique_ptr<TimeService> s) {
  R().temps = std::move(s);
}
void Services::installe(std::unique_ptr<PrinterService> s) {
  R().imprimante = std::move(s);
}
void Services::installe(std::unique_ptr<DownloadService> s) {
  R().telechargements = std::move(s);
}

void Services::installeReels() {
  // Naming the base pointer type explicitly picks the matching one of the five installe overloads.
  installe(std::unique_ptr<MessageService>(std::make_unique<MessagesQt>()));
  installe(std::unique_ptr<FileDialogService>(std::make_unique<FichiersQt>()));
  installe(std::unique_ptr<TimeService>(std::make_unique<TempsQt>()));
  installe(std::unique_ptr<PrinterService>(std::make_unique<ImprimanteQt>()));
  installe(std::unique_ptr<DownloadService>(std::make_unique<TelechargementsReseau>()));
}

bool Services::proposeHistorique() {
  return R().proposeHistorique;
}
void Services::setProposeHistorique(bool propose) {
  R().proposeHistorique = propose;
}

bool Services::nouveauDossierSurLotoDuJour() {
  return R().lotoDuJour;
}
void Services::setNouveauDossierSurLotoDuJour(bool oui) {
  R().lotoDuJour = oui;
}

void Services::statut(const QString& texte) {
  // With no display set, the status text is dropped.
  if (R().statut) R().statut(texte);
}
void Services::setAfficheurStatut(std::function<void(const QString&)> f) {
  R().statut = std::move(f);
}

void TermineImpression(QWidget* parent, PrintJob& job) {
  QString erreur;
  const QString pdf = job.termine(&erreur);
  // An error comes first. An empty path with no error means the job went to a printer, and nothing
  // is shown.
  if (!erreur.isEmpty())
    Services::messages().information(parent, erreur);
  else if (!pdf.isEmpty())
    Services::messages().information(
        parent,
        QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans le fichier %1").arg(pdf));
}

}  // namespace ryx::ui

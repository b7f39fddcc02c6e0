#include "ui/ServicesQt.hpp"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

namespace ryx::ui {

namespace {

// Every message box carries the program's title, whatever the application's short name.
QString Titre() {
  return QStringLiteral("Ryx Loto");
}

// The patterns of a filter such as "Nom (*.csv;*.zip)". Qt's dialog reads only blank-separated
// patterns, and its "*.*" would hide the files without an extension, which "*.*" is meant to show.
QStringList Motifs(const QString& filtre) {
  const qsizetype debut = filtre.lastIndexOf(u'('), fin = filtre.lastIndexOf(u')');
  if (debut < 0 || fin < debut) return {QStringLiteral("*")};
  static const QRegularExpression separateurs(QStringLiteral("[; ]"));
  QStringList motifs = filtre.mid(debut + 1, fin - debut - 1).split(separateurs, Qt::SkipEmptyParts);
  for (QString& m : motifs)
    if (m == QStringLiteral("*.*")) m = QStringLiteral("*");
  return motifs;
}

// Gives the dialog its filters, the one at `filtre` selected, and makes each filter show the
// files of its own patterns.
void MetFiltres(QFileDialog& d, const QStringList& filtres, int filtre) {
  d.setNameFilters(filtres);
  // The dialog keeps the filters with their blanks simplified.
  if (filtre >= 0 && filtre < filtres.size()) d.selectNameFilter(filtres[filtre].simplified());
  auto* modele = d.findChild<QFileSystemModel*>();
  if (!modele) return;  // the system's own dialog reads the patterns itself
  const auto applique = [modele](const QString& f) { modele->setNameFilters(Motifs(f)); };
  QObject::connect(&d, &QFileDialog::filterSelected, modele, applique);
  applique(d.selectedNameFilter());
}

// Qt's file list writes sizes and dates in the system's language, which is often not French
// ("1.2 KiB", "12/13/26 9:00 AM"): they are written again here the French way ("1,2 Kio",
// "13/12/2026 09:00").
class ListeEnFrancais : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& i, int role) const override {
    const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!fichiers || role != Qt::DisplayRole || (i.column() != 1 && i.column() != 3))
      return QIdentityProxyModel::data(i, role);
    const QModelIndex source = mapToSource(i);
    const QLocale francais(QLocale::French, QLocale::France);
    if (i.column() == 3) return francais.toString(fichiers->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (fichiers->isDir(source)) return QIdentityProxyModel::data(i, role);
    return francais.formattedDataSize(fichiers->size(source));
  }
};

// The widgets' dialog, with its list in French.
void Prepare(QFileDialog& d) {
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setProxyModel(new ListeEnFrancais(&d));
}

int IndexFiltre(const QStringList& filtres, const QString& choisi) {
  for (qsizetype i = 0; i < filtres.size(); ++i)
    if (filtres[i].simplified() == choisi) return static_cast<int>(i);
  return -1;
}

}  // namespace

void TraduitQt() {
  static QTranslator qt;
  if (qt.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qt);
}

void MessagesQt::information(QWidget* parent, const QString& texte) {
  QMessageBox box(QMessageBox::Information, Titre(), texte, QMessageBox::Ok, parent);
  box.exec();
}

void MessagesQt::avertissement(QWidget* parent, const QString& texte) {
  QMessageBox box(QMessageBox::Warning, Titre(), texte, QMessageBox::Ok, parent);
  box.exec();
}

bool MessagesQt::okAnnuler(QWidget* parent, const QString& texte) {
  QMessageBox box(QMessageBox::Question, Titre(), texte, QMessageBox::NoButton, parent);
  auto* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  // These questions erase or replace: Entrée keeps everything as it is.
  auto* annuler = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
  box.setDefaultButton(annuler);
  box.setEscapeButton(annuler);
  box.exec();
  return box.clickedButton() == ok;
}

MessageService::Reponse MessagesQt::ouiNonAnnuler(QWidget* parent, const QString& texte) {
  QMessageBox box(QMessageBox::Question, Titre(), texte, QMessageBox::NoButton, parent);
  auto* oui = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  auto* non = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  auto* annuler = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
  box.setDefaultButton(oui);
  box.setEscapeButton(annuler);
  box.exec();
  if (box.clickedButton() == oui) return Reponse::Oui;
  if (box.clickedButton() == non) return Reponse::Non;
  return Reponse::Annuler;
}

QString FichiersQt::ouvrir(QWidget* parent, const QString& titre, const QStringList& filtres, int* filtre) {
  QFileDialog d(parent, titre, QDir::currentPath());
  Prepare(d);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::ExistingFile);
  MetFiltres(d, filtres, filtre ? *filtre : -1);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  if (filtre) *filtre = IndexFiltre(filtres, d.selectedNameFilter());
  // The folder chosen becomes the current one, as with the system's own dialogs.
  QDir::setCurrent(d.directory().absolutePath());
  return d.selectedFiles().first();
}

QString FichiersQt::enregistrer(QWidget* parent, const QString& titre, const QStringList& filtres,
                                const QString& nomPropose) {
  QFileDialog d(parent, titre, QDir::currentPath());
  Prepare(d);
  d.setAcceptMode(QFileDialog::AcceptSave);
  MetFiltres(d, filtres, -1);
  if (!nomPropose.isEmpty()) d.selectFile(nomPropose);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  QDir::setCurrent(d.directory().absolutePath());
  return d.selectedFiles().first();
}

namespace {
// A QTimer of a second, owned by the window whose clock it moves.
class BattementQt : public QTimer, public Battement {
 public:
  BattementQt(QObject* proprietaire, std::function<void()> chaqueSeconde) : QTimer(proprietaire) {
    setInterval(1000);
    connect(this, &QTimer::timeout, this, std::move(chaqueSeconde));
  }
  void demarre() override { start(); }
  void arrete() override { stop(); }
};
}  // namespace

Battement* TempsQt::battement(QObject* proprietaire, std::function<void()> chaqueSeconde) {
  return new BattementQt(proprietaire, std::move(chaqueSeconde));
}

std::unique_ptr<PrintJob> ImprimanteQt::commence(const QString& document) {
  return ImpressionImprimante(document);
}

}  // namespace ryx::ui

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/canvas.hpp"
#include "core/reseau/Telechargement.hpp"
#include "ui/Impression.hpp"

class QWidget;

namespace ryx::ui {

/// Message boxes. Every window asks through this, so tests can answer in its place.
class MessageService {
 public:
  enum class Reponse { Oui, Non, Annuler };
  virtual ~MessageService() = default;
  /// A plain message with the button OK.
  virtual void information(QWidget* parent, const QString& texte) = 0;
  /// A question with the buttons OK and "Annuler"; true for OK. "Annuler" is the default answer.
  virtual bool okAnnuler(QWidget* parent, const QString& texte) = 0;
  /// A question with the buttons "Oui", "Non" and "Annuler".
  virtual Reponse ouiNonAnnuler(QWidget* parent, const QString& texte) = 0;
  /// What went wrong, in a warning box with the button OK.
  virtual void avertissement(QWidget* parent, const QString& texte) = 0;
};

/// File open and save dialogs with filter lists ("Fichiers jeu (*.jeu)").
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  /// The chosen file, or an empty text when cancelled. `filtre` is the index of the filter
  /// selected when the dialog opens, and of the one chosen when it closes.
  virtual QString ouvrir(QWidget* parent, const QString& titre, const QStringList& filtres, int* filtre = nullptr) = 0;
  virtual QString enregistrer(QWidget* parent, const QString& titre, const QStringList& filtres,
                              const QString& nomPropose = {}) = 0;
};

/// A tick each second while started, for the clocks on screen.
class Battement {
 public:
  virtual ~Battement() = default;
  virtual void demarre() = 0;
  virtual void arrete() = 0;
};

/// The time of day, and the second's tick: tests set the one and give the other by hand.
class TimeService {
 public:
  virtual ~TimeService() = default;
  virtual QDateTime maintenant() = 0;
  /// A tick that calls `chaqueSeconde`, stopped until started; it lives as long as `proprietaire`.
  virtual Battement* battement(QObject* proprietaire, std::function<void()> chaqueSeconde) = 0;
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  /// Starts a job on the default printer, without a dialog.
  virtual std::unique_ptr<PrintJob> commence(const QString& document) = 0;
};

/// The downloads of the draws update: tests answer in place of the network.
class DownloadService {
 public:
  virtual ~DownloadService() = default;
  /// Runs on a worker thread, so it touches no window; `progression` is called on that thread.
  virtual reseau::Telechargement telecharge(const std::string& adresse, const reseau::Progression& progression) = 0;
};

/// The services in use. main() installs the real ones; tests install their own.
class Services {
 public:
  static MessageService& messages();
  static FileDialogService& fichiers();
  static TimeService& temps();
  static PrinterService& imprimante();
  static DownloadService& telechargements();

  static void installe(std::unique_ptr<MessageService> s);
  static void installe(std::unique_ptr<FileDialogService> s);
  static void installe(std::unique_ptr<TimeService> s);
  static void installe(std::unique_ptr<PrinterService> s);
  static void installe(std::unique_ptr<DownloadService> s);
  /// The real services, for the program itself.
  static void installeReels();

  /// Whether a start on a folder without draws offers the shipped history (the program does;
  /// the window tests, which start in empty folders, do only when they say so).
  static bool proposeHistorique();
  static void setProposeHistorique(bool propose);

  /// Whether a start on a data folder that holds no draws of any game and no game chosen before
  /// shows today's Loto (the program does; the window tests, which start in empty folders, keep
  /// the 6/49 unless they say so).
  static bool nouveauDossierSurLotoDuJour();
  static void setNouveauDossierSurLotoDuJour(bool oui);

  /// The progress text of status panel 0 ("Importe...", "" when done).
  static void statut(const QString& texte);
  static void setAfficheurStatut(std::function<void(const QString&)> f);
};

/// Prints through the printer service, then tells the user where the PDF went when there was
/// no printer, or what went wrong.
void TermineImpression(QWidget* parent, PrintJob& job);

}  // namespace ryx::ui

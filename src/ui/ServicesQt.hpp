#pragma once

#include "ui/Services.hpp"

namespace ryx::ui {

/// Qt's own texts (file dialogs, calendar) in French like the rest of the program, from Qt's
/// translation where the machine has it (Debian's qt6-translations-l10n); without it they stay
/// in English and nothing else changes. Once, before any window.
void TraduitQt();

/// The real services: Qt's message boxes, file dialogs, clock and printer.
class MessagesQt : public MessageService {
 public:
  void information(QWidget* parent, const QString& texte) override;
  bool okAnnuler(QWidget* parent, const QString& texte) override;
  Reponse ouiNonAnnuler(QWidget* parent, const QString& texte) override;
  void avertissement(QWidget* parent, const QString& texte) override;
};

class FichiersQt : public FileDialogService {
 public:
  QString ouvrir(QWidget* parent, const QString& titre, const QStringList& filtres, int* filtre) override;
  QString enregistrer(QWidget* parent, const QString& titre, const QStringList& filtres,
                      const QString& nomPropose) override;
};

class TempsQt : public TimeService {
 public:
  QDateTime maintenant() override { return QDateTime::currentDateTime(); }
  Battement* battement(QObject* proprietaire, std::function<void()> chaqueSeconde) override;
};

/// The default printer without a dialog; a PDF file in the user's documents when the machine
/// has no printer.
class ImprimanteQt : public PrinterService {
 public:
  std::unique_ptr<PrintJob> commence(const QString& document) override;
};

/// The download of core, over the network.
class TelechargementsReseau : public DownloadService {
 public:
  reseau::Telechargement telecharge(const std::string& adresse, const reseau::Progression& progression) override {
    return reseau::Telecharge(adresse, progression);
  }
};

}  // namespace ryx::ui

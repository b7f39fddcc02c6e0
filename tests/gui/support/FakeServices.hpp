#pragma once

#include <QDir>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commun/RecordingCanvas.hpp"
#include "ui/Services.hpp"

namespace ryx::app {
class TMainForm;
}
namespace ryx::games {
class TJeux;
}

namespace ryx::test {

/// Scripted message boxes: every text is kept, answers come from queues (OK and "Oui" when empty).
class FakeMessages : public ui::MessageService {
 public:
  QStringList textes;
  /// The texts of the warning boxes (kept in `textes` too, in their order).
  QStringList avertissements;
  QQueue<bool> reponsesOk;
  QQueue<Reponse> reponsesOui;
  void information(QWidget*, const QString& t) override { textes << t; }
  bool okAnnuler(QWidget*, const QString& t) override {
    textes << t;
    return reponsesOk.isEmpty() ? true : reponsesOk.dequeue();
  }
  Reponse ouiNonAnnuler(QWidget*, const QString& t) override {
    textes << t;
    return reponsesOui.isEmpty() ? Reponse::Oui : reponsesOui.dequeue();
  }
  void avertissement(QWidget*, const QString& t) override {
    textes << t;
    avertissements << t;
  }
};

/// Scripted file dialogs: the next path of the queue, or cancelled when it is empty.
class FakeFichiers : public ui::FileDialogService {
 public:
  QQueue<QString> ouvertures, enregistrements;
  QQueue<int> filtresChoisis;
  QList<int> filtresProposes;
  /// The filters of every dialog opened, in order.
  QList<QStringList> filtres;
  QString ouvrir(QWidget*, const QString&, const QStringList& f, int* filtre) override {
    filtres << f;
    if (filtre) {
      filtresProposes << *filtre;
      if (!filtresChoisis.isEmpty()) *filtre = filtresChoisis.dequeue();
    }
    return ouvertures.isEmpty() ? QString() : ouvertures.dequeue();
  }
  /// How many save dialogs were opened.
  int dialoguesEnregistrer = 0;
  QString enregistrer(QWidget*, const QString&, const QStringList& f, const QString&) override {
    ++dialoguesEnregistrer;
    filtres << f;
    return enregistrements.isEmpty() ? QString() : enregistrements.dequeue();
  }
};

/// A clock that stands still: `Avance` moves it on and gives the ticks of the seconds passed
/// to the clocks that are started, at once, without waiting on real time.
class FakeTemps : public ui::TimeService {
 public:
  QDateTime instant = QDateTime(QDate(2026, 12, 12), QTime(12, 34, 56));
  QDateTime maintenant() override { return instant; }
  ui::Battement* battement(QObject* proprietaire, std::function<void()> chaqueSeconde) override;
  void Avance(int secondes);

  struct Battement;
  /// Shared with the ticks, which may outlive this clock (a window kept from one test to the next).
  std::shared_ptr<std::vector<Battement*>> battements = std::make_shared<std::vector<Battement*>>();
};

/// Print jobs drawn on recording canvases (a 600 dpi A4 page by default).
class FakeImprimante : public ui::PrinterService {
 public:
  struct Travail : ui::PrintJob {
    RecordingCanvas canvas_;
    bool fini = false;
    explicit Travail(int l, int h, int lmm, int hmm) : canvas_(l, h, lmm, hmm) {}
    Canvas& canvas() override { return canvas_; }
    QString termine(QString*) override {
      fini = true;
      return {};
    }
  };
  /// What the next jobs answer when they end: a failure, or the PDF written for want of a printer.
  QString erreurFin, pdfFin;
  QStringList documents;
  int largeur = 4800, hauteur = 6814, largeurMm = 203, hauteurMm = 288;
  std::unique_ptr<ui::PrintJob> commence(const QString& document) override;
  /// The canvases of the jobs printed so far (copied when each job ended).
  QList<RecordingCanvas> pages;
};

/// Downloads answered without the network: each gives `reponse` for the addresses asked, after
/// reporting `etapes` steps of progress over `taille` bytes (0: a size the server did not say).
/// When `jusquAnnulation`, it keeps reporting until the progress says to stop (the player's
/// "Annuler"), as a slow server would, and answers cancelled.
class FakeTelechargements : public ui::DownloadService {
 public:
  reseau::Telechargement reponse{
      .ok = false, .annule = false, .codeHttp = 0, .octets = {}, .erreur = "Aucun réseau dans les tests."};
  std::int64_t taille = 0;
  int etapes = 1;
  bool jusquAnnulation = false;
  /// The addresses asked, in order (written on the worker thread, read once it ended).
  QStringList adresses;
  reseau::Telechargement telecharge(const std::string& adresse, const reseau::Progression& progression) override;
};

/// Installs the fakes for one test and gives access to them.
struct FakeServices {
  FakeMessages* messages;
  FakeFichiers* fichiers;
  FakeTemps* temps;
  FakeImprimante* imprimante;
  FakeTelechargements* telechargements;
  FakeServices();
};

/// The bytes of a file, or "<absent>" when it cannot be read.
std::string Lit(const QString& chemin);

/// Types into a date field as a person does: Home, then the keys one by one.
void TapeDate(QWidget* champ, const QString& frappe);

/// Types a grid into the current line of the games editor, field by field.
void Tape(games::TJeux* t, std::array<int, 6> n);

/// A new game typed in the editor that "Nouveau jeu" opens: one grid a line, each added and
/// validated with Enter.
void TapeNouveauJeu(app::TMainForm& main, std::vector<std::array<int, 6>> grilles);

/// Answers the next modal window once it is open: `action` receives it.
void QuandModal(std::function<void(QWidget*)> action);

/// The same for a window of class `Fenetre`: `verifie` looks at it, then `ferme` closes it, and
/// `ouverte` becomes true; a window of any other class is closed at once.
template <class Fenetre>
void QuandModalDe(bool& ouverte, std::function<void(Fenetre*)> verifie, std::function<void(Fenetre*)> ferme) {
  QuandModal([&ouverte, verifie, ferme](QWidget* w) {
    auto* f = qobject_cast<Fenetre*>(w);
    if (!f) {
      w->close();
      return;
    }
    ouverte = true;
    verifie(f);
    ferme(f);
  });
}

}  // namespace ryx::test

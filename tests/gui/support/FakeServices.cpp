#include "support/FakeServices.hpp"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "app/TMainForm.hpp"
#include "commun/LitFichier.hpp"
#include "games/TJeux.hpp"

namespace ryx::test {

namespace {
// Keeps the canvas of a job when it ends, so that tests can look at its pages.
struct TravailGarde : FakeImprimante::Travail {
  FakeImprimante* proprietaire;
  TravailGarde(FakeImprimante* p) : Travail(p->largeur, p->hauteur, p->largeurMm, p->hauteurMm), proprietaire(p) {}
  QString termine(QString* e) override {
    proprietaire->pages << canvas_;
    Travail::termine(e);
    if (e) *e = proprietaire->erreurFin;
    return proprietaire->pdfFin;
  }
};
}  // namespace

std::unique_ptr<ui::PrintJob> FakeImprimante::commence(const QString& document) {
  documents << document;
  return std::make_unique<TravailGarde>(this);
}

// A tick that runs only when the fake clock is moved on; it leaves the clock's list with its window.
struct FakeTemps::Battement : QObject, ui::Battement {
  std::function<void()> chaqueSeconde;
  std::weak_ptr<std::vector<Battement*>> liste;
  bool actif = false;
  Battement(QObject* proprietaire, std::function<void()> f, std::weak_ptr<std::vector<Battement*>> l)
      : QObject(proprietaire), chaqueSeconde(std::move(f)), liste(std::move(l)) {}
  ~Battement() override {
    if (const auto l = liste.lock()) std::erase(*l, this);
  }
  void demarre() override { actif = true; }
  void arrete() override { actif = false; }
};

ui::Battement* FakeTemps::battement(QObject* proprietaire, std::function<void()> chaqueSeconde) {
  auto* b = new Battement(proprietaire, std::move(chaqueSeconde), battements);
  battements->push_back(b);
  return b;
}

void FakeTemps::Avance(int secondes) {
  for (int s = 0; s < secondes; ++s) {
    instant = instant.addSecs(1);
    const std::vector<Battement*> enCours = *battements;  // a tick may close a window
    for (Battement* b : enCours)
      if (std::find(battements->begin(), battements->end(), b) != battements->end() && b->actif) b->chaqueSeconde();
  }
}

std::string Lit(const QString& chemin) {
  return LitFichier(chemin.toStdString()).value_or("<absent>");
}

FakeServices::FakeServices() {
  auto m = std::make_unique<FakeMessages>();
  auto f = std::make_unique<FakeFichiers>();
  auto h = std::make_unique<FakeTemps>();
  auto i = std::make_unique<FakeImprimante>();
  auto t = std::make_unique<FakeTelechargements>();
  telechargements = t.get();
  messages = m.get();
  fichiers = f.get();
  temps = h.get();
  imprimante = i.get();
  ui::Services::installe(std::unique_ptr<ui::MessageService>(std::move(m)));
  ui::Services::installe(std::unique_ptr<ui::FileDialogService>(std::move(f)));
  ui::Services::installe(std::unique_ptr<ui::TimeService>(std::move(h)));
  ui::Services::installe(std::unique_ptr<ui::PrinterService>(std::move(i)));
  ui::Services::installe(std::unique_ptr<ui::DownloadService>(std::move(t)));
  ui::Services::setProposeHistorique(false);
  ui::Services::setNouveauDossierSurLotoDuJour(false);
}

reseau::Telechargement FakeTelechargements::telecharge(const std::string& adresse,
                                                       const reseau::Progression& progression) {
  adresses << QString::fromStdString(adresse);
  const int pas = std::max(1, etapes);
  for (int i = 1; jusquAnnulation || i <= pas; ++i) {
    const std::int64_t recus = taille > 0 ? taille * std::min(i, pas) / pas : 1000 * i;
    if (progression && !progression(recus, taille)) {
      reseau::Telechargement annule;
      annule.annule = true;
      annule.erreur = "Téléchargement annulé.";
      return annule;
    }
    // A slow server: the window has the time to show, and the player to answer.
    if (jusquAnnulation) QThread::msleep(20);
    if (jusquAnnulation && i > 1000) break;  // nobody cancelled: the test fails on its answer
  }
  return reponse;
}

void TapeDate(QWidget* champ, const QString& frappe) {
  QTest::keyClick(champ, Qt::Key_Home);
  QTest::keyClicks(champ, frappe);
}

void Tape(games::TJeux* t, std::array<int, 6> n) {
  for (int i = 0; i < 6; ++i) {
    QSpinBox* s = t->champ(i);
    s->selectAll();
    QTest::keyClicks(s, QString::number(n[static_cast<std::size_t>(i)]));
  }
}

void TapeNouveauJeu(app::TMainForm& main, std::vector<std::array<int, 6>> grilles) {
  QuandModal([grilles](QWidget* w) {
    auto* t = qobject_cast<games::TJeux*>(w);
    for (const auto& g : grilles) {
      t->boutonAjouter()->click();
      Tape(t, g);
      QTest::keyClick(t->champ(0), Qt::Key_Return);
    }
    t->boutonFermer()->click();
  });
  main.action(app::Commande::NouveauJeu)->trigger();
}

void QuandModal(std::function<void(QWidget*)> action) {
  auto essai = std::make_shared<std::function<void()>>();
  auto essais = std::make_shared<int>(0);
  // The pending timer holds the attempt; the attempt itself holds it weakly only, so that it is
  // freed once it stops calling itself again.
  std::weak_ptr<std::function<void()>> faible = essai;
  *essai = [action, faible, essais] {
    if (QPointer<QWidget> w = QApplication::activeModalWidget()) {
      action(w);
      // A check that failed inside the answer returned before closing the window: close it
      // here, so that the test ends with its failure instead of waiting for ever.
      if (QTest::currentTestFailed() && w && w->isVisible()) {
        if (auto* d = qobject_cast<QDialog*>(w.data())) {
          d->reject();
          if (d->isVisible()) d->hide();  // a window that refuses to close (a wrong date) ends all the same
        } else
          w->close();
      }
    } else if (++*essais < 200) {
      if (auto encore = faible.lock()) QTimer::singleShot(10, [encore] { (*encore)(); });
    } else {
      QTest::qFail("la fenêtre attendue ne s'est pas ouverte", __FILE__, __LINE__);
    }
  };
  QTimer::singleShot(0, [essai] { (*essai)(); });
}

}  // namespace ryx::test

/*
 * Builds the help window from the HTML files of the ":/aide" resource folder, merged into one
 * document and cut into topics at each level-2 heading that carries an anchor. The left side has
 * three tabs (contents, search and guide), and the right side holds the whole text. Picking a
 * topic in the contents or in the results calls Montre, which syncs the contents row, shows the
 * window and scrolls to the anchor. The public entry points each select a tab and end in Montre or
 * Affiche, which adapts the modality to any modal dialog that is open.
 */
#include "app/TAide.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace ryx::app {

namespace {

// Letter case and accents do not matter in a search.
QString Simplifie(const QString& s) {
  // Form D splits an accented letter into its base letter and combining marks. Removing the
  // non-spacing marks (\p{Mn}) keeps the base, and case folding then removes case, so "Écart"
  // becomes "ecart".
  QString d = s.normalized(QString::NormalizationForm_D);
  d.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
  return d.toCaseFolded();
}

// QTextDocument parses the HTML, so tags and entities drop out of titles and search text.
QString TexteSimple(const QString& html) {
  QTextDocument doc;
  doc.setHtml(html);
  return doc.toPlainText();
}

}  // namespace

TAide::TAide(QWidget* parent) : QDialog(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Aide de Ryx Loto"));
  resize(780, 540);

  // The help text is made of the files of the help folder, in the order of their names, each
  // adding its topics to the body of the first.
  QString html;
  const QDir dossier(QStringLiteral(":/aide"));
  // Files are read in name order. The first gives the head and the outer body, and each later file
  // gives only its body.
  for (const QString& nom : dossier.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile f(dossier.filePath(nom));
    // An unreadable file gives an empty text. If it comes first, html stays empty and the next
    // file takes its place as the head.
    f.open(QIODevice::ReadOnly);
    const QString texte = QString::fromUtf8(f.readAll());
    if (html.isEmpty()) {
      html = texte;
    } else {
      const qsizetype debut = texte.indexOf(QStringLiteral("<body>"));
      const qsizetype fin = texte.lastIndexOf(QStringLiteral("</body>"));
      // The 6 skips the length of "<body>". A file that lacks a body pair in that order is
      // inserted whole, just before the merged document's last "</body>".
      const QString corps = debut >= 0 && fin > debut ? texte.mid(debut + 6, fin - debut - 6) : texte;
      html.insert(html.lastIndexOf(QStringLiteral("</body>")), corps);
    }
  }

  // Each topic begins with a level-2 heading that carries its anchor.
  static const QRegularExpression titre(QStringLiteral("<h2><a name=\"([^\"]+)\"></a>(.*?)</h2>"));
  auto it = titre.globalMatch(html);
  QList<QRegularExpressionMatch> titres;
  while (it.hasNext()) titres << it.next();
  for (qsizetype i = 0; i < titres.size(); ++i) {
    // A topic runs from its heading to the next heading, and the last topic runs to the end of the
    // document. The searched text is the plain text of that span, heading included.
    const qsizetype fin = i + 1 < titres.size() ? titres[i + 1].capturedStart() : html.size();
    rubriques_ << Rubrique{titres[i].captured(1), TexteSimple(titres[i].captured(2)),
                           TexteSimple(html.mid(titres[i].capturedStart(), fin - titres[i].capturedStart()))};
  }

  onglets_ = new QTabWidget;
  sommaire_ = new QListWidget;
  for (const auto& r : rubriques_) sommaire_->addItem(r.titre);
  onglets_->addTab(sommaire_, QStringLiteral("&Sommaire"));

  auto* recherche = new QWidget;
  auto* colonne = new QVBoxLayout(recherche);
  auto* invite = new QLabel(QStringLiteral("&Tapez le mot recherché :"));
  motCle_ = new QLineEdit;
  invite->setBuddy(motCle_);
  resultats_ = new QListWidget;
  colonne->addWidget(invite);
  colonne->addWidget(motCle_);
  colonne->addWidget(resultats_);
  onglets_->addTab(recherche, QStringLiteral("&Rechercher"));

  // How to use the help, on its own tab: the text of its topic.
  guide_ = new QTextBrowser;
  // The guide shows the topic anchored "utiliser-aide", up to the next heading or, for the last
  // topic, up to the closing body tag. Without that topic the guide stays empty.
  for (qsizetype i = 0; i < titres.size(); ++i)
    if (titres[i].captured(1) == QStringLiteral("utiliser-aide")) {
      const qsizetype fin =
          i + 1 < titres.size() ? titres[i + 1].capturedStart() : html.lastIndexOf(QStringLiteral("</body>"));
      guide_->setHtml(html.mid(titres[i].capturedStart(), fin - titres[i].capturedStart()));
    }
  onglets_->addTab(guide_, QStringLiteral("&Utiliser l'aide"));

  texte_ = new QTextBrowser;
  // External links are not handed to the system's browser.
  texte_->setOpenExternalLinks(false);
  texte_->setHtml(html);

  // The contents list is as wide as its longest title.
  int largeurListe = 0;
  for (const auto& r : rubriques_)
    largeurListe = std::max(largeurListe, sommaire_->fontMetrics().horizontalAdvance(r.titre));
  // Adds two frame widths, the scrollbar width and 24 pixels to the widest title. For example, a
  // 200-pixel title with frames of 1 and a 16-pixel scrollbar gives 200 + 2 + 16 + 24 = 242.
  largeurListe += 2 * sommaire_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
  largeurListe = std::max(largeurListe, onglets_->tabBar()->sizeHint().width() + 8);  // the three tabs whole
  onglets_->setMinimumWidth(largeurListe);
  auto* separation = new QSplitter;
  separation->addWidget(onglets_);
  separation->addWidget(texte_);
  separation->setChildrenCollapsible(false);
  separation->setSizes({largeurListe, 550});
  // The window is as wide as the list, plus 550 for the text and 30 more.
  resize(largeurListe + 550 + 30, 540);
  auto* racine = new QHBoxLayout(this);
  racine->addWidget(separation);

  // Any change of the contents row, by click or by key, shows its topic. Row -1, on a cleared
  // list, is ignored.
  connect(sommaire_, &QListWidget::currentRowChanged, this, [this](int i) {
    if (i >= 0 && i < rubriques_.size()) Montre(rubriques_[i].ancre);
  });
  connect(motCle_, &QLineEdit::textChanged, this, &TAide::MetAJourRecherche);
  // Entrée selects the first result, and currentItemChanged then shows its topic.
  connect(motCle_, &QLineEdit::returnPressed, this, [this] {
    if (resultats_->count() > 0) resultats_->setCurrentRow(0);
  });
  // Each result carries its topic's anchor in Qt::UserRole, set by MetAJourRecherche. The item is
  // null while the list is being cleared.
  connect(resultats_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) Montre(item->data(Qt::UserRole).toString());
  });
}

QList<int> TAide::Trouve(const QString& motCle) const {
  // A blank keyword matches every topic, so the results then list them all.
  const QString cle = Simplifie(motCle.trimmed());
  QList<int> r;
  for (int i = 0; i < rubriques_.size(); ++i)
    if (cle.isEmpty() || Simplifie(rubriques_[i].titre).contains(cle) || Simplifie(rubriques_[i].texte).contains(cle))
      r << i;
  return r;
}

void TAide::MetAJourRecherche() {
  // Clearing the list drops the current item, which emits currentItemChanged with null; that null
  // is ignored above.
  resultats_->clear();
  for (int i : Trouve(motCle_->text())) {
    auto* item = new QListWidgetItem(rubriques_[i].titre, resultats_);
    item->setData(Qt::UserRole, rubriques_[i].ancre);
  }
}

void TAide::Montre(const QString& ancre) {
  {
    // The contents list follows the topic shown, without showing it again.
    const QSignalBlocker bloque(sommaire_);
    // Blocking the signals keeps setCurrentRow from calling back into Montre through
    // currentRowChanged.
    for (int i = 0; i < rubriques_.size(); ++i)
      if (rubriques_[i].ancre == ancre) sommaire_->setCurrentRow(i);
  }
  Affiche();
  texte_->scrollToAnchor(ancre);  // once shown, when the text has its width
}

void TAide::Affiche() {
  // Opened over a modal window (F1 in a dialog), the help must take the keyboard and the mouse
  // itself, or it would sit there blocked until the dialog closes.
  const QWidget* modale = QApplication::activeModalWidget();
  const bool surModale = modale && modale != this;
  // The modality changes only while the window is hidden, as Qt applies it on the next show. When
  // it already matches, the window is only shown and raised.
  if (surModale != (windowModality() != Qt::NonModal)) {
    hide();
    setWindowModality(surModale ? Qt::ApplicationModal : Qt::NonModal);
  }
  show();
  raise();
  activateWindow();
}

QString TAide::rubriqueCourante() const {
  const int i = sommaire_->currentRow();
  // Returns an empty anchor when no contents row is current.
  return i >= 0 && i < rubriques_.size() ? rubriques_[i].ancre : QString();
}

// An anchor that names no topic falls back to the contents.
void TAide::MontreRubrique(const QString& ancre) {
  for (const auto& r : rubriques_)
    if (r.ancre == ancre) {
      onglets_->setCurrentIndex(0);
      Montre(ancre);
      return;
    }
  Sommaire();
}

void TAide::Sommaire() {
  onglets_->setCurrentIndex(0);
  // If the row changes, its topic is shown through currentRowChanged, and the text then scrolls to
  // the "sommaire" anchor.
  sommaire_->setCurrentRow(0);
  Montre(QStringLiteral("sommaire"));
  sommaire_->setFocus();
}

void TAide::Rechercher(const QString& motCle) {
  onglets_->setCurrentIndex(1);
  motCle_->setText(motCle);
  // Called even when setText left the text unchanged and so emitted no textChanged, so the results
  // are always rebuilt.
  MetAJourRecherche();
  Affiche();
  motCle_->setFocus();
}

void TAide::UtiliserAide() {
  onglets_->setCurrentIndex(2);
  Montre(QStringLiteral("utiliser-aide"));
}

void TAide::Sujet(int numero) {
  static const char* const ancres[] = {"fichier", "tirages", "stats",       "jeux",
                                       "gestion", "options", "utilitaires", "aide"};
  // Menu numbers 3 to 10 map in order onto the eight anchors: 3 gives "fichier" and 10 gives
  // "aide". Any other number shows the contents.
  if (numero >= 3 && numero <= 10)
    MontreRubrique(QString::fromLatin1(ancres[numero - 3]));
  else
    Sommaire();
}

}  // namespace ryx::app

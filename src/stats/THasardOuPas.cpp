#include "stats/THasardOuPas.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/draws/Tirages.hpp"

namespace ryx::stats {

namespace {

constexpr int kLargeur = 470;
constexpr int kHautPanneau = 33;
const QString kExplicationRetard =
    QStringLiteral("p est la probabilité que, par hasard, l'un des %1 numéros soit au moins aussi en retard.");

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A wrapped label for a line of explanation, in the colour of secondary text.
QLabel* Explication(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setWordWrap(true);
  l->setForegroundRole(QPalette::PlaceholderText);
  return l;
}

}  // namespace

QString Decimal(double x, int decimales) {
  const double echelle = std::pow(10.0, decimales);
  const long long fixe = std::llround(std::fabs(x) * echelle);
  const auto entiers = static_cast<int>(fixe / static_cast<long long>(echelle));
  QString texte = Q(Milliers(entiers, kEspaceInsecable));
  if (decimales > 0)
    texte += QLatin1Char(',') +
             QStringLiteral("%1").arg(fixe % static_cast<long long>(echelle), decimales, 10, QLatin1Char('0'));
  return x < 0 && fixe != 0 ? QLatin1Char('-') + texte : texte;
}

THasardOuPas::THasardOuPas(QWidget* parent)
    : TFenetreStat(parent, QStringLiteral("Hasard ou pas ?"), kLargeur, 300, kLargeur - 91) {
  boutonAide_ = new QPushButton(QStringLiteral("&Aide"), panneau());
  boutonAide_->setGeometry(kLargeur - 172, 4, 75, 25);
  boutonAide_->setAutoDefault(false);
  // The help topic is the window's own, the one F1 opens: the button does what the key does.
  connect(boutonAide_, &QPushButton::clicked, this, [this] {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(this, &f1);
  });

  contenu_ = new QWidget(this);
  auto* colonne = new QVBoxLayout(contenu_);
  colonne->setContentsMargins(12, 10, 12, 12);
  colonne->setSpacing(8);
  auto* verdict = new QLabel(contenu_);
  verdict->setObjectName(QStringLiteral("verdict"));
  verdict->setWordWrap(true);
  QFont gras = verdict->font();
  gras.setBold(true);
  gras.setPointSizeF(gras.pointSizeF() * 1.15);
  verdict->setFont(gras);
  verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
  colonne->addWidget(verdict);

  // A section: its title, then its figures, one line each, label then value.
  const auto section = [&](const QString& titre, std::initializer_list<std::pair<const char*, const char*>> lignes,
                           const QString& explication = {}) {
    auto* boite = new QGroupBox(titre, contenu_);
    auto* formulaire = new QFormLayout(boite);
    formulaire->setContentsMargins(10, 6, 10, 6);
    formulaire->setVerticalSpacing(2);
    for (const auto& [libelle, nom] : lignes) {
      auto* valeur = new QLabel(boite);
      valeur->setObjectName(QString::fromLatin1(nom));
      valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
      formulaire->addRow(QString::fromUtf8(libelle), valeur);
    }
    if (!explication.isEmpty()) formulaire->addRow(Explication(explication, boite));
    colonne->addWidget(boite);
    sections_ << boite;
    return boite;
  };
  section(QStringLiteral("Sorties des numéros"),
          {{"X² corrigé :", "khiDeuxNumeros"}, {"Degrés de liberté :", "ddlNumeros"}, {"p :", "pNumeros"}},
          QStringLiteral("Ce que donnerait le hasard : p est la probabilité d'un écart au moins aussi grand."));
  sectionChance_ = section(QStringLiteral("Sorties du N° Chance"),
                           {{"X² :", "khiDeuxChance"}, {"Degrés de liberté :", "ddlChance"}, {"p :", "pChance"}});
  // The tests of each era of the second pool's range, under a game that had several.
  auto* eres = new QLabel(sectionChance_);
  eres->setObjectName(QStringLiteral("eresChance"));
  eres->setWordWrap(true);
  eres->hide();
  qobject_cast<QFormLayout*>(sectionChance_->layout())->addRow(eres);
  section(QStringLiteral("Plus long retard"),
          {{"Numéro :", "numeroRetard"}, {"Retard :", "retard"}, {"p :", "pRetard"}},
          kExplicationRetard.arg(ReglesDe(Formule::Loto649).numerosMax))
      ->findChildren<QLabel*>()
      .constLast()
      ->setObjectName(QStringLiteral("explicationRetard"));
  QGroupBox* anormaux = section(QStringLiteral("Numéros anormaux (correction de Holm)"), {});
  auto* liste = new QLabel(anormaux);
  liste->setObjectName(QStringLiteral("anormaux"));
  liste->setWordWrap(true);
  anormaux->layout()->addWidget(liste);
  // The figures of every section in one column: the row labels (unnamed, unwrapped) as wide as the widest.
  QList<QLabel*> libelles;
  int largeurLibelles = 0;
  for (QLabel* l : contenu_->findChildren<QLabel*>())
    if (l->objectName().isEmpty() && !l->wordWrap()) {
      libelles << l;
      largeurLibelles = std::max(largeurLibelles, l->sizeHint().width());
    }
  for (QLabel* l : libelles) l->setMinimumWidth(largeurLibelles);
  Init(HasardOuPas{});
}

QLabel* THasardOuPas::valeur(const char* nom) const {
  return contenu_->findChild<QLabel*>(QString::fromLatin1(nom));
}

void THasardOuPas::Init(const HasardOuPas& h) {
  // "p = 0,78" stays on one line when the verdict wraps.
  valeur("verdict")->setText(Q(h.verdict).replace(QStringLiteral("p = "), QStringLiteral("p\u00A0=\u00A0")));
  // Without a draw there is no figure to show: the verdict says so alone.
  const bool figures = h.tirages > 0;
  for (QGroupBox* s : sections_) s->setVisible(figures);
  sectionChance_->setVisible(figures && h.chance.has_value());
  valeur("khiDeuxNumeros")->setText(Decimal(h.frequences.statistique, 2));
  valeur("ddlNumeros")->setText(QString::number(h.frequences.ddl));
  valeur("pNumeros")->setText(Q(TexteProba(h.frequences.p)));
  if (h.chance) {
    valeur("khiDeuxChance")->setText(Decimal(h.chance->statistique, 2));
    valeur("ddlChance")->setText(QString::number(h.chance->ddl));
    valeur("pChance")->setText(Q(TexteProba(h.chance->p)));
  }
  valeur("numeroRetard")->setText(QString::number(h.numeroRetard));
  valeur("retard")->setText(Q(Milliers(h.retard, kEspaceInsecable)) +
                            (h.retard > 1 ? QStringLiteral(" tirages") : QStringLiteral(" tirage")));
  valeur("pRetard")->setText(Q(TexteProba(h.pRetard)));
  QStringList anormaux;
  for (int n : h.anormaux) anormaux << QString::number(n);
  valeur("anormaux")->setText(anormaux.isEmpty() ? QStringLiteral("aucun") : anormaux.join(QStringLiteral(", ")));

  // The Lotos' words, until a game names its own.
  sectionChance_->setTitle(QStringLiteral("Sorties du N° Chance"));
  valeur("eresChance")->hide();
  valeur("explicationRetard")->setText(kExplicationRetard.arg(ReglesDe(Formule::Loto649).numerosMax));
  Ajuste();
}

void THasardOuPas::Init(const HasardOuPas& h, const Regles& r) {
  Init(h);
  const Boules& b = EreCourante(r).second;
  const QString nom = QString::fromUtf8(b.nom.data(), static_cast<qsizetype>(b.nom.size()));
  // "Étoiles" in a sentence: "des étoiles"; "Numéro dream": "du numéro dream"; "N° Chance" kept.
  const bool pluriel = nom.endsWith(QLatin1Char('s'));
  const QString dans = nom.size() > 1 && nom[1].isLower() ? nom.left(1).toLower() + nom.mid(1) : nom;
  sectionChance_->setTitle(
      QStringLiteral("Sorties %1%2").arg(pluriel ? QStringLiteral("des ") : QStringLiteral("du "), dans));
  QStringList lignes;
  if (r.eres.size() > 1)
    for (const TestEre& e : h.eres)
      // A figure stays with its sign when the line wraps.
      lignes << QStringLiteral("De 1 à %1 depuis le %2 : %3 tirage%4, X²\u00A0=\u00A0%5, p\u00A0=\u00A0%6")
                    .arg(e.max)
                    .arg(Q(DateTexte(e.depuis)), Q(Milliers(e.tirages, kEspaceInsecable)),
                         e.tirages > 1 ? QStringLiteral("s") : QString(), Decimal(e.test.statistique, 2),
                         Q(TexteProba(e.test.p)));
  valeur("eresChance")->setText(lignes.join(QLatin1Char('\n')));
  valeur("eresChance")->setVisible(!lignes.isEmpty());
  valeur("explicationRetard")->setText(kExplicationRetard.arg(r.numerosMax));
  Ajuste();
}

void THasardOuPas::Ajuste() {
  // The window is as tall as what it shows, the verdict wrapped to its width.
  QLayout* colonne = contenu_->layout();
  colonne->invalidate();
  const int hauteur = colonne->totalHeightForWidth(kLargeur);
  contenu_->setGeometry(0, kHautPanneau, kLargeur, hauteur);
  setFixedSize(kLargeur, kHautPanneau + hauteur);
}

}  // namespace ryx::stats

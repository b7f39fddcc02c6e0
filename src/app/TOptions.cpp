/*
 * Builds and drives the "Fixer les options" dialog: an editable combo box for the complementary
 * number and a two-character field for the period. A caller runs Init with the current settings
 * before showing it, then Result once it is closed. Init records whether the stored period fits
 * the field, and Result uses that flag with the field's modified state to decide whether a period
 * is written back at all.
 */
#include "app/TOptions.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app/Reglages.hpp"

namespace ryx::app {

TOptions::TOptions(QWidget* parent) : DialogueOk(parent, QStringLiteral("Fixer les options"), 321, 97) {
  auto* etiquetteComplementaire = new QLabel(QStringLiteral("Complémentaire"), this);
  etiquetteComplementaire->move(8, 20);
  choixComplementaire_ = new QComboBox(this);
  choixComplementaire_->setEditable(true);
  choixComplementaire_->addItems({QStringLiteral("Oui"), QStringLiteral("Non")});
  choixComplementaire_->setGeometry(136, 16, 65, 23);
  etiquetteComplementaire->setBuddy(choixComplementaire_);
  noteComplementaire_ = new QLabel(QStringLiteral("(Loto 6/49 seulement)"), this);
  noteComplementaire_->setObjectName(QStringLiteral("noteComplementaire"));
  noteComplementaire_->move(8, 36);
  noteComplementaire_->hide();

  auto* etiquettePeriode = new QLabel(QStringLiteral("Périodes de sorties"), this);
  etiquettePeriode->move(8, 56);
  champPeriode_ = new QLineEdit(this);
  champPeriode_->setInputMask(QStringLiteral("##;_"));  // two characters, each a digit or a sign
  champPeriode_->setGeometry(136, 52, 41, 23);
  etiquettePeriode->setBuddy(champPeriode_);

  PlaceBoutons({232, 16}, {232, 48});

  // The Tab cycle goes period, Annuler, OK, then the combo box, so it starts from the field that
  // showEvent focuses.
  setTabOrder(champPeriode_, boutonAnnuler());
  setTabOrder(boutonAnnuler(), boutonOk());
  setTabOrder(boutonOk(), choixComplementaire_);
}

void TOptions::showEvent(QShowEvent* e) {
  // Each showing starts on the period, whatever had the focus when the dialog last closed.
  champPeriode_->setFocus();
  DialogueOk::showEvent(e);
}

void TOptions::Init(bool complementaire, std::int32_t periode, Formule formule) {
  // The combo box is editable, so its text is set directly rather than by choosing an index.
  choixComplementaire_->setEditText(complementaire ? QStringLiteral("Oui") : QStringLiteral("Non"));
  const bool sansComplementaire = !ReglesDe(formule).complementaire;
  choixComplementaire_->setEnabled(!sansComplementaire);
  noteComplementaire_->setVisible(sansComplementaire);
  // A period that two characters cannot show (possible only from an edited settings file)
  // leaves the field blank; the period is then kept unless the user types a new one.
  const QString texte = QString::number(periode);
  // For example, 150 gives "150", three characters: the field is left blank and the flag set; 12
  // or -5 fit and are shown.
  periodeHorsChamp_ = texte.size() > 2;
  champPeriode_->setText(periodeHorsChamp_ ? QString() : texte);
  // Cleared so that Result can tell whether the user typed in the field after Init.
  champPeriode_->setModified(false);
}

QString TOptions::Result(bool& complementaire, std::int32_t& periode) const {
  // Without "OK" both outputs are left as they were and no message is returned.
  if (!ok()) return {};
  complementaire = choixComplementaire_->currentText() == QStringLiteral("Oui");
  // A blank field standing for an out-of-range period that the user left alone keeps the caller's
  // period.
  if (periodeHorsChamp_ && !champPeriode_->isModified()) return {};
  const QString texte = champPeriode_->text();
  const auto valeur = ConvertitEntier(texte.toStdString());
  // `complementaire` has already been written by this point; only `periode` is left unchanged.
  if (!valeur) return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte);
  periode = *valeur;
  return {};
}

}  // namespace ryx::app

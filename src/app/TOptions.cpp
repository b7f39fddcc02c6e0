#include "app/TOptions.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app/Reglages.hpp"

namespace ryx::app {

TOptions::TOptions(QWidget* parent) : DialogueOk(parent, QStringLiteral("Fixer les options"), 321, 97) {
  auto* l1 = new QLabel(QStringLiteral("Complémentaire"), this);
  l1->move(8, 20);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setEditable(true);
  ComboBox1->addItems({QStringLiteral("Oui"), QStringLiteral("Non")});
  ComboBox1->setGeometry(136, 16, 65, 23);
  l1->setBuddy(ComboBox1);

  auto* l2 = new QLabel(QStringLiteral("Périodes de sorties"), this);
  l2->move(8, 56);
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setInputMask(QStringLiteral("##;_"));  // two characters, each a digit or a sign
  MaskEdit1->setGeometry(136, 52, 41, 23);
  l2->setBuddy(MaskEdit1);

  PlaceBoutons({232, 16}, {232, 48});

  setTabOrder(MaskEdit1, boutonAnnuler());
  setTabOrder(boutonAnnuler(), boutonOk());
  setTabOrder(boutonOk(), ComboBox1);
}

void TOptions::showEvent(QShowEvent* e) {
  MaskEdit1->setFocus();
  DialogueOk::showEvent(e);
}

void TOptions::Init(bool complementaire, std::int32_t periode) {
  ComboBox1->setEditText(complementaire ? QStringLiteral("Oui") : QStringLiteral("Non"));
  // A period that two characters cannot show (possible only from an edited settings file)
  // leaves the field blank; the period is then kept unless the user types a new one.
  const QString texte = QString::number(periode);
  periodeHorsChamp_ = texte.size() > 2;
  MaskEdit1->setText(periodeHorsChamp_ ? QString() : texte);
  MaskEdit1->setModified(false);
}

QString TOptions::Result(bool& complementaire, std::int32_t& periode) const {
  if (!ok()) return {};
  complementaire = ComboBox1->currentText() == QStringLiteral("Oui");
  if (periodeHorsChamp_ && !MaskEdit1->isModified()) return {};
  const QString texte = MaskEdit1->text();
  const auto valeur = ConvertitEntier(texte.toStdString());
  if (!valeur) return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte);
  periode = *valeur;
  return {};
}

}  // namespace ryx::app

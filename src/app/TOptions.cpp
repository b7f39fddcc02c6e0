#include "app/TOptions.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app/Reglages.hpp"

namespace ryx::app {

TOptions::TOptions(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Fixer les options"));
  setFixedSize(321, 97);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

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

  Button1 = new QPushButton(QStringLiteral("Annuler"), this);
  Button1->setGeometry(232, 16, 75, 25);
  Button2 = new QPushButton(QStringLiteral("OK"), this);
  Button2->setGeometry(232, 48, 75, 25);
  Button1->setAutoDefault(false);
  Button2->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TOptions::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TOptions::Button2Click);

  setTabOrder(MaskEdit1, Button1);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, ComboBox1);
}

void TOptions::showEvent(QShowEvent* e) {
  ok_ = false;
  MaskEdit1->setFocus();
  QDialog::showEvent(e);
}

void TOptions::Button1Click() {
  ok_ = false;
  reject();
}

void TOptions::Button2Click() {
  ok_ = true;
  accept();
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
  if (!ok_) return {};
  complementaire = ComboBox1->currentText() == QStringLiteral("Oui");
  if (periodeHorsChamp_ && !MaskEdit1->isModified()) return {};
  const QString texte = MaskEdit1->text();
  const auto valeur = ConvertitEntier(texte.toStdString());
  if (!valeur) return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte);
  periode = *valeur;
  return {};
}

}  // namespace ryx::app

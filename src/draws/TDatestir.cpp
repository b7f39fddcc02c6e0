#include "draws/TDatestir.hpp"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "ui/Dates.hpp"
#include "ui/Services.hpp"

namespace ryx::draws {

namespace {
QDateEdit* ChampDate(QWidget* parent, const QString& etiquette, int y) {
  auto* champ = new QDateEdit(parent);
  champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  champ->setCalendarPopup(true);
  champ->setGeometry(48, y, 129, 24);
  auto* l = new QLabel(etiquette, parent);
  l->move(16, y + 8);
  l->setBuddy(champ);
  return champ;
}
}  // namespace

TDatestir::TDatestir(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Imprimer tirages"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(294, 129);

  DateTimePicker1 = ChampDate(this, QStringLiteral("Du"), 24);
  DateTimePicker2 = ChampDate(this, QStringLiteral("Au"), 72);
  Button1 = new QPushButton(QStringLiteral("Annuler"), this);
  Button1->setGeometry(200, 24, 75, 25);
  Button1->setAutoDefault(false);
  Button2 = new QPushButton(QStringLiteral("OK"), this);
  Button2->setGeometry(200, 72, 75, 25);
  Button2->setDefault(true);  // Enter in a date field prints
  connect(Button1, &QPushButton::clicked, this, &TDatestir::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDatestir::Button2Click);

  setTabOrder(DateTimePicker1, DateTimePicker2);
  setTabOrder(DateTimePicker2, Button2);
  setTabOrder(Button2, Button1);
}

void TDatestir::showEvent(QShowEvent* e) {
  ok_ = false;
  const QDate aujourdhui = ui::Services::horloge().maintenant().date();
  DateTimePicker1->setDate(aujourdhui);
  DateTimePicker2->setDate(aujourdhui);
  DateTimePicker1->setFocus();
  QDialog::showEvent(e);
}

void TDatestir::Button1Click() {
  ok_ = false;
  reject();
}

void TDatestir::Button2Click() {
  ok_ = true;
  accept();
}

void TDatestir::Result(std::int32_t& du, std::int32_t& au) const {
  du = 0;
  if (!ok_) return;
  du = ui::DepuisQDate(DateTimePicker1->date());
  au = ui::DepuisQDate(DateTimePicker2->date());
}

}  // namespace ryx::draws

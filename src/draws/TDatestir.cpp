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

TDatestir::TDatestir(QWidget* parent) : DialogueOk(parent, QStringLiteral("Imprimer tirages"), 294, 129) {

  DateTimePicker1 = ChampDate(this, QStringLiteral("Du"), 24);
  DateTimePicker2 = ChampDate(this, QStringLiteral("Au"), 72);
  PlaceBoutons({200, 24}, {200, 72});  // Enter in a date field prints

  setTabOrder(DateTimePicker1, DateTimePicker2);
  setTabOrder(DateTimePicker2, Button2);
  setTabOrder(Button2, Button1);
}

void TDatestir::showEvent(QShowEvent* e) {
  const QDate aujourdhui = ui::Services::horloge().maintenant().date();
  DateTimePicker1->setDate(aujourdhui);
  DateTimePicker2->setDate(aujourdhui);
  DateTimePicker1->setFocus();
  DialogueOk::showEvent(e);
}

void TDatestir::Result(std::int32_t& du, std::int32_t& au) const {
  du = 0;
  if (!ok()) return;
  du = ui::DepuisQDate(DateTimePicker1->date());
  au = ui::DepuisQDate(DateTimePicker2->date());
}

}  // namespace ryx::draws

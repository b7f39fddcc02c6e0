#include "draws/TDatestir.hpp"

#include <QLabel>
#include <QPushButton>

#include "ui/ChampDate.hpp"
#include "ui/Dates.hpp"
#include "ui/Services.hpp"

namespace ryx::draws {

namespace {
ui::ChampDate* Champ(QWidget* parent, const QString& etiquette, int y) {
  ui::OptionsDate options;
  options.vide = ui::OptionsDate::Vide::Refuse;
  auto* champ = new ui::ChampDate(parent, options);
  champ->setGeometry(48, y, 129, 24);
  auto* l = new QLabel(etiquette, parent);
  l->move(16, y + 4);
  l->setBuddy(champ);
  return champ;
}
}  // namespace

TDatestir::TDatestir(QWidget* parent) : DialogueOk(parent, QStringLiteral("Imprimer tirages"), 294, 129) {
  champDu_ = Champ(this, QStringLiteral("&Du"), 24);
  champAu_ = Champ(this, QStringLiteral("&Au"), 72);
  PlaceBoutons({200, 24}, {200, 72});  // Enter in a date field prints

  setTabOrder(champDu_, champAu_);
  setTabOrder(champAu_, boutonOk());
  setTabOrder(boutonOk(), boutonAnnuler());
}

void TDatestir::Init(std::int32_t du, std::int32_t au) {
  du_ = du;
  au_ = au;
}

void TDatestir::showEvent(QShowEvent* e) {
  // Without a range given, today: a dialog never opens on blank fields.
  const std::int32_t aujourdhui = ui::DepuisQDate(ui::Services::temps().maintenant().date());
  champDu_->setDate(du_ ? du_ : aujourdhui);
  champAu_->setDate(au_ ? au_ : aujourdhui);
  champDu_->setFocus();
  DialogueOk::showEvent(e);
}

bool TDatestir::PeutValider() {
  return champDu_->Valide() && champAu_->Valide();
}

void TDatestir::Result(std::int32_t& du, std::int32_t& au) const {
  du = 0;
  if (!ok()) return;
  du = champDu_->date();
  au = champAu_->date();
}

}  // namespace ryx::draws

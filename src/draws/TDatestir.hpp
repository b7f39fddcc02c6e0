#pragma once

#include <cstdint>

#include "ui/DialogueOk.hpp"

namespace ryx::ui {
class ChampDate;
}

namespace ryx::draws {

/// "Imprimer tirages": the range of dates of the draws to print. Every showing starts on the
/// range `Init` gave (the caller proposes the month of the latest draw).
class TDatestir : public ui::DialogueOk {
  Q_OBJECT
 public:
  explicit TDatestir(QWidget* parent = nullptr);

  /// The two dates (yyyymmdd) the next showing starts with.
  void Init(std::int32_t du, std::int32_t au);

  /// `du` := 0, then, after "OK", `du` and `au` := the two dates as yyyymmdd (`au` is left as
  /// it was otherwise).
  void Result(std::int32_t& du, std::int32_t& au) const;

  ui::ChampDate* champDu() const { return champDu_; }
  ui::ChampDate* champAu() const { return champAu_; }

 protected:
  void showEvent(QShowEvent* e) override;
  /// Both dates must be whole dates before the print starts.
  bool PeutValider() override;

 private:
  ui::ChampDate* champDu_;
  ui::ChampDate* champAu_;
  std::int32_t du_ = 0, au_ = 0;
};

}  // namespace ryx::draws

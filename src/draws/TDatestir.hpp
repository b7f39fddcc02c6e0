#pragma once

#include "ui/DialogueOk.hpp"
#include <cstdint>

class QDateEdit;

namespace ryx::draws {

/// "Imprimer tirages": the range of dates of the draws to print. Every showing starts with both
/// dates at today.
class TDatestir : public ui::DialogueOk {
  Q_OBJECT
 public:
  explicit TDatestir(QWidget* parent = nullptr);

  /// `du` := 0, then, after "OK", `du` and `au` := the two dates as yyyymmdd (`au` is left as
  /// it was otherwise).
  void Result(std::int32_t& du, std::int32_t& au) const;

  QDateEdit* champDu() const { return DateTimePicker1; }
  QDateEdit* champAu() const { return DateTimePicker2; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QDateEdit* DateTimePicker1;  // "Du"
  QDateEdit* DateTimePicker2;  // "Au"
};

}  // namespace ryx::draws

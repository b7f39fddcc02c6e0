#pragma once

#include <QDialog>
#include <cstdint>

class QDateEdit;
class QPushButton;

namespace ryx::draws {

/// "Imprimer tirages": the range of dates of the draws to print. Every showing starts with both
/// dates at today.
class TDatestir : public QDialog {
  Q_OBJECT
 public:
  explicit TDatestir(QWidget* parent = nullptr);

  /// `du` := 0, then, after "OK", `du` and `au` := the two dates as yyyymmdd (`au` is left as
  /// it was otherwise).
  void Result(std::int32_t& du, std::int32_t& au) const;

  QDateEdit* champDu() const { return DateTimePicker1; }
  QDateEdit* champAu() const { return DateTimePicker2; }
  QPushButton* boutonAnnuler() const { return Button1; }
  QPushButton* boutonOk() const { return Button2; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Button1Click();
  void Button2Click();

  QDateEdit* DateTimePicker1;  // "Du"
  QDateEdit* DateTimePicker2;  // "Au"
  QPushButton* Button1;        // "Annuler"
  QPushButton* Button2;        // "OK"
  bool ok_ = false;
};

}  // namespace ryx::draws

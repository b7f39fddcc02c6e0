#pragma once

#include <cstdint>

#include "ui/DialogueOk.hpp"

class QComboBox;
class QLineEdit;

namespace ryx::app {

/// "Fixer les options": the complementary number and the length of the period.
class TOptions : public ui::DialogueOk {
  Q_OBJECT
 public:
  explicit TOptions(QWidget* parent = nullptr);

  void Init(bool complementaire, std::int32_t periode);
  /// After "OK": the combo box's choice goes into `complementaire`, then the typed period into
  /// `periode`. When the period does not convert, `periode` is left and the French message of
  /// the failed conversion is returned; otherwise the returned text is empty.
  QString Result(bool& complementaire, std::int32_t& periode) const;

  QComboBox* choixComplementaire() const { return choixComplementaire_; }
  QLineEdit* champPeriode() const { return champPeriode_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QComboBox* choixComplementaire_;  // "Oui" or "Non"
  QLineEdit* champPeriode_;
  bool periodeHorsChamp_ = false;
};

}  // namespace ryx::app

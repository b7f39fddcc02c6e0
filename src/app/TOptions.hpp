#pragma once

#include <cstdint>

#include "core/Formule.hpp"
#include "ui/DialogueOk.hpp"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ryx::app {

/// "Fixer les options": the complementary number and the length of the period.
class TOptions : public ui::DialogueOk {
  Q_OBJECT
 public:
  explicit TOptions(QWidget* parent = nullptr);

  /// The settings shown; under a formula without complementary number (5/49) the choice is
  /// shown as applying to the 6/49 only, and cannot be changed.
  void Init(bool complementaire, std::int32_t periode, Formule formule = Formule::Loto649);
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
  QLabel* noteComplementaire_;      // shown under a formula without complementary number
  QLineEdit* champPeriode_;
  bool periodeHorsChamp_ = false;
};

}  // namespace ryx::app

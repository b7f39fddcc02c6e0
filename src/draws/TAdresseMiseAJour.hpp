#pragma once

#include <filesystem>

#include "core/Formule.hpp"
#include "ui/DialogueOk.hpp"

class QLabel;
class QLineEdit;

namespace ryx::draws {

/// "Adresse de mise à jour...": the address the draws update downloads the archive of the game
/// shown from, and that game's default; "OK" writes it into the data folder.
class TAdresseMiseAJour : public ui::DialogueOk {
  Q_OBJECT
 public:
  explicit TAdresseMiseAJour(QWidget* parent = nullptr);

  /// The next showing is on the address of game `f` in the data folder `dossier`.
  void Init(const std::filesystem::path& dossier, Formule f);

  QLineEdit* champ() const { return champ_; }
  QLabel* parDefaut() const { return parDefaut_; }
  QPushButton* boutonDefaut() const { return boutonDefaut_; }

 protected:
  /// An address of http or https, or none (the default): written, or the dialog stays open
  /// saying why.
  bool PeutValider() override;

 private:
  QLabel* titre_;
  QLineEdit* champ_;
  QLabel* parDefaut_;
  QPushButton* boutonDefaut_;
  std::filesystem::path dossier_;
  Formule formule_ = Formule::Loto549;
};

}  // namespace ryx::draws

#pragma once

#include <QDialog>

class QPushButton;

namespace ryx::ui {

/// A fixed dialog closed by "OK" or "Annuler": its values are read back only when "OK" closed
/// it. "Annuler", Escape and the close box all count as "Annuler".
class DialogueOk : public QDialog {
  Q_OBJECT
 public:
  DialogueOk(QWidget* parent, const QString& titre, int largeur, int hauteur);

  bool ok() const { return ok_; }
  QPushButton* boutonAnnuler() const { return boutonAnnuler_; }
  QPushButton* boutonOk() const { return boutonOk_; }

 protected:
  /// Places the two buttons (75 × 25); "OK" is the default button.
  void PlaceBoutons(QPoint annuler, QPoint ok);
  void showEvent(QShowEvent* e) override;
  /// Checked when "OK" is chosen: false keeps the dialog open (the field at fault has said why).
  virtual bool PeutValider() { return true; }

  QPushButton* boutonAnnuler_;
  QPushButton* boutonOk_;

 private:
  void Annule();
  void Valide();

  bool ok_ = false;
};

}  // namespace ryx::ui

#pragma once

#include <QWidget>

class QToolButton;

namespace ryx::utilitaires {

/// An up-down spin button: two small arrow buttons one above the other.
class BoutonHautBas : public QWidget {
  Q_OBJECT
 public:
  explicit BoutonHautBas(QWidget* parent);
  QToolButton* haut() const { return haut_; }
  QToolButton* bas() const { return bas_; }

 signals:
  void monte();
  void descend();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QToolButton* haut_;
  QToolButton* bas_;
};

}  // namespace ryx::utilitaires

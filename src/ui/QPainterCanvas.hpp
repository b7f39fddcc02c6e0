#pragma once

#include <QFont>
#include <QPainter>
#include <functional>

#include "core/canvas.hpp"

namespace ryx::ui {

QColor VersQColor(Couleur c);

/// The canvas painted with QPainter, on a window or on a printer page.
class QPainterCanvas : public Canvas {
 public:
  /// `largeurMm`/`hauteurMm`: the printable size in millimetres (0 on a window).
  QPainterCanvas(QPainter& painter, int largeur, int hauteur, int largeurMm = 0, int hauteurMm = 0);

  void setPen(int largeur, Couleur c) override;
  void setBrush(Couleur c) override;
  void clearBrush() override;
  void setFont(std::string_view nom, int points, bool gras) override;
  void setTextColor(Couleur c) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void line(int x1, int y1, int x2, int y2) override;
  void text(int x, int y, std::string_view utf8) override;
  int textWidth(std::string_view utf8) override;
  int textHeight(std::string_view utf8) override;
  void newPage() override;
  int pageWidth() const override { return largeur_; }
  int pageHeight() const override { return hauteur_; }
  int pageWidthMm() const override { return largeurMm_; }
  int pageHeightMm() const override { return hauteurMm_; }

  /// Called for a new page on a printer; a window has none.
  std::function<void()> pageSuivante;

 private:
  QPainter& p_;
  int largeur_, hauteur_, largeurMm_, hauteurMm_;
  QPen pen_;
  QBrush brush_;
  QColor texte_ = Qt::black;
};

}  // namespace ryx::ui

#pragma once

#include <string>
#include <vector>

#include "core/canvas.hpp"

namespace ryx {

/// A canvas that keeps every call, for tests to check coordinates, texts and colours exactly.
/// Text is measured as `largeurCaractere` units a character (counted in UTF-8 code points)
/// and `hauteurTexte` units high.
class RecordingCanvas : public Canvas {
 public:
  enum class Type { Rectangle, FillRect, Line, Text, NewPage };
  struct Op {
    Type type = Type::Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string texte;
    int penWidth = 1;
    Couleur pen, brush, textColor;
    bool brushed = true;
    std::string font;
    int points = 0;
    bool bold = false;
    int page = 0;
  };

  RecordingCanvas(int largeur = 640, int hauteur = 480, int largeurMm = 0, int hauteurMm = 0);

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

  const std::vector<Op>& ops() const { return ops_; }
  std::vector<Op> ops(Type t) const;
  /// The texts drawn, in order; on one page only when `page` is 0 or more.
  std::vector<Op> texts(int page = -1) const;
  int pages() const { return page_ + 1; }
  /// The first text drawn equal to `texte`, or nullptr.
  const Op* findText(std::string_view texte) const;

  int largeurCaractere = 7;
  int hauteurTexte = 13;

 private:
  Op etat(Type t) const;

  int largeur_, hauteur_, largeurMm_, hauteurMm_;
  std::vector<Op> ops_;
  int penWidth_ = 1;
  Couleur pen_ = couleurs::Noir, brush_ = couleurs::Blanc, textColor_ = couleurs::Noir;
  bool brushed_ = true;
  std::string font_ = "Arial";
  int points_ = 10;
  bool bold_ = false;
  int page_ = 0;
};

}  // namespace ryx

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ryx {

struct Couleur {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Couleur&) const = default;
};

namespace couleurs {
inline constexpr Couleur Noir{0, 0, 0};
inline constexpr Couleur Blanc{255, 255, 255};
inline constexpr Couleur Rouge{255, 0, 0};
inline constexpr Couleur Vert{0, 128, 0};
inline constexpr Couleur Bleu{0, 0, 255};
inline constexpr Couleur Jaune{255, 255, 0};
inline constexpr Couleur Gris{128, 128, 128};
inline constexpr Couleur Argent{192, 192, 192};
inline constexpr Couleur Marine{0, 0, 128};
inline constexpr Couleur Bordeaux{128, 0, 0};
inline constexpr Couleur Sarcelle{0, 128, 128};
inline constexpr Couleur Olive{128, 128, 0};
inline constexpr Couleur Violet{128, 0, 128};
inline constexpr Couleur Citron{0, 255, 0};
inline constexpr Couleur Fuchsia{255, 0, 255};
inline constexpr Couleur Cyan{0, 255, 255};
}  // namespace couleurs

/// The surface that graphs and printed pages are drawn on, in whole device units from the
/// top-left corner: a window's client pixels, or a printer page's printable area.
/// Shapes follow the usual raster rules: a rectangle from (x1, y1) to (x2, y2) covers x1..x2-1
/// and y1..y2-1, and a line from (x1, y1) to (x2, y2) does not paint its last point.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void setPen(int largeur, Couleur c) = 0;
  /// Shapes are filled with this colour from now on.
  virtual void setBrush(Couleur c) = 0;
  /// Shapes are left hollow from now on.
  virtual void clearBrush() = 0;
  /// Font by name, size in points and weight; texts are drawn in black unless told otherwise.
  virtual void setFont(std::string_view nom, int points, bool gras) = 0;
  virtual void setTextColor(Couleur c) = 0;

  /// Outline with the pen, inside with the brush (unless it is cleared).
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  /// Inside with the brush, no outline.
  virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  /// UTF-8 text placed by its top-left corner, on a transparent background.
  virtual void text(int x, int y, std::string_view utf8) = 0;
  virtual int textWidth(std::string_view utf8) = 0;
  virtual int textHeight(std::string_view utf8) = 0;

  /// Printing only: the next page. A window ignores it.
  virtual void newPage() = 0;
  /// Printable area in device units and in whole millimetres, as the device reports it.
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  virtual int pageWidthMm() const = 0;
  virtual int pageHeightMm() const = 0;
};

}  // namespace ryx

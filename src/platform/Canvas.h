// The retained drawing surface of an image control: a Format_RGB32 QImage with a pen, a brush and
// a font, drawn pixel-exactly (no antialiasing of lines and fills) so that flood fills can rely on
// the colours of the lines around an area.
//
// Pixel rules, which the board painter and its flood fills depend on:
// - Every pixel is opaque; colours are TColor values ($00BBGGRR).
// - A line of pen width w covers, across its direction, the w pixels from p - (w-1)/2 to p + w/2.
//   Along its direction a line of width 1 covers both end points: the last pixel IS drawn. A wider
//   line stops (w-1)/2 pixels short of each end point, so that the w x w square centred on an end
//   point belongs to no line; where a LineTo continues from the previous LineTo, and where a LineTo
//   returns to the point of the last MoveTo, that square is filled as a square join. So a closed
//   outline (MoveTo, four LineTo) has full corners, while a lone wide line ends exactly where the
//   perpendicular 1-pixel lines through its end points take over: repainting one wall segment in
//   white never cuts the thin lines that cross at its ends.
//   Horizontal and vertical lines are written straight into the image; a slanted line goes through
//   an aliased QPainter with a flat cap and ends at the same points.
// - A rectangle fill covers the rectangle's pixels, right and bottom edges excluded (QRect's
//   left..right inclusive as usual in Qt).
// - Text is written on an opaque box of the brush colour, TextExtent wide and high; the glyphs are
//   antialiased against that box.
// - Flood fills are 4-connected.
//
// Logical and device pixels: every coordinate above is a logical pixel. A canvas made for a
// screen of device pixel ratio r (2 on a doubled screen) keeps an image of device pixels, r times
// as wide and high, and logical pixel x covers device pixels round(x r) to round((x + 1) r) - 1.
// Lines, rectangles and dots cover exactly the device pixels of the logical pixels they cover
// above, so every shape has the same geometry in logical pixels at any ratio and every fill is
// bounded by the same lines; text is drawn at device resolution, in its box of the same logical
// extent. At ratio 1 both kinds of pixel are the same.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Color.h"

namespace kabefuda {

enum TFillStyle : uint8_t { fsSurface = 0, fsBorder = 1 };

enum TBrushStyle : uint8_t { bsSolid = 0, bsClear = 1 };

// Font styles, combined as a set.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

class Canvas {
 public:
  // A surface of width x height logical pixels at pixelRatio device pixels each way, white.
  // Negative sizes count as 0; a ratio below 1 counts as 1.
  explicit Canvas(int width = 0, int height = 0, double pixelRatio = 1);

  // A new surface of the given size: nothing drawn before is kept (it is white again). Pen, brush,
  // font and pen position stay; the ratio too, unless one is given.
  void Resize(int width, int height);
  void Resize(int width, int height, double pixelRatio);
  int Width() const { return width_; }
  int Height() const { return height_; }
  double PixelRatio() const { return ratio_; }
  // The device pixels, their device pixel ratio set to PixelRatio().
  const QImage& Image() const { return image_; }
  // The whole surface, in logical pixels; every operation is clipped to it.
  QRect ClipRect() const { return QRect(0, 0, width_, height_); }
  // The device pixels that cover a rectangle of logical pixels.
  QRect DeviceRect(const QRect& logical) const;

  void SetPenColor(TColor color) { penColor_ = color; }
  TColor PenColor() const { return penColor_; }
  // Widths below 1 draw as 1.
  void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
  int PenWidth() const { return penWidth_; }
  void SetBrushColor(TColor color) { brushColor_ = color; }
  TColor BrushColor() const { return brushColor_; }
  void SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }
  TBrushStyle BrushStyle() const { return brushStyle_; }

  // The font face is a condensed sans serif (see Canvas.cpp). Sizes are points at 96 pixels per
  // inch (12 points are 16 pixels of em height); sizes below 1 count as 1.
  void SetFontSize(int points);
  int FontSize() const { return fontPoints_; }
  void SetFontColor(TColor color) { fontColor_ = color; }
  TColor FontColor() const { return fontColor_; }
  void SetFontStyle(TFontStyles style);
  TFontStyles FontStyle() const { return fontStyle_; }
  // The QFont that text is drawn with.
  const QFont& Font() const { return font_; }

  QPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y);
  // Draws from the pen position to (x, y) with the pen, then moves the pen there.
  void LineTo(int x, int y);
  // Fills rect (Qt's inclusive QRect) with the brush; nothing with bsClear.
  void FillRect(const QRect& rect);
  // fsBorder: fills with the brush outwards from (x, y) up to pixels of color. fsSurface: fills the
  // area of pixels of color connected to (x, y). Nothing happens for a start outside the surface,
  // a border fill that starts on color, or a surface fill that starts elsewhere than on color.
  void FloodFill(int x, int y, TColor color, TFillStyle style);
  // Width and height of text in the current font; cached per font.
  QSize TextExtent(const QString& text);
  // Writes text with its box's top-left corner at (x, y).
  void TextOut(int x, int y, const QString& text);
  // The colour of a pixel, or clInvalid outside the surface.
  TColor Pixel(int x, int y) const;
  // Fills the whole surface with color, leaving pen and brush as they are.
  void Clear(TColor color);

  // The smallest rectangle holding every pixel changed since the last call, then forgets it.
  QRect TakeChangedRect();

 private:
  struct TextKey {
    QString text;
    QString fontKey;
    TColor fontColor;
    TColor brushColor;
    bool operator==(const TextKey& o) const {
      return fontColor == o.fontColor && brushColor == o.brushColor && text == o.text && fontKey == o.fontKey;
    }
  };
  friend size_t qHash(const TextKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.fontKey, key.fontColor, key.brushColor);
  }

  // The first device pixel of logical pixel x (or row y), and the logical pixel of device pixel d.
  int ToDevice(int x) const { return unitRatio_ ? x : static_cast<int>(std::floor(x * ratio_ + 0.5)); }
  int ToLogical(int d) const { return unitRatio_ ? d : static_cast<int>(std::ceil((d + 0.5) / ratio_)) - 1; }
  QRect LogicalRect(const QRect& device) const;
  void RebuildFont();
  void FillClipped(QRect rect, QRgb value);
  void DrawStraightLine(QPoint from, QPoint to);
  void DrawSlantedLine(QPoint from, QPoint to);
  void FillJoin(QPoint at);
  void MarkChanged(const QRect& rect);
  const QImage& RenderedText(const QString& text);
  void Blit(const QImage& source, int x, int y, QSize extent);
  template <typename Inside>
  void FillSpans(int x, int y, QRgb paint, Inside inside);
  void FinishSpans(QRgb fill, bool repaint);

  QImage image_;
  int width_ = 0, height_ = 0;
  double ratio_ = 1;
  bool unitRatio_ = true;
  QRect changed_;  // logical pixels

  TColor penColor_ = clBlack;
  int penWidth_ = 1;
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
  int fontPoints_ = 8;
  TColor fontColor_ = clBlack;
  TFontStyles fontStyle_ = 0;
  QFont font_;
  QString fontKey_;

  QPoint penPos_;
  QPoint pathStart_;  // the point of the last MoveTo
  int segmentsSinceMove_ = 0;

  // Text extents by font key, then by text; rendered text boxes by font, text and colours.
  QHash<QString, QHash<QString, QSize>> extents_;
  QHash<TextKey, QImage> rendered_;

  // Work lists of the flood fill, kept to spare an allocation per fill.
  struct Seed {
    int y, left, right;
    int dir;                      // +1 found below its parent, -1 above, 0 the first
    int parentLeft, parentRight;  // the parent span, painted already
  };
  struct Span {
    int y, left, right;
  };
  std::vector<Seed> seeds_;
  std::vector<Span> spans_;
};

}  // namespace kabefuda

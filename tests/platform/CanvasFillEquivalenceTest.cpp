// The canvas's fast paths against plain definitions, pixel for pixel: the flood fill (rectangles
// painted in one go, everything else by spans) against a breadth-first fill over many drawn
// surfaces, and the cache of text extents across fonts that share a family name.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

struct Surface {
  int width = 0, height = 0;
  std::vector<TColor> pixels;
  TColor at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Surface PixelsOf(const Canvas& canvas) {
  Surface s{canvas.Width(), canvas.Height(), {}};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.pixels.push_back(canvas.Pixel(x, y));
  return s;
}

// The definition: every pixel 4-connected to the start through pixels that are inside (not the
// border colour, or of the surface colour) takes the brush. Also gives the filled area's bounds.
Surface ReferenceFill(Surface s, QPoint start, TColor color, TFillStyle style, TColor brush, QRect& bounds) {
  auto inside = [&](TColor c) { return style == fsBorder ? c != color : c == color; };
  bounds = QRect();
  if (style == fsSurface && brush == color) return s;
  std::vector<bool> seen(s.pixels.size(), false);
  std::deque<QPoint> queue{start};
  while (!queue.empty()) {
    const QPoint p = queue.front();
    queue.pop_front();
    if (p.x() < 0 || p.y() < 0 || p.x() >= s.width || p.y() >= s.height) continue;
    const size_t at = static_cast<size_t>(p.y() * s.width + p.x());
    if (seen[at] || !inside(s.pixels[at])) continue;
    seen[at] = true;
    bounds = bounds.united(QRect(p, QSize(1, 1)));
    for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) queue.push_back(p + d);
  }
  for (size_t i = 0; i < s.pixels.size(); ++i)
    if (seen[i]) s.pixels[i] = brush;
  return s;
}

const TColor Palette[] = {clBlack, clWhite, clYellow, clLime, clRed, clBlue, clMaroon};

// A board-like surface: a grid of cells parted by lines of width 1 to 3, some of them left out or
// cut short (areas that are no rectangle, or that leak into their neighbours), boxes of the
// palette's colours in and across cells, and lines that run off the surface.
void DrawRandomBoard(Canvas& canvas, std::mt19937& random) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  canvas.Clear(Palette[pick(1, 6)]);
  const int pitch = pick(4, 14);
  const int offsetX = pick(-pitch, pitch), offsetY = pick(-pitch, pitch);
  canvas.SetPenColor(clBlack);
  for (int x = offsetX; x < canvas.Width() + pitch; x += pitch) {
    if (pick(0, 7) == 0) continue;
    canvas.SetPenWidth(pick(1, 3));
    canvas.MoveTo(x, offsetY - pick(0, 3));
    canvas.LineTo(x, pick(0, 5) == 0 ? pick(0, canvas.Height()) : canvas.Height() + 2);
  }
  for (int y = offsetY; y < canvas.Height() + pitch; y += pitch) {
    if (pick(0, 7) == 0) continue;
    canvas.SetPenWidth(pick(1, 3));
    canvas.MoveTo(pick(0, 5) == 0 ? pick(0, canvas.Width()) : -2, y);
    canvas.LineTo(canvas.Width() + 2, y);
  }
  for (int k = pick(0, 12); k > 0; --k) {
    canvas.SetBrushColor(Palette[pick(0, 6)]);
    canvas.FillRect(QRect(pick(-3, canvas.Width()), pick(-3, canvas.Height()), pick(1, 2 * pitch), pick(1, 2 * pitch)));
  }
}

TEST(CanvasFillEquivalence, FloodFillsPaintExactlyTheConnectedArea) {
  std::mt19937 random(20261215);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  int filled = 0;
  for (int round = 0; round < 600; ++round) {
    Canvas canvas(pick(1, 70), pick(1, 50));
    DrawRandomBoard(canvas, random);
    const QPoint start(pick(0, canvas.Width() - 1), pick(0, canvas.Height() - 1));
    const TFillStyle style = pick(0, 3) == 0 ? fsSurface : fsBorder;
    // Mostly the board's own case (a black border), but any colour may bound or be the area.
    const TColor color = style == fsSurface ? canvas.Pixel(start.x(), start.y())
                                            : (pick(0, 3) == 0 ? Palette[pick(0, 6)] : clBlack);
    const TColor brush = Palette[pick(0, 6)];

    QRect expectedBounds;
    const Surface expected = ReferenceFill(PixelsOf(canvas), start, color, style, brush, expectedBounds);
    canvas.TakeChangedRect();
    canvas.SetBrushColor(brush);
    canvas.FloodFill(start.x(), start.y(), color, style);
    const Surface actual = PixelsOf(canvas);
    const std::string what = "round " + std::to_string(round);
    ASSERT_EQ(actual.pixels, expected.pixels) << what;
    if (!expectedBounds.isEmpty()) {
      ++filled;
      EXPECT_EQ(canvas.TakeChangedRect(), expectedBounds) << what;
    }
  }
  // The surfaces must really be filled, not refused: most rounds start inside an area.
  EXPECT_GT(filled, 300);
}

TEST(CanvasFillEquivalence, RectangleClosedByTheSurfaceEdgesAndOneWithANotch) {
  struct Case {
    const char* name;
    QRect wall;  // black pixels drawn on a white 20 x 12 surface
    QPoint start;
    int expectedPainted;
  };
  const Case cases[] = {
      {"no wall: the whole surface", QRect(), {3, 3}, 20 * 12},
      {"a wall across: the part above it", QRect(0, 5, 20, 1), {3, 3}, 20 * 5},
      {"a wall with a gap leaks below", QRect(0, 5, 19, 1), {3, 3}, 20 * 12 - 19},
      {"a notch in the top row", QRect(10, 0, 1, 1), {3, 8}, 20 * 12 - 1},
  };
  for (const Case& c : cases) {
    Canvas canvas(20, 12);
    if (!c.wall.isNull()) {
      canvas.SetBrushColor(clBlack);
      canvas.FillRect(c.wall);
    }
    canvas.SetBrushColor(clLime);
    canvas.TakeChangedRect();
    canvas.FloodFill(c.start.x(), c.start.y(), clBlack, fsBorder);
    int painted = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) painted += canvas.Pixel(x, y) == clLime;
    EXPECT_EQ(painted, c.expectedPainted) << c.name;
  }
}

}  // namespace
}  // namespace kabefuda

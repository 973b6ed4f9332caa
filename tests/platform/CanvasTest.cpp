// The retained canvas: which pixels lines cover (fills depend on them), flood fills in both modes
// against a plain reference fill, text boxes, clearing and resizing.
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <deque>
#include <functional>
#include <vector>

#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

// Draws on small canvases and compares the resulting pixels with sets of points or colours worked
// out independently. PixelsOf and PixelsIn turn a drawing and an expected shape into point lists
// that can be compared directly, while AllPixels and ReferenceFill do the same for whole surfaces
// after a flood fill. DrawMaze supplies the same difficult surface to several fill tests. Where
// the reported change matters, TakeChangedRect is called once beforehand to discard what the setup
// drew, because reading it also resets it.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WindowTestApp(); }

  // Every pixel of the canvas that has color, as a set of points in reading order.
  static std::vector<QPoint> PixelsOf(const Canvas& canvas, TColor color) {
    std::vector<QPoint> points;
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.Pixel(x, y) == color) points.emplace_back(x, y);
    return points;
  }
  // Walks row by row like PixelsOf, so equal sets of points give equal vectors. Without keep, the
  // whole rectangle is taken.
  static std::vector<QPoint> PixelsIn(const QRect& rect, const std::function<bool(QPoint)>& keep = nullptr) {
    std::vector<QPoint> points;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (!keep || keep({x, y})) points.emplace_back(x, y);
    return points;
  }
  // An empty list gives a null rectangle; uniting a null rectangle with the first one-pixel square
  // gives that square.
  static QRect BoundsOf(const std::vector<QPoint>& points) {
    QRect r;
    for (QPoint p : points) r = r.united(QRect(p, QSize(1, 1)));
    return r;
  }
};

TEST_F(CanvasTest, NewCanvasIsWhiteAndReadsInvalidOutside) {
  Canvas canvas(7, 5);
  EXPECT_EQ(PixelsOf(canvas, clWhite).size(), 35u);
  EXPECT_EQ(canvas.Pixel(-1, 0), clInvalid);
  // Column 7 is the first one past a width of 7, as row 5 is for the height.
  EXPECT_EQ(canvas.Pixel(7, 0), clInvalid);
  EXPECT_EQ(canvas.Pixel(0, 5), clInvalid);
  EXPECT_EQ(canvas.ClipRect(), QRect(0, 0, 7, 5));
}

TEST_F(CanvasTest, ColoursKeepTheirChannels) {
  // $00BBGGRR: red in the lowest byte, whatever the surface stores.
  Canvas canvas(3, 1);
  const TColor odd = RGBColor(191, 191, 0);
  canvas.Clear(odd);
  // 191 is 0xBF: red fills the lowest byte, green the next, and blue leaves the third at zero.
  EXPECT_EQ(canvas.Pixel(1, 0), 0x00BFBFu);
  EXPECT_EQ(canvas.Image().pixel(1, 0), qRgb(191, 191, 0));
  EXPECT_EQ(ToQColor(clMaroon), QColor(128, 0, 0));
  EXPECT_EQ(FromQRgb(qRgb(0, 0, 255)), clBlue);
}

TEST_F(CanvasTest, ThinLinesIncludeBothEndPoints) {
  Canvas canvas(20, 20);
  canvas.SetPenColor(clBlack);
  canvas.MoveTo(8, 5);
  canvas.LineTo(2, 5);  // drawn right to left: the last pixel is drawn too
  // Both ends count, so x runs from 2 to 8 and seven pixels are black.
  EXPECT_EQ(PixelsOf(canvas, clBlack), PixelsIn(QRect(QPoint(2, 5), QPoint(8, 5))));
  EXPECT_EQ(canvas.PenPos(), QPoint(2, 5));

  Canvas vertical(20, 20);
  vertical.SetPenColor(clBlack);
  vertical.MoveTo(4, 3);
  vertical.LineTo(4, 9);
  EXPECT_EQ(PixelsOf(vertical, clBlack), PixelsIn(QRect(QPoint(4, 3), QPoint(4, 9))));
}

TEST_F(CanvasTest, WideLoneLinesLeaveTheirEndSquaresFree) {
  struct Case {
    int width;
    QPoint from, to;
    QRect covered;
  };
  // The line is shortened at both ends by (width - 1) / 2. Width 3 from y = 10 to 20 covers 11 to
  // 19, width 5 from 2 to 22 covers 4 to 20, and width 2 loses nothing.
  const Case cases[] = {
      {3, {10, 10}, {10, 20}, QRect(QPoint(9, 11), QPoint(11, 19))},
      {3, {5, 4}, {15, 4}, QRect(QPoint(6, 3), QPoint(14, 5))},
      {5, {12, 2}, {12, 22}, QRect(QPoint(10, 4), QPoint(14, 20))},
      // An even width lies on the point and to the right of (below) it.
      {2, {3, 7}, {9, 7}, QRect(QPoint(3, 7), QPoint(9, 8))},
  };
  for (const Case& c : cases) {
    Canvas canvas(30, 30);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(c.width);
    canvas.MoveTo(c.from.x(), c.from.y());
    canvas.LineTo(c.to.x(), c.to.y());
    EXPECT_EQ(PixelsOf(canvas, clBlack), PixelsIn(c.covered)) << "width " << c.width;
  }
}

TEST_F(CanvasTest, WhiteWallOverThinCrossLinesKeepsThemWhole) {
  // The painter wipes a wall with a 3-pixel white line between two grid corners; the 1-pixel
  // lines crossing at those corners must stay whole or cell fills would leak through them.
  Canvas canvas(30, 30);
  canvas.SetPenColor(clBlack);
  for (int y : {5, 15}) {
    canvas.MoveTo(0, y);
    canvas.LineTo(29, y);
  }
  // The white line goes over the black ones, so the order matters. It covers x 9 to 11 but only y
  // 6 to 14, which leaves rows 5 and 15 untouched.
  canvas.SetPenColor(clWhite);
  canvas.SetPenWidth(3);
  canvas.MoveTo(10, 5);
  canvas.LineTo(10, 15);
  for (int y : {5, 15})
    for (int x = 0; x < 30; ++x) EXPECT_EQ(canvas.Pixel(x, y), clBlack) << x << "," << y;
}

TEST_F(CanvasTest, ClosedOutlineHasFullCorners) {
  Canvas canvas(40, 40);
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(5);
  canvas.MoveTo(10, 8);
  canvas.LineTo(10, 30);
  canvas.LineTo(28, 30);
  canvas.LineTo(28, 8);
  // Returning to the starting point closes the path, so the first corner is filled like the other
  // three instead of being left as an open end.
  canvas.LineTo(10, 8);
  // Width 5 reaches two pixels to either side of the path: the left side at x = 10 covers 8 to 12,
  // so the hole starts at 13, and the right side at 28 covers 26 to 30, so it ends at 25.
  const QRect outer(QPoint(8, 6), QPoint(30, 32)), inner(QPoint(13, 11), QPoint(25, 27));
  EXPECT_EQ(PixelsOf(canvas, clBlack), PixelsIn(outer, [&](QPoint p) { return !inner.contains(p); }));
}

TEST_F(CanvasTest, OpenPathJoinsInnerVerticesOnly) {
  Canvas canvas(40, 40);
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(3);
  canvas.MoveTo(5, 5);
  // No MoveTo comes between the two LineTo calls, so they form one path and (5, 20) is an inner
  // vertex.
  canvas.LineTo(5, 20);
  canvas.LineTo(20, 20);
  // The inner vertex is a full 3 x 3 square; the two open ends stop a pixel short.
  for (QPoint p : PixelsIn(QRect(QPoint(4, 19), QPoint(6, 21)))) EXPECT_EQ(canvas.Pixel(p.x(), p.y()), clBlack);
  EXPECT_EQ(canvas.Pixel(5, 5), clWhite);
  EXPECT_EQ(canvas.Pixel(5, 6), clBlack);
  EXPECT_EQ(canvas.Pixel(20, 20), clWhite);
  EXPECT_EQ(canvas.Pixel(19, 20), clBlack);
}

TEST_F(CanvasTest, SlantedLineRunsBetweenItsEnds) {
  Canvas canvas(30, 30);
  canvas.SetPenColor(clRed);
  canvas.MoveTo(2, 2);
  canvas.LineTo(22, 12);
  const std::vector<QPoint> red = PixelsOf(canvas, clRed);
  ASSERT_FALSE(red.empty());
  EXPECT_EQ(BoundsOf(red), QRect(QPoint(2, 2), QPoint(22, 12)));
  // The exact midpoint of (2, 2) and (22, 12), so the line must pass through it.
  EXPECT_EQ(canvas.Pixel(12, 7), clRed);
}

TEST_F(CanvasTest, FillRectAndClearLeavePenAndBrush) {
  Canvas canvas(10, 10);
  canvas.SetBrushColor(clLime);
  canvas.SetPenColor(clBlue);
  // Discards earlier changes, so that the next reading reports FillRect alone.
  canvas.TakeChangedRect();
  canvas.FillRect(QRect(QPoint(-3, 2), QPoint(4, 20)));  // clipped to the surface
  EXPECT_EQ(PixelsOf(canvas, clLime), PixelsIn(QRect(QPoint(0, 2), QPoint(4, 9))));
  EXPECT_EQ(canvas.TakeChangedRect(), QRect(QPoint(0, 2), QPoint(4, 9)));
  // The previous reading has reset the rectangle and nothing was drawn since.
  EXPECT_TRUE(canvas.TakeChangedRect().isEmpty());

  canvas.Clear(clMaroon);
  EXPECT_EQ(PixelsOf(canvas, clMaroon).size(), 100u);
  EXPECT_EQ(canvas.BrushColor(), clLime);
  EXPECT_EQ(canvas.PenColor(), clBlue);

  // With a clear brush FillRect paints nothing, so the whole surface stays maroon.
  canvas.SetBrushStyle(bsClear);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(PixelsOf(canvas, clMaroon).size(), 100u);
}

TEST_F(CanvasTest, ResizeKeepsNothingButThePen) {
  Canvas canvas(10, 10);
  canvas.Clear(clBlack);
  canvas.SetPenWidth(3);
  canvas.Resize(12, 4);
  EXPECT_EQ(canvas.Width(), 12);
  EXPECT_EQ(canvas.Height(), 4);
  EXPECT_EQ(PixelsOf(canvas, clWhite).size(), 48u);
  EXPECT_EQ(canvas.PenWidth(), 3);
  // Resizing counts as a change of the whole new surface, even though nothing has been drawn on
  // it.
  EXPECT_EQ(canvas.TakeChangedRect(), QRect(0, 0, 12, 4));
}

// A plain breadth-first fill on a copy of the pixels, to compare the span fill against.
std::vector<TColor> ReferenceFill(const Canvas& canvas, QPoint start, TColor color, TFillStyle style, TColor brush) {
  const int w = canvas.Width(), h = canvas.Height();
  std::vector<TColor> pixels(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = canvas.Pixel(x, y);
  // In border mode color is the one colour that stops the fill; in surface mode it is the one
  // colour that is filled.
  auto inside = [&](TColor c) { return style == fsBorder ? c != color : c == color; };
  std::vector<bool> seen(pixels.size(), false);
  std::deque<QPoint> queue;
  // The start is used as an index before any bounds check, so it must lie on the surface.
  if (inside(pixels[static_cast<size_t>(start.y() * w + start.x())])) queue.push_back(start);
  while (!queue.empty()) {
    const QPoint p = queue.front();
    queue.pop_front();
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
    const size_t at = static_cast<size_t>(p.y() * w + p.x());
    // Visited pixels are tracked apart from their colours, because the brush may itself be a
    // colour that counts as inside. Without seen, neighbours would queue each other forever.
    if (seen[at] || !inside(pixels[at])) continue;
    seen[at] = true;
    for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) queue.push_back(p + d);
  }
  // Painting waits until the search is over, so the brush colour cannot affect which pixels count
  // as inside.
  for (size_t i = 0; i < pixels.size(); ++i)
    if (seen[i]) pixels[i] = brush;
  return pixels;
}

// Uses the same y * width + x order as ReferenceFill, so the two results compare element by
// element.
std::vector<TColor> AllPixels(const Canvas& canvas) {
  std::vector<TColor> pixels;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.Pixel(x, y));
  return pixels;
}

// A maze of black walls with pockets reachable only by going back up or left, red specks inside
// (the brush colour already present) and a second, blue region of its own.
void DrawMaze(Canvas& canvas) {
  canvas.Clear(clWhite);
  canvas.SetPenColor(clBlack);
  auto line = [&](int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  line(2, 2, 57, 2);
  line(57, 2, 57, 37);
  line(57, 37, 2, 37);
  line(2, 37, 2, 2);
  // Walls at multiples of 16 hang from the top and leave rows 31 to 36 open; the others stand on
  // the bottom and leave rows 3 to 9 open. A fill has to wind up and down between them.
  for (int x = 8; x < 56; x += 8) line(x, x % 16 == 0 ? 3 : 10, x, x % 16 == 0 ? 30 : 36);
  // Cuts across the walls on the left. With a black border, a fill from (5, 5) is then held to x 3
  // to 15 and y 3 to 19, passing over the top of the wall at x = 8.
  line(3, 20, 30, 20);
  line(40, 25, 56, 25);
  line(20, 8, 20, 14);  // a free-standing wall inside a pocket
  // A fixed seed with wrapping unsigned arithmetic gives the same specks on every call, so
  // separate canvases start out equal.
  uint32_t seed = 12345;
  for (int k = 0; k < 60; ++k) {
    seed = seed * 1103515245u + 12345u;
    // Gives x from 3 to 56 and y from 3 to 36, which is strictly inside the frame.
    const int x = 3 + static_cast<int>((seed >> 8) % 54), y = 3 + static_cast<int>((seed >> 20) % 34);
    // Only white pixels become specks, so the walls keep their shape and no leak is opened.
    if (canvas.Pixel(x, y) == clWhite) {
      canvas.SetBrushColor(k % 2 ? clRed : clBlue);
      canvas.FillRect(QRect(x, y, 1, 1));
    }
  }
  // This box is painted without looking at what is there. It covers the lower end of the wall at x
  // = 48, rows 28 to 30, so a surface fill can start on blue at (48, 30).
  canvas.SetBrushColor(clBlue);
  canvas.FillRect(QRect(QPoint(45, 28), QPoint(52, 33)));
}

TEST_F(CanvasTest, FloodFillsMatchAPlainFill) {
  struct Case {
    const char* name;
    QPoint start;
    TColor color;
    TFillStyle style;
    TColor brush;
  };
  // With blue as the border, black walls are filled like any other pixel and only blue stops the
  // fill. The start at (0, 0) fills just the two-pixel ring around the frame. The black surface
  // fill takes the frame and the walls joined to it, but not the free-standing wall at x = 20.
  const Case cases[] = {
      {"border, brush already inside", {5, 5}, clBlack, fsBorder, clRed},
      {"border, brush is the border colour", {30, 30}, clBlack, fsBorder, clBlack},
      {"border, start outside the frame", {0, 0}, clBlack, fsBorder, clLime},
      {"border on a blue border", {5, 5}, clBlue, fsBorder, clYellow},
      {"surface of white", {5, 5}, clWhite, fsSurface, clYellow},
      {"surface of blue", {48, 30}, clBlue, fsSurface, clLime},
      {"surface of black", {2, 2}, clBlack, fsSurface, clGray},
  };
  for (const Case& c : cases) {
    Canvas canvas(60, 40);
    DrawMaze(canvas);
    // Must be taken before FloodFill, since it reads the canvas as it stands.
    const std::vector<TColor> expected = ReferenceFill(canvas, c.start, c.color, c.style, c.brush);
    canvas.SetBrushColor(c.brush);
    canvas.FloodFill(c.start.x(), c.start.y(), c.color, c.style);
    EXPECT_EQ(AllPixels(canvas), expected) << c.name;
  }
}

TEST_F(CanvasTest, RepeatedBorderFillsOfTheSameColourStayBounded) {
  // A border fill remembers what it filled; a second fill of the same area must not be confused by
  // the first one's stamps.
  Canvas canvas(60, 40);
  DrawMaze(canvas);
  canvas.SetBrushColor(clRed);
  for (int k = 0; k < 3; ++k) canvas.FloodFill(5, 5, clBlack, fsBorder);
  // The reference starts from the canvas already filled. Filling again changes nothing there, as
  // the red brush leaves the black border in place; the corner pixel below shows separately that
  // the area outside the frame was not reached.
  const std::vector<TColor> expected = ReferenceFill(canvas, {5, 5}, clBlack, fsBorder, clRed);
  EXPECT_EQ(AllPixels(canvas), expected);
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
}

TEST_F(CanvasTest, FloodFillsThatPaintNothing) {
  struct Case {
    const char* name;
    QPoint start;
    TColor color;
    TFillStyle style;
    TColor brush;
  };
  // Row 40 is the first one below a height of 40, and (2, 2) is a black corner of the frame. In
  // the last case the start may match, but painting a colour over itself must not be reported as a
  // change.
  const Case cases[] = {
      {"start outside the surface", {-1, 5}, clBlack, fsBorder, clYellow},
      {"start below the surface", {5, 40}, clWhite, fsSurface, clYellow},
      {"border fill starting on the border colour", {2, 2}, clBlack, fsBorder, clYellow},
      {"surface fill starting on another colour", {2, 2}, clWhite, fsSurface, clYellow},
      {"surface fill with a brush of that colour", {5, 5}, clWhite, fsSurface, clWhite},
  };
  for (const Case& c : cases) {
    Canvas canvas(60, 40);
    DrawMaze(canvas);
    canvas.SetBrushColor(c.brush);
    const std::vector<TColor> before = AllPixels(canvas);
    // Drops the changes made by DrawMaze; otherwise the check for an empty rectangle would see
    // them.
    canvas.TakeChangedRect();
    canvas.FloodFill(c.start.x(), c.start.y(), c.color, c.style);
    EXPECT_EQ(AllPixels(canvas), before) << c.name;
    EXPECT_TRUE(canvas.TakeChangedRect().isEmpty()) << c.name;
  }
}

TEST_F(CanvasTest, FloodFillReportsTheFilledArea) {
  Canvas canvas(30, 30);
  canvas.SetPenColor(clBlack);
  canvas.MoveTo(5, 5);
  canvas.LineTo(5, 15);
  canvas.LineTo(20, 15);
  canvas.LineTo(20, 5);
  canvas.LineTo(5, 5);
  canvas.TakeChangedRect();
  canvas.SetBrushColor(clLime);
  canvas.FloodFill(10, 10, clBlack, fsBorder);
  // The outline itself, on x 5 and 20 and y 5 and 15, is not part of the report: only the 14 x 9
  // pixels inside it are.
  EXPECT_EQ(canvas.TakeChangedRect(), QRect(QPoint(6, 6), QPoint(19, 14)));
}

TEST_F(CanvasTest, TextIsWrittenOnAnOpaqueBoxOfItsExtent) {
  Canvas canvas(200, 80);
  // Black is neither the font nor the brush colour, so any pixel that is not black afterwards was
  // touched by the text or its box.
  canvas.Clear(clBlack);
  canvas.SetFontSize(20);
  canvas.SetFontStyle(fsBold);
  canvas.SetFontColor(clRed);
  canvas.SetBrushColor(clYellow);
  const QSize extent = canvas.TextExtent(QStringLiteral("61"));
  ASSERT_GT(extent.width(), 0);
  ASSERT_GT(extent.height(), 0);
  canvas.TakeChangedRect();
  canvas.TextOut(30, 12, QStringLiteral("61"));
  const QRect box(QPoint(30, 12), extent);
  EXPECT_EQ(canvas.TakeChangedRect(), box);
  std::vector<QPoint> notBlack;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 200; ++x)
      if (canvas.Pixel(x, y) != clBlack) notBlack.emplace_back(x, y);
  // The box is opaque up to its edges, so the touched pixels span the whole extent and not just
  // the digits.
  EXPECT_EQ(BoundsOf(notBlack), box);
  EXPECT_FALSE(PixelsOf(canvas, clRed).empty());
  EXPECT_FALSE(PixelsOf(canvas, clYellow).empty());
  // The same text again, from the cache, gives the same pixels.
  const std::vector<TColor> first = AllPixels(canvas);
  // Restores the background first, so that the comparison covers everything the second call draws.
  canvas.Clear(clBlack);
  canvas.TextOut(30, 12, QStringLiteral("61"));
  EXPECT_EQ(AllPixels(canvas), first);
}

TEST_F(CanvasTest, BlankTextIsABoxOfTheBrush) {
  Canvas canvas(100, 60);
  canvas.Clear(clBlack);
  canvas.SetFontSize(12);
  canvas.SetBrushColor(clLime);
  const QSize extent = canvas.TextExtent(QStringLiteral("   "));
  canvas.TextOut(-3, 50, QStringLiteral("   "));  // clipped at the left and bottom edges
  // The expected box is cut to the surface as well, because PixelsOf can only find points on the
  // canvas. Spaces draw no marks, so the rest must be solid lime.
  const QRect box = QRect(QPoint(-3, 50), extent).intersected(canvas.ClipRect());
  EXPECT_EQ(PixelsOf(canvas, clLime), PixelsIn(box));
}

TEST_F(CanvasTest, TextExtentFollowsTheFont) {
  Canvas canvas(10, 10);
  canvas.SetFontSize(12);
  const QSize small = canvas.TextExtent(QStringLiteral("88"));
  canvas.SetFontSize(24);
  const QSize large = canvas.TextExtent(QStringLiteral("88"));
  EXPECT_GT(large.width(), small.width());
  EXPECT_GT(large.height(), small.height());
  // 12 points at 96 pixels per inch are 16 pixels of em height.
  canvas.SetFontSize(12);
  EXPECT_EQ(canvas.Font().pixelSize(), 16);
  // Going to 24 points and back must give the first extent again, not one kept from the larger
  // font.
  EXPECT_EQ(canvas.TextExtent(QStringLiteral("88")), small);
  canvas.SetFontStyle(fsBold | fsItalic);
  EXPECT_TRUE(canvas.Font().bold());
  EXPECT_TRUE(canvas.Font().italic());
  EXPECT_FALSE(canvas.Font().underline());
}

TEST_F(CanvasTest, TextWithAClearBrushKeepsTheBackground) {
  Canvas canvas(100, 40);
  canvas.Clear(clBlack);
  canvas.SetFontSize(16);
  canvas.SetFontColor(clWhite);
  // Yellow is set only so that a box painted by mistake would show up.
  canvas.SetBrushColor(clYellow);
  canvas.SetBrushStyle(bsClear);
  canvas.TextOut(5, 5, QStringLiteral("H"));
  EXPECT_TRUE(PixelsOf(canvas, clYellow).empty());
  EXPECT_FALSE(PixelsOf(canvas, clWhite).empty());
  // Some black must survive, which proves that the text did not cover the whole surface.
  EXPECT_FALSE(PixelsOf(canvas, clBlack).empty());
}

}  // namespace
}  // namespace kabefuda

// The plot surface: the world-to-pixel transform and its inverse, aligned text, filled boxes,
// clearing, and the pointer events it reports.
#include "view/PlotSurface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <vector>

#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

// Drives a real PlotSurface widget offscreen and checks it by reading its canvas back pixel by
// pixel. A test calls Make first, then sets axes, scale, pen and brush on the returned surface,
// draws in world coordinates, and compares single pixels, bounds or colour counts with positions
// worked out by hand. BoundsNotOf and CountOf read through the image pointer that Make sets, so
// neither may run before it. Colours are compared exactly, which is why the tests paint in plain,
// clearly different ones. GoogleTest builds a new fixture for each test, so no drawing state
// passes from one to the next.
class PlotSurfaceTest : public ::testing::Test {
 protected:
  // Qt needs its application object before any QWidget is constructed, so this has to come before
  // Make.
  void SetUp() override { testing::WindowTestApp(); }

  // A PlotSurface on an owner of w x h pixels, created as the board's image is.
  PlotSurface& Make(int w, int h) {
    // Replacing the owner destroys the previous one together with its child surface, so a
    // reference from an earlier Make call is dead after this line.
    owner = std::make_unique<QWidget>();
    // The size has to be set before the surface is constructed, because the surface takes its
    // geometry from the owner at that moment.
    owner->resize(w, h);
    // A plain new without a delete: the owner is the Qt parent and destroys the surface.
    image = new PlotSurface(owner.get());
    return *image;
  }
  // The smallest rectangle of pixels that are not color.
  QRect BoundsNotOf(TColor color) {
    // Starts as a null rectangle. Uniting with a null one gives the other operand, so the first
    // differing pixel sets the bounds; if every pixel matches, the result stays null. Gaps inside
    // the bounds do not show.
    QRect r;
    const Canvas& c = image->Surface();
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.Pixel(x, y) != color) r = r.united(QRect(x, y, 1, 1));
    return r;
  }
  int CountOf(TColor color) {
    int n = 0;
    const Canvas& c = image->Surface();
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) n += c.Pixel(x, y) == color;
    return n;
  }

  std::unique_ptr<QWidget> owner;
  // Not owning; null until Make, then valid as long as owner holds the same widget.
  PlotSurface* image = nullptr;
};

// The origin is half the size in whole pixels: 701 / 2 = 350 and 401 / 2 = 200.
TEST_F(PlotSurfaceTest, CreateFillsItsOwnerAndCentresTheOrigin) {
  PlotSurface& im = Make(701, 401);
  EXPECT_EQ(im.geometry(), QRect(0, 0, 701, 401));
  EXPECT_EQ(im.Surface().Width(), 701);
  EXPECT_EQ(im.Surface().Height(), 401);
  EXPECT_EQ(im.OriginX, 350);
  EXPECT_EQ(im.OriginY, 200);
  EXPECT_EQ(im.Scale, 60);
  EXPECT_EQ(im.Surface().FontSize(), 12);
}

// With scale 60 and the origin at (350, 200), the point (-2, 0.5) lands at 350 - 120 = 230 and 200
// - 30 = 170.
TEST_F(PlotSurfaceTest, WorldToPixelWithIdentityAndFlippedAxes) {
  PlotSurface& im = Make(701, 401);
  EXPECT_EQ(im.WorldToPixel(0, 0), QPoint(350, 200));
  EXPECT_EQ(im.WorldToPixel(1, 0), QPoint(410, 200));
  EXPECT_EQ(im.WorldToPixel(0, 1), QPoint(350, 140));  // world y grows upwards
  int px = 0, py = 0;
  im.WorldToPixel(-2, 0.5, px, py);
  EXPECT_EQ(px, 230);
  EXPECT_EQ(py, 170);

  // Negating the second row makes world y grow downwards: (-1, -2) now gives 350 - 60 = 290 and
  // 200 - 120 = 80.
  im.ScaleAxes(1, -1);
  EXPECT_EQ(im.WorldToPixel(0, 1), QPoint(im.OriginX, im.OriginY + im.Scale));
  EXPECT_EQ(im.WorldToPixel(-1, -2), QPoint(290, 80));
}

TEST_F(PlotSurfaceTest, ScaleAxesScalesWholeRowsAndResetRestoresIdentity) {
  PlotSurface& im = Make(100, 100);
  // Six preset entries, none of them zero, show that the factor reaches the whole row, translation
  // column included: row 1 times 0.5 turns 5, 7, 4 into 2.5, 3.5, 2.
  im.Axes[0][0] = 2, im.Axes[0][1] = 3, im.Axes[0][2] = 2;
  im.Axes[1][0] = 5, im.Axes[1][1] = 7, im.Axes[1][2] = 4;
  im.ScaleAxes(-1, 0.5);
  EXPECT_EQ(im.Axes[0][0], -2);
  EXPECT_EQ(im.Axes[0][1], -3);
  EXPECT_EQ(im.Axes[0][2], -2);
  EXPECT_EQ(im.Axes[1][0], 2.5);
  EXPECT_EQ(im.Axes[1][1], 3.5);
  EXPECT_EQ(im.Axes[1][2], 2);
  im.ResetAxes();
  // 50 + 60 = 110 and 50 - 60 = -10: the transform does not clip, so points off the canvas still
  // get a pixel position.
  EXPECT_EQ(im.WorldToPixel(1, 1), QPoint(110, -10));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(im.Axes[r][c], (r == c) ? 1.0 : 0.0);
}

TEST_F(PlotSurfaceTest, TranslatedAxesMoveWorldPointsAndInvertBack) {
  PlotSurface& im = Make(200, 200);
  im.SetScale(10);
  im.Axes[0][2] = 2;  // u = x + 2
  im.Axes[1][2] = -1;  // v = y - 1
  // The origin is (100, 100), u = 2 and v = -1, so the pixel is 100 + 2 * 10 = 120 and 100 + 1 *
  // 10 = 110. The inverse has to take the translation off again after dividing by the scale.
  EXPECT_EQ(im.WorldToPixel(0, 0), QPoint(120, 110));
  const QPointF back = im.PixelToWorld(120, 110);
  EXPECT_DOUBLE_EQ(back.x(), 0);
  EXPECT_DOUBLE_EQ(back.y(), 0);
}

TEST_F(PlotSurfaceTest, WholeWorldPointsRoundTripExactly) {
  PlotSurface& im = Make(701, 401);
  for (bool flipped : {false, true}) {
    for (int scale : {60, 20, 7, 3}) {
      // ScaleAxes multiplies the rows as they stand, so without this reset a second flip would
      // undo the first.
      im.ResetAxes();
      if (flipped) im.ScaleAxes(1, -1);
      im.SetScale(scale);
      im.SetOrigin(333, 187);
      for (int x = -64; x <= 64; x += 4) {
        for (int y = -50; y <= 50; y += 5) {
          const QPoint p = im.WorldToPixel(x, y);
          double wx = 0, wy = 0;
          im.PixelToWorld(p.x(), p.y(), wx, wy);
          // Exact equality, with no tolerance: a whole point times a whole scale is a whole pixel
          // offset, and dividing that offset by the scale gives the point back without rounding
          // error, even for 7 and 3.
          ASSERT_EQ(wx, x) << flipped << " " << scale;
          ASSERT_EQ(wy, y) << flipped << " " << scale;
        }
      }
    }
  }
}

TEST_F(PlotSurfaceTest, HalfPixelsRoundToEven) {
  PlotSurface& im = Make(100, 100);
  // With origin 0 and scale 1 the pixel is the rounded world value itself, and py is the rounding
  // of its negative.
  im.SetOrigin(0, 0);
  im.SetScale(1);
  struct Case {
    double world;
    int px;
    int py;  // py = round(0 - y) with identity axes
  };
  // The ties tell the rounding rules apart: 2.5 goes to 2 where rounding up would give 3, and 3.5
  // goes to 4 where truncation would give 3. 2.4999 is no tie and rounds as usual.
  const Case cases[] = {{2.5, 2, -2}, {3.5, 4, -4}, {-2.5, -2, 2}, {0.5, 0, 0}, {1.5, 2, -2}, {2.4999, 2, -2}};
  for (const Case& c : cases) EXPECT_EQ(im.WorldToPixel(c.world, c.world), QPoint(c.px, c.py)) << c.world;
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(4.5), 4);
}

TEST_F(PlotSurfaceTest, OriginMovesAndScaleLeavesTheFont) {
  PlotSurface& im = Make(100, 100);
  im.SetOrigin(10, 20);
  // Relative to the current origin and in pixels, so a positive second argument moves it down: 20
  // + 5 = 25.
  im.MoveOrigin(-3, 5);
  EXPECT_EQ(im.OriginX, 7);
  EXPECT_EQ(im.OriginY, 25);
  im.SetFontSize(17);
  // A change of scale does not resize text; a caller that wants both has to set the font size too.
  im.SetScale(33);
  EXPECT_EQ(im.Scale, 33);
  EXPECT_EQ(im.Surface().FontSize(), 17);
}

TEST_F(PlotSurfaceTest, TextAlignsByLetterWithoutRegardToCase) {
  PlotSurface& im = Make(300, 200);
  im.SetScale(10);
  im.SetFontSize(14);
  im.SetFontColor(clRed);
  im.SetBrushColor(clYellow);
  const QString text = QStringLiteral("Ab");
  // Text size depends on the font the machine supplies, so the expected corners are built from the
  // measured extent, not from fixed numbers.
  const QSize extent = im.Surface().TextExtent(text);
  const int w = extent.width(), h = extent.height();
  ASSERT_GT(w, 1);
  ASSERT_GT(h, 1);
  const QPoint p = im.WorldToPixel(2, -3);  // (170, 130)
  struct Case {
    char hAlign, vAlign;
    int dx, dy;
    int left, top;
  };
  // L and R, T and B pick an edge; the other letters tried here, X, Y and C, centre the text on
  // that axis.
  const Case cases[] = {
      {'L', 'T', 0, 0, p.x(), p.y()},
      {'l', 't', 0, 0, p.x(), p.y()},
      {'R', 'B', 0, 0, p.x() - w, p.y() - h},
      {'r', 'b', 0, 0, p.x() - w, p.y() - h},
      {'X', 'X', 0, 0, p.x() - w / 2, p.y() - h / 2},
      {'C', 'c', 0, 0, p.x() - w / 2, p.y() - h / 2},
      {'L', 'T', 5, 7, p.x() + 5, p.y() - 7},  // a positive dy moves the text up
      {'R', 'B', -4, -6, p.x() - w - 4, p.y() - h + 6},
      {'X', 'Y', 3, 2, p.x() - w / 2 + 3, p.y() - h / 2 - 2},
  };
  for (const Case& c : cases) {
    // Text left from the case before would widen the bounds, so each case starts on black, which
    // is neither the font nor the brush colour. The text's background box is painted in the brush
    // colour, so the bounds are the full extent, not just the glyphs.
    im.ClearTo(clBlack);
    im.PlotText(2, -3, c.hAlign, c.vAlign, c.dx, c.dy, text);
    EXPECT_EQ(BoundsNotOf(clBlack), QRect(c.left, c.top, w, h)) << c.hAlign << c.vAlign << c.dx << "," << c.dy;
  }
}

TEST_F(PlotSurfaceTest, LabelSitsBesideThePointOnTheSideOfItsOffsets) {
  PlotSurface& im = Make(300, 200);
  im.SetScale(10);
  im.SetFontColor(clRed);
  im.SetBrushColor(clYellow);
  const QString text = QStringLiteral("12");
  const QSize extent = im.Surface().TextExtent(text);
  const int w = extent.width(), h = extent.height();
  const QPoint p = im.WorldToPixel(-1, 2);
  struct Case {
    int dx, dy;
    int left, top;
  };
  // The sign of an offset picks the side and its size the gap; zero centres on that axis. For (2,
  // -5) the point is pixel (140, 80), so the text starts at x 142 and y 85.
  const Case cases[] = {
      {0, 0, p.x() - w / 2, p.y() - h / 2},
      {4, 0, p.x() + 4, p.y() - h / 2},       // right of the point
      {-4, 0, p.x() - w - 4, p.y() - h / 2},  // ends left of it
      {0, 3, p.x() - w / 2, p.y() - h - 3},   // above it
      {0, -3, p.x() - w / 2, p.y() + 3},      // begins below it
      {2, -5, p.x() + 2, p.y() + 5},
  };
  for (const Case& c : cases) {
    im.ClearTo(clBlack);
    im.PlotLabel(-1, 2, c.dx, c.dy, text);
    EXPECT_EQ(BoundsNotOf(clBlack), QRect(c.left, c.top, w, h)) << c.dx << "," << c.dy;
  }
}

TEST_F(PlotSurfaceTest, BoxInBrushLeavesNoPenOutlineAndRestoresThePen) {
  PlotSurface& im = Make(200, 200);
  im.ScaleAxes(1, -1);
  im.SetScale(10);
  im.ClearTo(clWhite);
  // A stray line of the pen colour crossing the box: the fill must not stop at it...
  im.SetPenColor(clBlue);
  im.SetPenWidth(1);
  im.PlotLine(-8, 0, 8, 0);
  // ...nor at a line of the outline's own final colour.
  im.SetPenColor(clLime);
  im.PlotLine(0, -8, 0, 8);
  im.SetPenColor(clBlue);
  // Colour and width both differ from what the fill needs or the lines above used, so the two
  // checks after PlotBox notice a pen that was not put back.
  im.SetPenWidth(3);
  im.SetBrushColor(clLime);
  im.PlotBox(true, -5, 5, -4, 4);
  EXPECT_EQ(im.Surface().PenColor(), clBlue);
  EXPECT_EQ(im.Surface().PenWidth(), 3);
  // Every pixel of the box, outline included (3 pixels centred on the edge), is the brush colour.
  const QRect box(QPoint(49, 59), QPoint(151, 141));
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ASSERT_EQ(im.Surface().Pixel(x, y), clLime) << x << "," << y;
  EXPECT_EQ(im.Surface().Pixel(48, 100), clBlue);  // the stray line outside the box is kept
  EXPECT_EQ(im.Surface().Pixel(47, 100), clBlue);
  EXPECT_EQ(im.Surface().Pixel(100, 57), clLime);
  // Flipping the two lowest bits of lime gives a shade the eye cannot tell from it; this searches
  // the whole canvas, beyond the box, for such a pixel.
  EXPECT_EQ(CountOf(clLime ^ 3), 0);
}

TEST_F(PlotSurfaceTest, FillRectIsOutlinedInThePenAtItsWidth) {
  PlotSurface& im = Make(200, 200);
  im.ScaleAxes(1, -1);
  im.SetScale(10);
  im.ClearTo(clWhite);
  im.SetPenColor(clBlack);
  im.SetPenWidth(5);
  im.SetBrushColor(clYellow);
  im.PlotFillRect(-5, 5, -4, 4);  // pixels x 50..150, y 60..140
  EXPECT_EQ(im.Surface().PenColor(), clBlack);
  // A 5 pixel pen covers two pixels either side of the edge: 48 to 52 around x 50, so yellow
  // begins at 53. The outer rectangle includes its corner pixels, so the outline has to have
  // square corners.
  const QRect outer(QPoint(48, 58), QPoint(152, 142)), inner(QPoint(53, 63), QPoint(147, 137));
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const TColor expected =
          inner.contains(x, y) ? clYellow : (outer.contains(x, y) ? clBlack : clWhite);
      ASSERT_EQ(im.Surface().Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(PlotSurfaceTest, FillPicksItsColourByStyle) {
  PlotSurface& im = Make(100, 100);
  im.ScaleAxes(1, -1);
  im.SetScale(10);
  im.ClearTo(clWhite);
  im.SetPenColor(clBlue);
  im.SetPenWidth(1);
  im.PlotFrame(-2, 2, -2, 2);  // pixels 30..70
  im.SetBrushColor(clYellow);
  // The pen must still have the frame's colour here, since that colour is what stops the fill.
  im.PlotFill(fsBorder, 0, 0);  // bounded by the pen colour
  EXPECT_EQ(im.Surface().Pixel(50, 50), clYellow);
  EXPECT_EQ(im.Surface().Pixel(10, 10), clWhite);
  im.SetBrushColor(clLime);
  // This style spreads over the colour found at its starting point, pixel (90, 90), so the blue
  // frame stops it and the yellow inside is not reached.
  im.PlotFill(fsSurface, 4, 4);  // the white around the frame
  EXPECT_EQ(im.Surface().Pixel(10, 10), clLime);
  EXPECT_EQ(im.Surface().Pixel(50, 50), clYellow);
  EXPECT_EQ(im.Surface().Pixel(30, 50), clBlue);
}

TEST_F(PlotSurfaceTest, ClearToKeepsTheBrush) {
  PlotSurface& im = Make(50, 40);
  im.SetBrushColor(clYellow);
  // Clearing has to cover all 2000 pixels even while the brush is set not to paint, and then leave
  // that style in place.
  im.Surface().SetBrushStyle(bsClear);
  im.ClearTo(clMaroon);
  EXPECT_EQ(CountOf(clMaroon), 50 * 40);
  EXPECT_EQ(im.Surface().BrushColor(), clYellow);
  EXPECT_EQ(im.Surface().BrushStyle(), bsClear);
}

TEST_F(PlotSurfaceTest, ResizingTheControlGivesAFreshCanvas) {
  PlotSurface& im = Make(50, 40);
  im.ClearTo(clMaroon);
  im.resize(80, 30);
  // Qt holds back the resize event of a widget that is not shown, so the new size is taken over by
  // a direct call, after resize.
  im.AdoptSize();
  EXPECT_EQ(im.Surface().Width(), 80);
  EXPECT_EQ(im.Surface().Height(), 30);
  EXPECT_EQ(CountOf(clMaroon), 0);
}

TEST_F(PlotSurfaceTest, PointerEventsAreReportedWithButtonNumbers) {
  PlotSurface& im = Make(100, 100);
  struct Event {
    const char* kind;
    int button;
    bool ctrl;
    int x, y;
  };
  std::vector<std::string> log;
  QObject::connect(&im, &PlotSurface::mouseDown, [&](int b, bool ctrl, int x, int y) {
    log.push_back("down " + std::to_string(b) + (ctrl ? " ctrl " : " ") + std::to_string(x) + "," + std::to_string(y));
  });
  QObject::connect(&im, &PlotSurface::mouseMove,
                   [&](int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); });
  QObject::connect(&im, &PlotSurface::mouseUp, [&](int b, int x, int y) {
    log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(im.mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, mods);
    QApplication::sendEvent(&im, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, {3, 4});
  send(QEvent::MouseButtonPress, Qt::RightButton, Qt::ControlModifier, {5, 6});
  send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::ShiftModifier, {7, 8});
  send(QEvent::MouseButtonPress, Qt::BackButton, Qt::NoModifier, {1, 1});  // not one of ours
  send(QEvent::MouseMove, Qt::NoButton, Qt::NoModifier, {9, 10});
  send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoModifier, {11, 12});
  // Left is 0, right 1 and middle 2. The back button leaves no entry, Shift leaves no mark, and
  // Ctrl is reported for presses alone. sendEvent delivers at once, so the log is complete here.
  const std::vector<std::string> expected = {"down 0 3,4", "down 1 ctrl 5,6", "down 2 7,8", "move 9,10",
                                             "up 1 11,12"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace kabefuda

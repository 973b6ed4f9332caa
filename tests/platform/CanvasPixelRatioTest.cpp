// The canvas at device pixel ratios above 1: the same drawing gives the same picture in logical
// pixels, each logical pixel a uniform block of device pixels (2 x 2 at ratio 2; 1 or 2 pixels
// each way at 1.5), flood fills included; text keeps its logical box and is drawn at device
// resolution inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "platform/Canvas.h"
#include "support/WindowTestApp.h"

namespace kabefuda {
namespace {

const TColor Colours[] = {clBlack, clWhite, clYellow, clLime, clRed, clBlue, clMaroon};

// One random step of drawing: a horizontal or vertical line or path of width 1 to 3, a box, a flood fill of
// either style, or clearing, with random colours. The same random numbers draw the same on every
// canvas.
void DrawStep(Canvas& canvas, std::mt19937& random) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int w = canvas.Width(), h = canvas.Height();
  switch (pick(0, 9)) {
    case 0:
      canvas.Clear(Colours[pick(0, 6)]);
      break;
    case 1:
    case 2:
    case 3: {
      canvas.SetPenColor(pick(0, 2) == 0 ? Colours[pick(0, 6)] : clBlack);
      canvas.SetPenWidth(pick(1, 3));
      const int x = pick(-2, w + 1), y = pick(-2, h + 1);
      canvas.MoveTo(x, y);
      if (pick(0, 1))
        canvas.LineTo(x, pick(-2, h + 1));
      else
        canvas.LineTo(pick(-2, w + 1), y);
      if (pick(0, 2) == 0) canvas.LineTo(pick(0, w), canvas.PenPos().y());
      break;
    }
    case 4:
    case 5:
      canvas.SetBrushColor(Colours[pick(0, 6)]);
      canvas.FillRect(QRect(pick(-3, w), pick(-3, h), pick(1, std::max(1, w / 2)), pick(1, std::max(1, h / 2))));
      break;
    default: {
      canvas.SetBrushColor(Colours[pick(0, 6)]);
      const int x = pick(0, w - 1), y = pick(0, h - 1);
      const TFillStyle style = pick(0, 2) == 0 ? fsSurface : fsBorder;
      canvas.FloodFill(x, y, style == fsSurface ? canvas.Pixel(x, y) : clBlack, style);
    }
  }
}

// Whether every logical pixel of scaled is a uniform block of the colour plain has there.
::testing::AssertionResult SamePictureInLogicalPixels(const Canvas& plain, const Canvas& scaled) {
  const QImage& image = scaled.Image();
  for (int y = 0; y < plain.Height(); ++y)
    for (int x = 0; x < plain.Width(); ++x) {
      const QRect block = scaled.DeviceRect(QRect(x, y, 1, 1));
      if (block.isEmpty()) return ::testing::AssertionFailure() << "no device pixels for " << x << "," << y;
      const QRgb expected = plain.Image().pixel(x, y);
      for (int dy = block.top(); dy <= block.bottom(); ++dy)
        for (int dx = block.left(); dx <= block.right(); ++dx)
          if (image.pixel(dx, dy) != expected)
            return ::testing::AssertionFailure() << "logical pixel " << x << "," << y << " at device " << dx << "," << dy;
    }
  return ::testing::AssertionSuccess();
}

class CanvasPixelRatioTest : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override { testing::WindowTestApp(); }
};

TEST_P(CanvasPixelRatioTest, DeviceBlocksTileTheSurface) {
  const double ratio = GetParam();
  const Canvas canvas(37, 23, ratio);
  EXPECT_EQ(canvas.PixelRatio(), ratio);
  EXPECT_EQ(canvas.Width(), 37);
  EXPECT_EQ(canvas.ClipRect(), QRect(0, 0, 37, 23));
  EXPECT_EQ(canvas.Image().devicePixelRatio(), ratio);
  EXPECT_EQ(canvas.Image().width(), static_cast<int>(std::lround(37 * ratio)));
  // Consecutive logical pixels take consecutive, non-empty runs of device pixels, to the edge.
  int next = 0;
  for (int x = 0; x < 37; ++x) {
    const QRect block = canvas.DeviceRect(QRect(x, 0, 1, 1));
    EXPECT_EQ(block.left(), next) << x;
    EXPECT_GE(block.width(), 1) << x;
    EXPECT_LE(block.width(), static_cast<int>(std::ceil(ratio))) << x;
    next = block.right() + 1;
  }
  EXPECT_EQ(next, canvas.Image().width());
}

TEST_P(CanvasPixelRatioTest, DrawingAndFillingGiveTheSamePictureInLogicalPixels) {
  const double ratio = GetParam();
  std::mt19937 sizes(7);
  for (int round = 0; round < 60; ++round) {
    const int width = std::uniform_int_distribution<int>(1, 60)(sizes);
    const int height = std::uniform_int_distribution<int>(1, 40)(sizes);
    Canvas plain(width, height), scaled(width, height, ratio);
    std::mt19937 a(static_cast<unsigned>(round)), b(static_cast<unsigned>(round));
    for (int step = 0; step < 30; ++step) {
      plain.TakeChangedRect();
      scaled.TakeChangedRect();
      DrawStep(plain, a);
      DrawStep(scaled, b);
      // What was changed is reported in logical pixels, the same at any ratio.
      ASSERT_EQ(scaled.TakeChangedRect(), plain.TakeChangedRect()) << "round " << round << " step " << step;
    }
    ASSERT_TRUE(SamePictureInLogicalPixels(plain, scaled)) << "round " << round;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(scaled.Pixel(x, y), plain.Pixel(x, y));
  }
}

TEST_P(CanvasPixelRatioTest, TextKeepsItsLogicalBoxAndIsDrawnInDevicePixels) {
  const double ratio = GetParam();
  Canvas plain(120, 60), scaled(120, 60, ratio);
  for (Canvas* canvas : {&plain, &scaled}) {
    canvas->Clear(clBlack);
    canvas->SetFontSize(20);
    canvas->SetFontStyle(fsBold);
    canvas->SetFontColor(clRed);
    canvas->SetBrushColor(clYellow);
    canvas->TakeChangedRect();
    canvas->TextOut(31, 13, QStringLiteral("61"));
  }
  const QRect box(QPoint(31, 13), plain.TextExtent(QStringLiteral("61")));
  EXPECT_EQ(scaled.TextExtent(QStringLiteral("61")), box.size());
  EXPECT_EQ(scaled.TakeChangedRect(), box);
  // Outside the box nothing changed; inside, the box's yellow and the number's red.
  const QRect deviceBox = scaled.DeviceRect(box);
  const QImage& image = scaled.Image();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (!deviceBox.contains(x, y)) {
        ASSERT_EQ(p, ToQRgb(clBlack)) << x << "," << y;
        continue;
      }
      ASSERT_NE(p, ToQRgb(clBlack)) << x << "," << y;
      red += p == ToQRgb(clRed);
    }
  int plainRed = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) plainRed += plain.Pixel(x, y) == clRed;
  // As much of the number in logical pixels, give or take its finer edges.
  const double area = ratio * ratio;
  EXPECT_GT(red, plainRed * area * 0.7);
  EXPECT_LT(red, plainRed * area * 1.5);
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasPixelRatioTest, ::testing::Values(1.0, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "Ratio" + std::to_string(static_cast<int>(info.param * 10));
                         });

}  // namespace
}  // namespace kabefuda

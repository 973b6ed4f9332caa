// A board panel around a board image of a chosen size, for painter and navigation tests: the board
// is cleared at the chosen size (with no flood or chain mark over it), the panel is shown offscreen so that its first resize creates the
// image, and pixels are read back from the image's canvas.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QSlider>
#include <memory>

#include "board/Board.h"
#include "board/CellMarks.h"
#include "platform/Color.h"
#include "support/WindowTestApp.h"
#include "view/BoardPanel.h"
#include "view/PlotSurface.h"

namespace kabefuda::testing {

// The panel's bars take 33 pixels on the left, 17 on the right and 17 at the bottom.
inline QSize PanelSizeFor(int imageWidth, int imageHeight) { return {imageWidth + 50, imageHeight + 17}; }

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override { WindowTestApp(); }

  // Clears a rows x cols board and shows a panel whose image is imageWidth x imageHeight; the
  // board is not fitted or drawn yet.
  void Open(int rows, int cols, int imageWidth, int imageHeight) {
    panel.reset();
    created = 0;
    board = std::make_unique<Board>();
    board->Rows = static_cast<int16_t>(rows);
    board->Cols = static_cast<int16_t>(cols);
    board->ClearBoard();
    marks = std::make_unique<CellMarks>();
    panel = std::make_unique<BoardPanel>(*board, *marks);
    QObject::connect(panel.get(), &BoardPanel::boardImageCreated, [this] { ++created; });
    QObject::connect(panel.get(), &BoardPanel::whiteCountShown, [this](const QString& s) { whiteCaption = s; });
    panel->resize(PanelSizeFor(imageWidth, imageHeight));
    panel->show();
    ASSERT_NE(panel->BoardImage(), nullptr);
    ASSERT_EQ(Image().size(), QSize(imageWidth, imageHeight));
  }

  // Open, then fit and paint as loading a board does.
  void OpenFitted(int rows, int cols, int imageWidth, int imageHeight) {
    Open(rows, cols, imageWidth, imageHeight);
    panel->FitView();
  }

  PlotSurface& Image() { return *panel->BoardImage(); }
  TColor Pixel(int x, int y) { return Image().Surface().Pixel(x, y); }
  TColor PixelAtWorld(double x, double y) {
    const QPoint p = Image().WorldToPixel(x, y);
    return Pixel(p.x(), p.y());
  }
  // How many pixels of color lie in the w x h pixel rectangle centred on the world point.
  int CountAround(double x, double y, int w, int h, TColor color) {
    const QPoint p = Image().WorldToPixel(x, y);
    int n = 0;
    for (int py = p.y() - h / 2; py < p.y() - h / 2 + h; ++py)
      for (int px = p.x() - w / 2; px < p.x() - w / 2 + w; ++px) n += Pixel(px, py) == color;
    return n;
  }
  // What BoardImage shows on screen: the canvas with everything painted over it.
  QImage ScreenOfImage() { return Image().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Pixels of color within cell (i, j) of screen, a picture of BoardImage (ScreenOfImage), and
  // the cell's area in pixels.
  int CountInCellOnScreen(const QImage& screen, int i, int j, TColor color) {
    const QPoint a = CellCorner(i, j, 2), z = CellCorner(i, j, 0);
    int n = 0;
    for (int y = a.y(); y < z.y(); ++y)
      for (int x = a.x(); x < z.x(); ++x) n += QColor(screen.pixel(x, y)) == ToQColor(color);
    return n;
  }
  int CellPixelArea(int i, int j) {
    const QPoint a = CellCorner(i, j, 2), z = CellCorner(i, j, 0);
    return (z.x() - a.x()) * (z.y() - a.y());
  }
  // The world point at the pixel centre is exactly (x, y), and that point is drawn there.
  void ExpectCentre(double x, double y) {
    EXPECT_DOUBLE_EQ(panel->ViewCenterX(), x);
    EXPECT_DOUBLE_EQ(panel->ViewCenterY(), y);
    EXPECT_EQ(Image().WorldToPixel(x, y), QPoint(panel->PixelCenterX(), panel->PixelCenterY()));
  }

  // The pixel of cell (i, j)'s top-left corner (back 2) or bottom-right corner (back 0).
  QPoint CellCorner(int i, int j, int back) {
    return Image().WorldToPixel(2 * j - back - board->Cols, 2 * i - back - board->Rows);
  }

  std::unique_ptr<Board> board;
  // The marks the panel paints over the board, as the mark queue holds them.
  std::unique_ptr<CellMarks> marks;
  std::unique_ptr<BoardPanel> panel;
  int created = 0;
  QString whiteCaption;
};

}  // namespace kabefuda::testing

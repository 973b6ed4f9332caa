// The board on a doubled screen (device pixel ratio 2): drawn at device resolution with the same
// geometry in logical pixels as on a plain screen. The test runs on two offscreen screens side by
// side, one plain and one doubled, and paints the same board on each: every logical pixel outside
// the numbers is the same colour on both (a 2 x 2 block of it on the doubled one), while the
// numbers on the doubled screen have their own anti-aliased edges instead of doubled pixels. What
// reaches the screen is the canvas pixel for pixel, and a board moved to the other screen is drawn
// again at that screen's resolution.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <map>
#include <memory>

#include "board/Board.h"
#include "platform/Color.h"
#include "support/WindowTestApp.h"
#include "view/BoardPanel.h"
#include "view/PanelFixture.h"
#include "view/PlotSurface.h"

namespace kabefuda {
namespace {

// A 10 x 10 board fitted to a 700 x 500 image: zoom 20, cells 40 pixels, the board at pixels
// 150..550 across and 50..450 down; cell (i, j) spans 150 + 40 (j - 1) .. and 50 + 40 (i - 1) ...
constexpr int ImageWidth = 700, ImageHeight = 500;
QRect CellPixels(int i, int j) { return QRect(150 + 40 * (j - 1), 50 + 40 * (i - 1), 41, 41); }

struct ClueCell {
  int i, j;
  char clue;
};
const ClueCell Clues[] = {{1, 1, '2'}, {2, 5, '7'}, {4, 3, 'C'}, {6, 8, 'z'}, {9, 9, '0'}};

class SharpBoardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [
      {"name": "plain", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96, "dpr": 1},
      {"name": "doubled", "x": 1600, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96, "dpr": 2}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    testing::WindowTestApp();
  }

  void SetUp() override {
    ASSERT_NE(ScreenNamed("plain"), nullptr);
    ASSERT_EQ(ScreenNamed("plain")->devicePixelRatio(), 1.0);
    ASSERT_NE(ScreenNamed("doubled"), nullptr);
    ASSERT_EQ(ScreenNamed("doubled")->devicePixelRatio(), 2.0);
    board.Rows = 10;
    board.Cols = 10;
    board.ClearBoard();
    for (const ClueCell& c : Clues) board.Cell(c.i, c.j).Clue = static_cast<unsigned char>(c.clue);
    board.Cell(2, 5).State = csYellow;
    board.Cell(6, 8).State = csGreen;
    board.Cell(3, 3).State = csGreen;
    board.Grid(9, 2).State = esThick;
    board.Grid(10, 3).State = esThick;
  }

  static QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
  }

  // A panel shown on the screen, the board fitted and drawn.
  std::unique_ptr<BoardPanel> ShownOn(const char* screen) {
    auto panel = std::make_unique<BoardPanel>(board, marks);
    panel->resize(testing::PanelSizeFor(ImageWidth, ImageHeight));
    panel->winId();
    panel->windowHandle()->setScreen(ScreenNamed(screen));
    panel->show();
    panel->FitView();
    return panel;
  }

  static const Canvas& CanvasOf(const BoardPanel& panel) { return panel.BoardImage()->Surface(); }

  static bool InClueCell(int x, int y) {
    for (const ClueCell& c : Clues)
      if (CellPixels(c.i, c.j).contains(x, y)) return true;
    return false;
  }

  Board board;
  CellMarks marks;  // none: the board's own colours
};

TEST_F(SharpBoardTest, DoubledScreenKeepsTheGeometryOfEveryLineAndCell) {
  const auto plain = ShownOn("plain"), doubled = ShownOn("doubled");
  const Canvas& one = CanvasOf(*plain);
  const Canvas& two = CanvasOf(*doubled);
  ASSERT_EQ(one.PixelRatio(), 1.0);
  ASSERT_EQ(two.PixelRatio(), 2.0);
  ASSERT_EQ(two.Width(), ImageWidth);
  ASSERT_EQ(two.Image().size(), QSize(2 * ImageWidth, 2 * ImageHeight));
  EXPECT_EQ(doubled->BoardImage()->Scale, plain->BoardImage()->Scale);

  // Outside the numbers' cells, each logical pixel is a whole 2 x 2 block of the plain colour.
  const QImage& image = two.Image();
  int differing = 0;
  for (int y = 0; y < ImageHeight; ++y)
    for (int x = 0; x < ImageWidth; ++x) {
      if (InClueCell(x, y)) continue;
      const QRgb expected = one.Image().pixel(x, y);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) differing += image.pixel(2 * x + dx, 2 * y + dy) != expected;
    }
  EXPECT_EQ(differing, 0);
  // The lines are where they were: the frame, a thin line and a wall across row 6 of cells.
  for (const int x : {147, 148, 152, 153, 189, 190, 191, 230, 231})
    EXPECT_EQ(two.Pixel(x, 260), one.Pixel(x, 260)) << x;
}

TEST_F(SharpBoardTest, NumbersOnADoubledScreenHaveTheirOwnSmoothEdges) {
  const auto plain = ShownOn("plain"), doubled = ShownOn("doubled");
  const QImage& one = CanvasOf(*plain).Image();
  const QImage& two = CanvasOf(*doubled).Image();
  for (const ClueCell& c : Clues) {
    SCOPED_TRACE(std::string(1, c.clue));
    // The cell's inside, clear of its lines.
    const QRect cell = CellPixels(c.i, c.j).adjusted(3, 3, -3, -3);
    const QRgb background = one.pixel(cell.topLeft());
    ASSERT_EQ(two.pixel(2 * cell.left(), 2 * cell.top()), background);
    // Ink: any pixel that is not the cell's colour. Its extent is the same in logical pixels.
    QRect inkOne, inkTwo;
    int blocksWithInk = 0, plainBlocks = 0;
    std::map<QRgb, int> inkColours;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        if (one.pixel(x, y) != background) inkOne |= QRect(x, y, 1, 1);
        const QRgb block[] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y), two.pixel(2 * x, 2 * y + 1),
                              two.pixel(2 * x + 1, 2 * y + 1)};
        bool ink = false, uniform = true;
        for (const QRgb p : block) {
          if (p != background) ++inkColours[p];
          ink = ink || p != background;
          uniform = uniform && p == block[0];
        }
        if (!ink) continue;
        inkTwo |= QRect(x, y, 1, 1);
        ++blocksWithInk;
        plainBlocks += uniform;
      }
    // The number's own colour is the commonest ink; the others are its edges blended into the cell.
    int solid = 0, all = 0;
    for (const auto& [colour, count] : inkColours) {
      solid = std::max(solid, count);
      all += count;
    }
    const int smooth = all - solid;
    ASSERT_FALSE(inkOne.isEmpty());
    EXPECT_LE(std::abs(inkTwo.left() - inkOne.left()), 1);
    EXPECT_LE(std::abs(inkTwo.right() - inkOne.right()), 1);
    EXPECT_LE(std::abs(inkTwo.top() - inkOne.top()), 1);
    EXPECT_LE(std::abs(inkTwo.bottom() - inkOne.bottom()), 1);
    // Not doubled pixels: most blocks that carry ink differ within themselves.
    EXPECT_GT(blocksWithInk - plainBlocks, blocksWithInk / 3) << blocksWithInk << " blocks, " << plainBlocks << " plain";
    EXPECT_GT(smooth, 10);
  }
}

TEST_F(SharpBoardTest, WhatReachesTheScreenIsTheCanvasPixelForPixel) {
  const auto doubled = ShownOn("doubled");
  PlotSurface& surface = *doubled->BoardImage();
  const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage& canvas = surface.Surface().Image();
  ASSERT_EQ(shown.size(), canvas.size());
  EXPECT_TRUE(shown == canvas.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SharpBoardTest, TheCursorsFrameIsDrawnAtTheScreensResolutionWhereItIsOnAPlainOne) {
  const auto plain = ShownOn("plain"), doubled = ShownOn("doubled");
  for (BoardPanel* panel : {plain.get(), doubled.get()}) panel->ShowCursorFrame(QPoint(4, 3));
  const QImage one = plain->BoardImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage two = doubled->BoardImage()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage canvas = CanvasOf(*doubled).Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(two.size(), QSize(2 * ImageWidth, 2 * ImageHeight));
  const QRgb focus = doubled->palette().color(QPalette::Highlight).rgb();
  // Every device pixel is the canvas's, the halo's white or the frame's colour: no blend at an
  // edge. Each logical pixel of the frame on the plain screen is a whole block of it on the
  // doubled one, and the frame has no other pixel there.
  int blends = 0, framePixels = 0, misplaced = 0;
  for (int y = 0; y < ImageHeight; ++y)
    for (int x = 0; x < ImageWidth; ++x) {
      const bool inFrame = one.pixel(x, y) == focus;
      framePixels += inFrame;
      for (int d = 0; d < 4; ++d) {
        const QRgb p = two.pixel(2 * x + d % 2, 2 * y + d / 2);
        blends += p != canvas.pixel(2 * x + d % 2, 2 * y + d / 2) && p != focus && p != qRgb(255, 255, 255);
        misplaced += (p == focus) != inFrame;
      }
    }
  EXPECT_GT(framePixels, 4 * 40);
  EXPECT_EQ(blends, 0);
  EXPECT_EQ(misplaced, 0);
}

TEST_F(SharpBoardTest, MovedToTheOtherScreenTheBoardIsDrawnAgainAtItsRatio) {
  const auto plain = ShownOn("plain"), moved = ShownOn("doubled");
  ASSERT_EQ(CanvasOf(*moved).PixelRatio(), 2.0);
  const int drawn = moved->BoardRepaintCount();
  moved->windowHandle()->setScreen(ScreenNamed("plain"));
  // The move repaints the window; the paint finds the new ratio and asks for the board again.
  for (int turn = 0; turn < 20 && CanvasOf(*moved).PixelRatio() != 1.0; ++turn) QCoreApplication::processEvents();
  ASSERT_EQ(CanvasOf(*moved).PixelRatio(), 1.0);
  EXPECT_EQ(moved->BoardRepaintCount(), drawn + 1);
  EXPECT_TRUE(CanvasOf(*moved).Image() == CanvasOf(*plain).Image());
}

}  // namespace
}  // namespace kabefuda

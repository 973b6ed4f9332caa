// The view: the board image made at the first resize, fitting a board, zooming, scrolling, arrow
// and drag pans with their clamps, and which of them repaint the grid or the whole board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "view/PanelFixture.h"

namespace kabefuda {
namespace {

class ViewNavigationTest : public testing::PanelTest {
 protected:
  // A 10 x 10 board fitted at zoom 20 on a 700 x 500 image, centred at pixel (350, 250).
  void OpenSmall() {
    OpenFitted(10, 10, 700, 500);
    ASSERT_EQ(Image().Scale, 20);
  }
  int HorizontalBar() { return panel->HorizontalScrollBar()->value(); }
  int VerticalBar() { return panel->VerticalScrollBar()->value(); }
};

TEST_F(ViewNavigationTest, FirstResizeCreatesTheImageOnce) {
  Open(10, 10, 700, 500);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Image().geometry(), QRect(33, 0, 700, 500));
  EXPECT_EQ(panel->ZoomSlider()->geometry(), QRect(0, 0, 33, 500));
  EXPECT_EQ(panel->VerticalScrollBar()->geometry(), QRect(733, 0, 17, 500));
  EXPECT_EQ(panel->HorizontalScrollBar()->geometry(), QRect(0, 500, 750, 17));
  EXPECT_EQ(panel->PixelCenterX(), 350);
  EXPECT_EQ(panel->PixelCenterY(), 250);
  EXPECT_EQ(Image().Scale, 20);
  EXPECT_EQ(Image().Surface().FontSize(), 12);  // until a zoom is applied
  EXPECT_TRUE(Image().Surface().FontStyle() & fsBold);
  EXPECT_EQ(Image().Surface().FontColor(), clRed);
  EXPECT_EQ(Image().WorldToPixel(1, 1), QPoint(370, 270));  // world y grows downwards
  EXPECT_EQ(CountAround(0, 0, 700, 500, clMaroon), 700 * 500);
  EXPECT_EQ(panel->ZoomSlider()->value(), 20);
  for (QScrollBar* bar : {panel->VerticalScrollBar(), panel->HorizontalScrollBar()}) {
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
  }
  panel->resize(testing::PanelSizeFor(600, 400));
  EXPECT_EQ(created, 1);
}

TEST_F(ViewNavigationTest, FitViewZoomsToTheBoardWithAMarginOfACell) {
  struct Case {
    int rows, cols, width, height, zoom;
  };
  const Case cases[] = {
      {10, 10, 700, 500, 20},  // 500 div 24, 700 div 24 = 29
      {50, 64, 1000, 700, 6},  // 700 div 104, 1000 div 132 = 7
      {50, 64, 200, 150, 3},   // 1 is raised to the smallest zoom
      {1, 1, 400, 300, 40},    // 50 is held at the largest
      {31, 45, 900, 800, 9},   // 800 div 66 = 12, 900 div 94 = 9
  };
  for (const Case& c : cases) {
    Open(c.rows, c.cols, c.width, c.height);
    const int boards = panel->BoardRepaintCount();
    panel->FitView();
    EXPECT_EQ(Image().Scale, c.zoom) << c.rows << "x" << c.cols;
    EXPECT_EQ(panel->ZoomSlider()->value(), c.zoom);
    EXPECT_EQ(Image().Surface().FontSize(), c.zoom);
    EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
    ExpectCentre(0, 0);
    EXPECT_EQ(panel->VerticalScrollBar()->minimum(), -c.rows);
    EXPECT_EQ(panel->VerticalScrollBar()->maximum(), c.rows);
    EXPECT_EQ(panel->HorizontalScrollBar()->minimum(), -c.cols);
    EXPECT_EQ(panel->HorizontalScrollBar()->maximum(), c.cols);
    EXPECT_EQ(HorizontalBar(), 0);
    EXPECT_EQ(VerticalBar(), 0);
  }
}

TEST_F(ViewNavigationTest, FitViewAtTheZoomAlreadyShownStillCentresAndRepaints) {
  OpenSmall();
  panel->PanTo(5, -3);
  const int boards = panel->BoardRepaintCount();
  panel->FitView();
  EXPECT_EQ(Image().Scale, 20);
  EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
  ExpectCentre(0, 0);
  EXPECT_EQ(HorizontalBar(), 0);
  EXPECT_EQ(PixelAtWorld(-10, -10), clBlack);  // the board's corner is drawn where it belongs now
  EXPECT_EQ(Pixel(350 - 200 - 3, 250), clMaroon);
}

// The key pans the engine asks for (engine/InputReader.cpp: an arrow is one cell, ten with Shift).
TEST_F(ViewNavigationTest, KeyPansMoveByCellsAndClampToTheBoard) {
  struct Case {
    int cols, rows;
    double fromX, fromY;
    double toX, toY;
  };
  const Case cases[] = {
      {-1, 0, 0, 0, -2, 0},    {0, -1, 0, 0, 0, -2},
      {1, 0, 0, 0, 2, 0},      {0, 1, 0, 0, 0, 2},
      {-10, 0, -2, 0, -10, 0},  // -22 held at the board's left edge
      {0, 10, 0, -3, 0, 10},    // 17 held at the bottom edge
      {10, 0, 1, 4, 10, 4},
      {0, -1, 7, -9, 7, -10},
  };
  OpenSmall();
  for (const Case& c : cases) {
    panel->PanTo(c.fromX, c.fromY);
    panel->EndKeyPan();
    const int grids = panel->GridRepaintCount(), boards = panel->BoardRepaintCount();
    panel->PanByCells(c.cols, c.rows);
    ExpectCentre(c.toX, c.toY);
    EXPECT_EQ(HorizontalBar(), c.toX);
    EXPECT_EQ(VerticalBar(), c.toY);
    EXPECT_TRUE(panel->KeyPanPending());
    EXPECT_EQ(panel->GridRepaintCount(), grids + 1);  // a pan step paints only the grid
    EXPECT_EQ(panel->BoardRepaintCount(), boards);
  }
}

TEST_F(ViewNavigationTest, KeyPanEndRepaintsOnlyAfterAKeyPan) {
  OpenSmall();
  const int boards = panel->BoardRepaintCount();
  panel->PanByCells(-1, 0);
  panel->PanByCells(-1, 0);  // a held key repeats
  EXPECT_EQ(panel->BoardRepaintCount(), boards);
  panel->EndKeyPan();
  EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
  EXPECT_FALSE(panel->KeyPanPending());
  panel->EndKeyPan();
  EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);

  // Other keys pan nothing (the engine asks for no pan), so their release repaints nothing.
  const int grids = panel->GridRepaintCount();
  EXPECT_FALSE(panel->KeyPanPending());
  ExpectCentre(-4, 0);
  EXPECT_EQ(panel->GridRepaintCount(), grids);
  panel->EndKeyPan();
  EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
}

TEST_F(ViewNavigationTest, PanToOutsideTheBoardStopsAtItsCorner) {
  OpenSmall();
  panel->PanTo(10 + 7, -10 - 1);
  ExpectCentre(10, -10);
  EXPECT_EQ(HorizontalBar(), 10);
  EXPECT_EQ(VerticalBar(), -10);
  // The board's top-right corner is at the centre of the view: frame to its left and below.
  EXPECT_EQ(Pixel(350, 250), clBlack);
  EXPECT_EQ(Pixel(346, 254), clWhite);
  EXPECT_EQ(Pixel(354, 254), clMaroon);
  EXPECT_EQ(Pixel(346, 246), clMaroon);
}

TEST_F(ViewNavigationTest, ScrollBarExtremesBringThatEdgeToTheCentre) {
  OpenSmall();
  struct Case {
    bool horizontal;
    bool toMax;
    double x, y;
  };
  const Case cases[] = {{true, true, 10, 0}, {true, false, -10, 0}, {false, true, -10, 10}, {false, false, -10, -10}};
  for (const Case& c : cases) {
    QScrollBar* bar = c.horizontal ? panel->HorizontalScrollBar() : panel->VerticalScrollBar();
    const int boards = panel->BoardRepaintCount();
    bar->setValue(c.toMax ? bar->maximum() : bar->minimum());
    ExpectCentre(c.x, c.y);
    EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
  }
  // A step of the vertical bar's arrow is one world unit, half a cell.
  panel->VerticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ExpectCentre(-10, -9);
  panel->HorizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  ExpectCentre(-5, -9);
}

TEST_F(ViewNavigationTest, ScrollBarsShowTheCentreRoundedHalvesToEven) {
  OpenSmall();
  struct Case {
    double x, y;
    int horizontal, vertical;
  };
  const Case cases[] = {{2.5, 0, 2, 0}, {3.5, 0, 4, 0}, {-2.5, 1.5, -2, 2}, {0.45, -0.5, 0, 0}};
  for (const Case& c : cases) {
    panel->PanTo(c.x, c.y);
    ExpectCentre(c.x, c.y);
    EXPECT_EQ(HorizontalBar(), c.horizontal) << c.x;
    EXPECT_EQ(VerticalBar(), c.vertical) << c.y;
  }
}

TEST_F(ViewNavigationTest, ZoomKeepsTheCentre) {
  OpenSmall();
  panel->PanTo(3, -4);
  for (int zoom : {31, 7, 40, 3}) {
    const int boards = panel->BoardRepaintCount();
    panel->ZoomSlider()->setValue(zoom);
    EXPECT_EQ(Image().Scale, zoom);
    EXPECT_EQ(Image().Surface().FontSize(), zoom);
    ExpectCentre(3, -4);
    EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
  }
}

TEST_F(ViewNavigationTest, ResizeKeepsTheCentreAndRepaints) {
  OpenSmall();
  panel->PanTo(3, -4);
  const int boards = panel->BoardRepaintCount();
  panel->resize(testing::PanelSizeFor(601, 401));
  EXPECT_EQ(Image().size(), QSize(601, 401));
  EXPECT_EQ(Image().Surface().Width(), 601);
  EXPECT_EQ(Image().Surface().Height(), 401);
  EXPECT_EQ(panel->PixelCenterX(), 300);
  EXPECT_EQ(panel->PixelCenterY(), 200);
  ExpectCentre(3, -4);
  EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
  EXPECT_EQ(PixelAtWorld(-10, -10), clBlack);
  EXPECT_EQ(PixelAtWorld(-9.5, -9.5), clWhite);
}

TEST_F(ViewNavigationTest, DragPanFollowsThePointerPixelForPixel) {
  OpenSmall();
  for (int zoom : {20, 7}) {
    panel->ZoomSlider()->setValue(zoom);
    panel->BeginPan(100, 100);
    EXPECT_TRUE(panel->Panning());
    const int boards = panel->BoardRepaintCount(), grids = panel->GridRepaintCount();
    const QPoint start = Image().WorldToPixel(0, 0);
    const QPoint moves[] = {{113, 91}, {120, 95}, {96, 104}, {101, 99}};
    for (QPoint p : moves) {
      panel->DragPan(p.x(), p.y());
      EXPECT_EQ(Image().WorldToPixel(0, 0), start + p - QPoint(100, 100)) << zoom;
    }
    EXPECT_EQ(panel->GridRepaintCount(), grids + 4);
    EXPECT_EQ(panel->BoardRepaintCount(), boards);
    EXPECT_TRUE(panel->EndPan());
    EXPECT_FALSE(panel->Panning());
    EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
    EXPECT_FALSE(panel->EndPan());
    EXPECT_EQ(panel->BoardRepaintCount(), boards + 1);
    panel->DragPan(300, 300);  // no pan under way: nothing moves
    EXPECT_EQ(Image().WorldToPixel(0, 0), start + QPoint(1, -1));
  }
}

TEST_F(ViewNavigationTest, DragPanIsHeldAtTheBoardsEdge) {
  OpenSmall();
  panel->BeginPan(0, 0);
  panel->DragPan(10000, -10000);  // the board dragged far right and up: the view's centre goes left and down
  ExpectCentre(-10, 10);
  panel->DragPan(10000 - 40, -10000);  // then back by two cells' worth from the clamped position
  ExpectCentre(-8, 10);
  EXPECT_TRUE(panel->EndPan());
}

TEST_F(ViewNavigationTest, PointerEventsOnTheImageReachThePanel) {
  OpenSmall();
  std::vector<std::string> log;
  QObject::connect(panel.get(), &BoardPanel::imageMouseDown, [&](int b, bool ctrl, int x, int y) {
    log.push_back("down " + std::to_string(b) + (ctrl ? " ctrl " : " ") + std::to_string(x) + "," + std::to_string(y));
  });
  QObject::connect(panel.get(), &BoardPanel::imageMouseMove,
                   [&](int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); });
  QObject::connect(panel.get(), &BoardPanel::imageMouseUp, [&](int b, int x, int y) {
    log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(Image().mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, mods);
    QApplication::sendEvent(&Image(), &event);
  };
  send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::ControlModifier, {40, 50});
  send(QEvent::MouseMove, Qt::NoButton, Qt::NoModifier, {41, 52});
  send(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoModifier, {42, 53});
  EXPECT_EQ(log, (std::vector<std::string>{"down 2 ctrl 40,50", "move 41,52", "up 2 42,53"}));
}

}  // namespace
}  // namespace kabefuda

// The cell cursor on screen: its frame is painted over the board on screen and never onto the
// canvas (so never into pictures, prints or pixel reads), goes when put away, and the view pans
// just enough to keep the cursor's cell in sight. The frame at device pixel ratio 2 is in
// SharpBoardTest.cpp.
#include <gtest/gtest.h>

#include <QPalette>
#include <QSlider>

#include "view/PanelFixture.h"

namespace kabefuda {
namespace {

class BoardCursorTest : public testing::PanelTest {
 protected:
  QImage Shown() { return Image().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage Canvas() { return Image().Surface().Image().convertToFormat(QImage::Format_RGB32); }
  // The pixel rectangle of cell (i, j).
  QRect CellRect(int i, int j) {
    const QPoint a = Image().WorldToPixel(2 * j - 2 - board->Cols, 2 * i - 2 - board->Rows);
    const QPoint z = Image().WorldToPixel(2 * j - board->Cols, 2 * i - board->Rows);
    return QRect(a, z).normalized();
  }
  // How many pixels of the screen's picture differ from the canvas, inside and outside rect.
  std::pair<int, int> DifferencesInAndOut(const QRect& rect) {
    const QImage shown = Shown(), canvas = Canvas();
    int in = 0, out = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x)
        if (shown.pixel(x, y) != canvas.pixel(x, y)) (rect.contains(x, y) ? in : out)++;
    return {in, out};
  }
};

TEST_F(BoardCursorTest, TheFrameIsOnScreenOnlyAroundItsCellAndGoesWhenPutAway) {
  OpenFitted(10, 10, 700, 500);
  const QImage before = Canvas();
  panel->ShowCursorFrame(QPoint(4, 3));  // column 4, row 3
  ASSERT_EQ(panel->CursorFrame(), QPoint(4, 3));
  EXPECT_TRUE(Canvas() == before) << "nothing is drawn on the canvas";
  const QRect cell = CellRect(3, 4);
  const auto [in, out] = DifferencesInAndOut(cell.adjusted(-8, -8, 8, 8));
  EXPECT_GT(in, 4 * cell.width()) << "a frame all round the cell";
  EXPECT_EQ(out, 0);
  const QRgb focus = panel->palette().color(QPalette::Highlight).rgb();
  EXPECT_EQ(Shown().pixel(cell.left(), cell.center().y()), focus);
  EXPECT_EQ(Shown().pixel(cell.center().x(), cell.bottom()), focus);
  EXPECT_EQ(Shown().pixel(cell.center()), Canvas().pixel(cell.center())) << "the cell's inside is left clear";

  panel->ShowCursorFrame(std::nullopt);
  EXPECT_TRUE(Shown() == Canvas());
}

TEST_F(BoardCursorTest, TheFrameSharesTheScreenWithTheFramesOfACheck) {
  OpenFitted(10, 10, 700, 500);
  panel->SetHighlight({QPoint(2, 2)});
  panel->ShowCursorFrame(QPoint(5, 5));
  EXPECT_GT(DifferencesInAndOut(CellRect(2, 2)).first, 0);
  EXPECT_GT(DifferencesInAndOut(CellRect(5, 5).adjusted(-8, -8, 8, 8)).first, 0);
  panel->ClearHighlight();
  EXPECT_EQ(DifferencesInAndOut(CellRect(2, 2)).first, 0);
  EXPECT_GT(DifferencesInAndOut(CellRect(5, 5).adjusted(-8, -8, 8, 8)).first, 0) << "the cursor stays";
}

TEST_F(BoardCursorTest, TheViewPansJustEnoughToKeepTheCursorsCellInSight) {
  OpenFitted(50, 64, 300, 200);
  panel->ZoomSlider()->setValue(20);  // cells of 40 pixels: a few in sight
  const QRect view = Image().rect();
  const double centreX = panel->ViewCenterX(), centreY = panel->ViewCenterY();
  ASSERT_TRUE(view.contains(CellRect(25, 32)));
  panel->ShowCursorFrame(QPoint(32, 25));
  EXPECT_EQ(panel->ViewCenterX(), centreX) << "a cell in sight moves nothing";
  EXPECT_EQ(panel->ViewCenterY(), centreY);

  struct Case {
    int i, j;
  } cells[] = {{25, 40}, {30, 40}, {1, 1}, {50, 64}, {50, 1}};
  for (const Case& c : cells) {
    SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
    const int repaints = panel->BoardRepaintCount();
    panel->ShowCursorFrame(QPoint(c.j, c.i));
    const QRect cell = CellRect(c.i, c.j);
    EXPECT_TRUE(view.contains(cell));
    // Just enough: the cell touches the edge of the view it came in by.
    EXPECT_TRUE(cell.left() == view.left() || cell.right() == view.right() || cell.top() == view.top() ||
                cell.bottom() == view.bottom());
    EXPECT_EQ(panel->BoardRepaintCount(), repaints + 1) << "the board is painted again where it now stands";
  }
}

}  // namespace
}  // namespace kabefuda

// The live check's marks as the screen shows them: a small sign of the settled colour, never a fill
// of the cell, shapes that differ for green and yellow, an outline that shows on the editor's white
// cells to every simulated eye, frames for the cells of a fault, and nothing on the canvas.
#include <gtest/gtest.h>

#include <QImage>

#include "support/ColourVision.h"
#include "view/PanelFixture.h"
#include "view/Palette.h"

namespace kabefuda {
namespace {

using testing::Vision;

class SettledMarksTest : public testing::PanelTest {
 protected:
  // A 1 x 3 board, fitted: (1, 1) must be green, (1, 2) yellow, (1, 3) is open.
  void ShowMarks(const Palette& palette) {
    OpenFitted(1, 3, 600, 200);
    panel->SetPalette(palette);
    panel->DrawBoard();
    canvasBefore = Image().Surface().Image();
    panel->ShowSettledMarks({1, 3, {csGreen, csYellow, csWhite}, {QPoint(3, 1)}});
    screen = ScreenOfImage();
  }
  // Pixels of colour on screen within cell (1, j).
  int CountInCell(int j, TColor colour) { return CountInCellOnScreen(screen, 1, j, colour); }
  int CellArea() { return CellPixelArea(1, 1); }

  QImage canvasBefore, screen;
};

TEST_F(SettledMarksTest, EachSettledCellCarriesASmallSignOfItsColourAndTheCanvasStaysAsItWas) {
  for (const Palette* palette : {&StandardPalette(), &ColourVisionPalette()}) {
    ShowMarks(*palette);
    const TColor green = palette->CellColor(csGreen), yellow = palette->CellColor(csYellow);
    const int greenPixels = CountInCell(1, green), yellowPixels = CountInCell(2, yellow);
    // Seen, but far from a played colour, which fills the whole cell.
    ASSERT_GT(CellArea(), 40 * 40);
    EXPECT_GT(greenPixels, CellArea() / 40);
    EXPECT_GT(yellowPixels, CellArea() / 40);
    EXPECT_LT(greenPixels, CellArea() / 8);
    EXPECT_LT(yellowPixels, CellArea() / 8);
    // The disc fills less of its box than the square: the shapes differ, not only the colours.
    EXPECT_LT(greenPixels, yellowPixels * 9 / 10);
    EXPECT_EQ(CountInCell(1, yellow), 0);
    EXPECT_EQ(CountInCell(2, green), 0);
    // The open cell shows no sign, but the frame of a fault.
    EXPECT_EQ(CountInCell(3, green) + CountInCell(3, yellow), 0);
    EXPECT_GT(CountInCell(3, palette->Highlight), 0);
    EXPECT_EQ(Image().Surface().Image(), canvasBefore);
  }
  // Marks of another board's size are not painted, and empty marks put them away.
  panel->ShowSettledMarks({2, 3, {csGreen, csGreen, csGreen, csGreen, csGreen, csGreen}, {}});
  screen = ScreenOfImage();
  EXPECT_EQ(CountInCell(1, ColourVisionPalette().CellColor(csGreen)), 0);
  panel->ShowSettledMarks({});
  EXPECT_TRUE(panel->SettledMarksShown().Empty());
}

TEST(SettledMarksPalette, TheOutlineShowsOnTheEditorsWhiteCellsToEveryEye) {
  for (const Palette* palette : {&StandardPalette(), &ColourVisionPalette()})
    for (const Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia}) {
      // WCAG's 3 for the parts of a graphic that must be told apart.
      EXPECT_GE(testing::ContrastSeen(vision, palette->MarkOutline, palette->CellColor(csWhite)), 3.0);
      // The yellow sign's light fill shows inside its dark outline too.
      EXPECT_GE(testing::ContrastSeen(vision, palette->MarkOutline, palette->CellColor(csYellow)), 3.0);
    }
}

}  // namespace
}  // namespace kabefuda

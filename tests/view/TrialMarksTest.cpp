// The trial mark as the screen shows it: a small dot on each cell a trial changed, whatever its
// colour and the palette, seen to every simulated eye, put on and taken off with the cell's own
// repaint, and never on the canvas.
#include <gtest/gtest.h>

#include <QImage>

#include "support/ColourVision.h"
#include "view/PanelFixture.h"
#include "view/Palette.h"

namespace kabefuda {
namespace {

using testing::Vision;

class TrialMarksTest : public testing::PanelTest {
 protected:
  // A 1 x 4 board, fitted and painted: yellow, green, white, yellow.
  void ShowBoard(const Palette& palette) {
    OpenFitted(1, 4, 800, 200);
    panel->SetPalette(palette);
    const int8_t colours[] = {csYellow, csGreen, csWhite, csYellow};
    for (int j = 1; j <= 4; ++j) board->Cell(1, j).State = colours[j - 1];
    panel->DrawBoard();
  }
  // The trial's marks as the engine sets them: the layer first, then the cell's repaint.
  void MarkAndPaint(int j, bool on) {
    marks->SetTrialMark(1, 2 * j - 1, on);
    panel->DrawCell(1, 2 * j - 1);
  }
  QImage Screen() { return ScreenOfImage(); }
  int CountInCell(const QImage& screen, int j, TColor colour) { return CountInCellOnScreen(screen, 1, j, colour); }
  int CellArea() { return CellPixelArea(1, 1); }
};

TEST_F(TrialMarksTest, AMarkedCellShowsASmallDotOnScreenOnlyInEitherPalette) {
  for (const Palette* palette : {&StandardPalette(), &ColourVisionPalette()}) {
    SCOPED_TRACE(palette->Kind == PaletteKind::Standard ? "standard" : "colour vision");
    ShowBoard(*palette);
    const QImage canvasBefore = Image().Surface().Image();
    const TColor dot = palette->MarkOutline;
    ASSERT_EQ(CountInCell(Screen(), 1, dot), 0) << "nothing before the trial";

    for (int j : {1, 2, 3}) MarkAndPaint(j, true);
    const QImage screen = Screen();

    ASSERT_GT(CellArea(), 40 * 40);
    for (int j : {1, 2, 3}) {
      const int dotPixels = CountInCell(screen, j, dot);
      EXPECT_GT(dotPixels, CellArea() / 100) << "cell " << j;
      // A mark, never a fill: the cell keeps its colour around it.
      EXPECT_LT(dotPixels, CellArea() / 10) << "cell " << j;
      EXPECT_GT(CountInCell(screen, j, palette->CellColor(board->Cell(1, j).State)), CellArea() / 2) << "cell " << j;
    }
    EXPECT_EQ(CountInCell(screen, 4, dot), 0) << "a cell the trial did not change";
    EXPECT_EQ(Image().Surface().Image(), canvasBefore) << "the canvas, and so every picture, stays as it was";

    // Taken off with the cell's repaint, the last one putting the overlay away.
    for (int j : {1, 2, 3}) MarkAndPaint(j, false);
    const QImage cleared = Screen();
    for (int j : {1, 2, 3}) EXPECT_EQ(CountInCell(cleared, j, dot), 0) << "cell " << j;
  }
}

TEST(TrialMarksPalette, TheDotOrItsRingStandsOutOnEveryCellColourToEveryEye) {
  for (const Palette* palette : {&StandardPalette(), &ColourVisionPalette()})
    for (const Vision vision : {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia})
      for (const int colour : {csYellow, csWhite, csGreen}) {
        const TColor cell = palette->CellColor(colour);
        // WCAG's 3 for the parts of a graphic that must be told apart.
        const double seen = std::max(testing::ContrastSeen(vision, palette->MarkOutline, cell),
                                     testing::ContrastSeen(vision, clWhite, cell));
        EXPECT_GE(seen, 3.0) << "colour " << colour;
        EXPECT_GE(testing::ContrastSeen(vision, palette->MarkOutline, clWhite), 3.0);
      }
}

}  // namespace
}  // namespace kabefuda

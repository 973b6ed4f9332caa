// The live check's marks as the screen shows them: a small sign of the settled colour, never a fill
// of the cell, shapes that differ for green and yellow, an outline that shows on the editor's white
// cells to every simulated eye, frames for the cells of a fault, rings around the clues that are
// not needed that never cover a digit, and nothing on the canvas.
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

// The room the next clue is proposed for is outlined whole in the marks' dark outline, on screen
// only: across both of its cells and none beyond, with no fill and no frame of the check's.
TEST_F(SettledMarksTest, TheProposedRoomIsOutlinedWholeOnScreenOnly) {
  OpenFitted(1, 3, 600, 200);
  panel->DrawBoard();
  canvasBefore = Image().Surface().Image();
  SettledMarks marks{1, 3, {}, {}};
  marks.ProposedRoom = QRect(1, 1, 2, 1);
  panel->ShowSettledMarks(marks);
  EXPECT_FALSE(panel->SettledMarksShown().Empty());
  screen = Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const TColor outline = StandardPalette().MarkOutline;
  EXPECT_GT(CountInCell(1, outline), 0);
  EXPECT_GT(CountInCell(2, outline), 0);
  EXPECT_EQ(CountInCell(3, outline), 0);
  EXPECT_EQ(CountInCell(1, StandardPalette().Highlight) + CountInCell(2, StandardPalette().Highlight), 0);
  // An outline, not a fill: the cells' middles stay white.
  for (int j = 1; j <= 2; ++j) EXPECT_EQ(QColor(screen.pixel(Image().WorldToPixel(2 * j - 4, 0))), QColor(Qt::white)) << j;
  EXPECT_EQ(Image().Surface().Image(), canvasBefore);
}

// Numbers of one digit and of two (the widest the picker offers, and the widest a file holds)
// under green and yellow marks: at every zoom the marks' pixels on screen stay out of the box of
// the glyphs' pixels on the canvas, and from the zoom at which a bar fits below the glyphs on,
// every cell with a number still shows its mark.
TEST_F(SettledMarksTest, AMarkNeverCoversAClueDigitAtAnyZoom) {
  OpenFitted(1, 3, 600, 200);
  const unsigned char clues[] = {'8', 'Z', 'z'};
  for (int j = 1; j <= 3; ++j) board->Cell(1, j).Clue = clues[j - 1];
  const SettledMarks marks{1, 3, {csGreen, csYellow, csGreen}, {}};
  for (const int zoom : {3, 5, 6, 8, 10, 12, 16, 20, 28, 34, 40}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    panel->ZoomSlider()->setValue(zoom);
    panel->DrawBoard();
    const QImage canvas = Image().Surface().Image();
    panel->ShowSettledMarks({});
    const QImage bare = Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
    panel->ShowSettledMarks(marks);
    const QImage marked = Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int j = 1; j <= 3; ++j) {
      SCOPED_TRACE(::testing::Message() << "cell " << j);
      const QPoint a = Image().WorldToPixel(2 * j - 2 - 3, -1), z = Image().WorldToPixel(2 * j - 3, 1);
      // The glyphs: whatever is neither the white of the cell nor the black of its lines.
      QRect ink;
      for (int y = a.y() + 2; y < z.y() - 1; ++y)
        for (int x = a.x() + 2; x < z.x() - 1; ++x) {
          const QColor c(canvas.pixel(x, y));
          if (c != QColor(Qt::white) && c != QColor(Qt::black)) ink |= QRect(x, y, 1, 1);
        }
      ASSERT_FALSE(ink.isEmpty());
      int markPixels = 0;
      for (int y = a.y(); y <= z.y(); ++y)
        for (int x = a.x(); x <= z.x(); ++x) {
          if (marked.pixel(x, y) == bare.pixel(x, y)) continue;
          ++markPixels;
          EXPECT_FALSE(ink.contains(x, y)) << "mark pixel (" << x << ", " << y << ") over the glyphs";
        }
      if (zoom >= 6) {
        EXPECT_GT(markPixels, 0);
      }
    }
  }
}

TEST_F(SettledMarksTest, ARemovableClueIsRingedAroundItsNumberNeverOverItAtAnyZoom) {
  // One digit, two digits and a cell without a number, which is never ringed.
  OpenFitted(1, 3, 600, 200);
  board->Cell(1, 1).Clue = '7';
  board->Cell(1, 2).Clue = 'C';  // 12
  EXPECT_TRUE(panel->CluePixels({3, 1}).isEmpty());
  for (const Palette* palette : {&StandardPalette(), &ColourVisionPalette()}) {
    panel->SetPalette(*palette);
    const QColor ring = ToQColor(palette->Highlight);
    for (const int zoom : {6, 9, 14, 20, 33, 40}) {
      SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
      panel->ShowSettledMarks({});
      panel->ZoomSlider()->setValue(zoom);
      panel->DrawBoard();
      const QImage canvas = Image().Surface().Image();
      const QImage bare = Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
      SettledMarks shown{1, 3, {}, {}};
      shown.Removable = {QPoint(1, 1), QPoint(2, 1)};
      panel->ShowSettledMarks(shown);
      screen = Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (const int j : {1, 2}) {
        const QRect cell(Image().WorldToPixel(2 * j - 2 - 3, -1), Image().WorldToPixel(2 * j - 3, 1) - QPoint(1, 1));
        const QRect digit = panel->CluePixels({j, 1});
        ASSERT_FALSE(digit.isEmpty());
        int ringed = 0, digitInk = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
          for (int x = cell.left(); x <= cell.right(); ++x) {
            const bool inDigit = digit.contains(x, y);
            // The number's box is what the painter wrote: its ink lies inside, and the box is
            // left exactly as it was.
            if (bare.pixel(x, y) == ToQColor(palette->ClueColor(false, csWhite)).rgb()) {
              EXPECT_TRUE(inDigit) << "ink outside the box at " << x << "," << y;
              ++digitInk;
            }
            if (inDigit) {
              ASSERT_EQ(screen.pixel(x, y), bare.pixel(x, y)) << "the ring covers the number at " << x << "," << y;
            } else {
              ringed += QColor(screen.pixel(x, y)) == ring;
            }
          }
        EXPECT_GT(digitInk, 0) << j;
        // Enough of it to be seen: at least a side's length of dashes.
        EXPECT_GT(ringed, cell.height()) << j;
      }
      EXPECT_EQ(CountInCell(3, palette->Highlight), 0);
      EXPECT_EQ(Image().Surface().Image(), canvas);
    }
  }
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

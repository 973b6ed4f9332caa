// The board painter, read back pixel by pixel. A 10 x 10 board on a 700 x 500 image fits at zoom
// 20 with the board's centre at pixel (350, 250): world (x, y) is pixel (350 + 20x, 250 + 20y), a
// cell is 40 pixels wide and the board spans pixels 150..550 across and 50..450 down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/RadixDigits.h"
#include "view/PanelFixture.h"

namespace kabefuda {
namespace {

class BoardPainterTest : public testing::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    OpenFitted(10, 10, 700, 500);
    ASSERT_EQ(Image().Scale, 20);
  }
  // The world centre of cell (i, j).
  static double CellX(int j) { return 2 * j - 1 - 10; }
  static double CellY(int i) { return 2 * i - 1 - 10; }
  // A cell's inside, 34 x 34 pixels around its centre (clear of the 5-pixel frame), is all color.
  void ExpectCellFilled(int i, int j, TColor color) {
    EXPECT_EQ(CountAround(CellX(j), CellY(i), 34, 34, color), 34 * 34) << "cell " << i << "," << j;
  }
  int CountInCell(int i, int j, TColor color) { return CountAround(CellX(j), CellY(i), 38, 38, color); }
  // The pixels of a row of the image between two columns, as colours.
  std::vector<TColor> Row(int y, int x0, int x1) {
    std::vector<TColor> row;
    for (int x = x0; x <= x1; ++x) row.push_back(Pixel(x, y));
    return row;
  }
};

TEST_F(BoardPainterTest, ClearedBoardIsWhiteWithThinLinesInAThickFrameOnMaroon) {
  // Across the sixth row of cells: maroon, the 5-pixel frame, white cells parted by 1-pixel lines.
  std::vector<TColor> expected;
  for (int x = 140; x <= 560; ++x) {
    TColor c = clWhite;
    if (x < 148 || x > 552) c = clMaroon;
    else if (x <= 152 || x >= 548) c = clBlack;
    else if ((x - 150) % 40 == 0) c = clBlack;
    expected.push_back(c);
  }
  EXPECT_EQ(Row(260, 140, 560), expected);
  // Down a column of cells the same way, and the frame's corners are whole.
  for (int y = 40; y <= 460; ++y) {
    TColor c = clWhite;
    if (y < 48 || y > 452) c = clMaroon;
    else if (y <= 52 || y >= 448) c = clBlack;
    else if ((y - 50) % 40 == 0) c = clBlack;
    ASSERT_EQ(Pixel(170, y), c) << "y " << y;
  }
  for (QPoint corner : {QPoint(148, 48), QPoint(552, 48), QPoint(148, 452), QPoint(552, 452)})
    EXPECT_EQ(Pixel(corner.x(), corner.y()), clBlack);
  EXPECT_EQ(Pixel(147, 47), clMaroon);
  EXPECT_EQ(CountAround(0, 0, 700, 500, clRed), 0);
  EXPECT_EQ(CountAround(0, 0, 700, 500, clBlue), 0);
  EXPECT_EQ(whiteCaption, QStringLiteral("  100"));
}

TEST_F(BoardPainterTest, WallsAreThreePixelsAndFrameEdgesStayInsideTheOutline) {
  board->Grid(9, 2).State = esThick;   // right of cell (5, 1): x = -8, y = -2..0
  board->Grid(10, 3).State = esThick;  // below cell (5, 2): y = 0, x = -8..-6
  panel->DrawBoard();
  EXPECT_EQ(Row(230, 187, 193), (std::vector<TColor>{clWhite, clWhite, clBlack, clBlack, clBlack, clWhite, clWhite}));
  for (int y = 247; y <= 253; ++y)
    EXPECT_EQ(Pixel(210, y), (y >= 249 && y <= 251) ? clBlack : clWhite) << y;
  // The thin line below the wall keeps its single pixel.
  EXPECT_EQ(Row(270, 188, 192), (std::vector<TColor>{clWhite, clWhite, clBlack, clWhite, clWhite}));
  // The frame's own edges are thick too, drawn inside the 5-pixel outline.
  EXPECT_EQ(Row(260, 146, 154),
            (std::vector<TColor>{clMaroon, clMaroon, clBlack, clBlack, clBlack, clBlack, clBlack, clWhite, clWhite}));
}

TEST_F(BoardPainterTest, WallTurnedThinLeavesWhiteEitherSideAndCellsSealed) {
  board->Grid(9, 2).State = esThick;
  panel->DrawBoard();
  board->Grid(9, 2).State = esThin;
  panel->DrawEdge(9, 2);
  for (int y = 212; y <= 248; ++y)
    ASSERT_EQ(Row(y, 188, 192), (std::vector<TColor>{clWhite, clWhite, clBlack, clWhite, clWhite})) << y;
  // The thin lines crossing at the segment's ends are whole, so a fill stays in its cell.
  EXPECT_EQ(Row(210, 186, 194), std::vector<TColor>(9, clBlack));
  EXPECT_EQ(Row(250, 186, 194), std::vector<TColor>(9, clBlack));
  board->Cell(5, 1).State = csYellow;
  panel->DrawCell(9, 1);
  ExpectCellFilled(5, 1, clYellow);
  for (auto [i, j] : {std::pair{4, 1}, {6, 1}, {5, 2}, {4, 2}, {6, 2}}) ExpectCellFilled(i, j, clWhite);
}

TEST_F(BoardPainterTest, CellsTakeTheColourOfTheirStateAndMark) {
  struct Case {
    int colour;
    int mark;
    TColor color;
  };
  const Case cases[] = {
      {csYellow, NoMark, clYellow},
      {csWhite, NoMark, clWhite},
      {csGreen, NoMark, clLime},
      {csYellow, csYellowReached, 0x00BFBF},
      {csWhite, csWhiteReached, clGray},
      {csGreen, csChainFree, 0x00AF3F},
      {csGreen, csChainTouch, 0x006F6F},
      {csGreen, csChainSplit, clRed},
      {csGreen, 9, clRed},
      {csGreen, 127, clRed},
      {-1, NoMark, clRed},
      // A mark shows only over the colour it was made on: a new start whitens marked cells.
      {csWhite, csYellowReached, clWhite},
      {csWhite, csChainSplit, clWhite},
      {csYellow, csChainFree, clYellow},
  };
  for (const Case& c : cases) {
    board->Cell(3, 4).State = static_cast<int8_t>(c.colour);
    marks->At(5, 7) = static_cast<int8_t>(c.mark);
    panel->DrawCell(5, 7);
    ExpectCellFilled(3, 4, c.color);
    // Only that cell changes.
    ExpectCellFilled(3, 3, clWhite);
    ExpectCellFilled(2, 4, clWhite);
  }
}

TEST_F(BoardPainterTest, CellsKeepTheirColourUpToTheWalls) {
  board->Grid(9, 2).State = esThick;
  board->Cell(5, 1).State = csGreen;
  board->Cell(5, 2).State = csYellow;
  board->Cell(5, 3).State = csGreen;  // a thin line from (5, 2): thin edges are not redrawn
  panel->DrawBoard();
  EXPECT_EQ(Row(230, 186, 194),
            (std::vector<TColor>{clLime, clLime, clLime, clBlack, clBlack, clBlack, clYellow, clYellow, clYellow}));
  EXPECT_EQ(Row(230, 227, 233), (std::vector<TColor>{clYellow, clYellow, clYellow, clBlack, clLime, clLime, clLime}));
  ExpectCellFilled(5, 1, clLime);
  ExpectCellFilled(5, 2, clYellow);
  ExpectCellFilled(5, 3, clLime);
}

TEST_F(BoardPainterTest, ClueIsRedWhileItsRoomIsOpen) {
  struct Case {
    char clue;
    int roomNo;
    int size, roomClue, yellows, greens;
    TColor color;
  };
  const Case cases[] = {
      {'1', 1, 4, 1, 0, 0, clRed},
      {'1', 1, 4, 1, 2, 0, clRed},
      {'1', 1, 4, 1, 0, 1, clBlue},   // one green: the number is met
      {'1', 1, 4, 1, 3, 0, clBlue},   // three yellow: no room left for another
      {'0', 1, 4, 0, 0, 0, clBlue},   // a 0 is always met
      {'4', 1, 4, 4, 0, 0, clBlue},   // a number equal to the size cannot be broken
      {'5', 0, 0, 0, 0, 0, clBlue},   // no room built yet: the empty record 0
  };
  for (const Case& c : cases) {
    board->Rooms[1] = Room{3, 4, static_cast<uint16_t>(c.size), static_cast<int8_t>(c.roomClue),
                            static_cast<int16_t>(c.yellows), static_cast<int16_t>(c.greens)};
    board->Cell(3, 4).RoomNo = static_cast<uint16_t>(c.roomNo);
    board->Cell(3, 4).Clue = static_cast<unsigned char>(c.clue);
    board->Cell(3, 4).State = csYellow;
    panel->DrawCell(5, 7);
    const TColor other = c.color == clRed ? clBlue : clRed;
    EXPECT_GT(CountInCell(3, 4, c.color), 20) << c.clue << " " << c.yellows << "/" << c.greens;
    EXPECT_EQ(CountInCell(3, 4, other), 0) << c.clue << " " << c.yellows << "/" << c.greens;
    EXPECT_GT(CountInCell(3, 4, clYellow), 900);
  }
  board->Cell(3, 4).Clue = NoClue;
  panel->DrawCell(5, 7);
  ExpectCellFilled(3, 4, clYellow);  // the old number is painted over
}

TEST_F(BoardPainterTest, ClueIsWrittenInDecimalCentredOnTheCell) {
  struct Case {
    char clue;
    const char* text;
  };
  for (const Case& c : {Case{'C', "12"}, Case{'z', "61"}, Case{'7', "7"}}) {
    board->Cell(3, 4).Clue = static_cast<unsigned char>(c.clue);
    panel->DrawCell(5, 7);
    const QImage drawn = Image().Surface().Image().copy(QRect(272, 132, 36, 36));
    board->Cell(3, 4).Clue = NoClue;
    panel->DrawCell(5, 7);
    Image().SetFontColor(clBlue);
    Image().PlotLabel(CellX(4), CellY(3), 0, 0, QString::fromLatin1(c.text));
    EXPECT_EQ(drawn, Image().Surface().Image().copy(QRect(272, 132, 36, 36))) << c.clue;
    EXPECT_GT(CountInCell(3, 4, clBlue), 20) << c.clue;
  }
}

TEST_F(BoardPainterTest, NumbersStayInsideAWalledCellFromZoomSixUp) {
  // A number's opaque box must not cut the walls around its cell, or the next fill of a neighbour
  // would run into this cell. The centre cell of a 3 x 3 board, walled on all four sides.
  Open(3, 3, 400, 300);
  for (auto [r, c] : {std::pair{3, 2}, {3, 4}, {2, 3}, {4, 3}}) board->Grid(r, c).State = esThick;
  for (int zoom = 6; zoom <= 40; ++zoom) {
    panel->ZoomSlider()->setValue(zoom);
    ASSERT_EQ(Image().Scale, zoom);
    const QPoint centre = Image().WorldToPixel(0, 0);
    for (int value = 0; value < 62; ++value) {
      board->Cell(2, 2).Clue = static_cast<unsigned char>(RadixDigits[static_cast<size_t>(value)]);
      panel->DrawCell(3, 3);
      // The walls' inner pixels lie zoom - 1 pixels from the cell's centre.
      for (int k = -(zoom - 1); k <= zoom - 1; ++k) {
        ASSERT_EQ(Pixel(centre.x() + k, centre.y() - (zoom - 1)), clBlack) << zoom << " " << value;
        ASSERT_EQ(Pixel(centre.x() + k, centre.y() + (zoom - 1)), clBlack) << zoom << " " << value;
        ASSERT_EQ(Pixel(centre.x() - (zoom - 1), centre.y() + k), clBlack) << zoom << " " << value;
        ASSERT_EQ(Pixel(centre.x() + (zoom - 1), centre.y() + k), clBlack) << zoom << " " << value;
      }
    }
  }
}

TEST_F(BoardPainterTest, EveryCellRepaintShowsTheWhiteCount) {
  board->WhiteCount = 37;
  panel->DrawCell(1, 1);
  EXPECT_EQ(whiteCaption, QStringLiteral("   37"));
  board->WhiteCount = 12345;
  panel->DrawCell(1, 1);
  EXPECT_EQ(whiteCaption, QStringLiteral("12345"));
}

TEST_F(BoardPainterTest, DrawGridForgetsCellsAndWalls) {
  board->Grid(9, 2).State = esThick;
  board->Cell(1, 1).State = csGreen;
  panel->DrawBoard();
  panel->DrawGrid();
  ExpectCellFilled(1, 1, clWhite);
  EXPECT_EQ(Row(230, 188, 192), (std::vector<TColor>{clWhite, clWhite, clBlack, clWhite, clWhite}));
}

TEST_F(BoardPainterTest, LargestBoardPaintsEveryCellAtTheSmallestZoom) {
  // 50 x 64 at zoom 3: cells 6 pixels wide, 3 pixels inside their walls.
  Open(50, 64, 400, 300);
  panel->FitView();
  ASSERT_EQ(Image().Scale, 3);
  for (int i = 1; i <= 50; ++i)
    for (int j = 1; j <= 64; ++j) {
      board->Cell(i, j).State = (i + j) % 2 ? csGreen : csYellow;
      if (j < 64) board->Grid(2 * i - 1, 2 * j).State = esThick;
      if (i < 50) board->Grid(2 * i, 2 * j - 1).State = esThick;
    }
  panel->DrawBoard();
  for (int i = 1; i <= 50; ++i)
    for (int j = 1; j <= 64; ++j)
      ASSERT_EQ(PixelAtWorld(2 * j - 1 - 64, 2 * i - 1 - 50), (i + j) % 2 ? clLime : clYellow) << i << "," << j;
}

}  // namespace
}  // namespace kabefuda

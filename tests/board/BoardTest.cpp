// The grid's frame, ring and interior after ClearBoard, and what ResetPlay keeps.
#include <gtest/gtest.h>

#include <memory>

#include "board/Board.h"
#include "board/RoomBuilder.h"

namespace kabefuda {
namespace {

// Builds boards of chosen sizes and checks single grid entries by hand-worked indices. The grid
// holds cells and the edges between them: cell (i, j) lies at (2i-1, 2j-1), the frame at rows 0
// and 2*Rows and columns 0 and 2*Cols, and the ring one step outside it, from -1 to 2*Rows+1 or
// 2*Cols+1. Rows and Cols must be set before ClearBoard, which lays the grid out from them.
std::unique_ptr<Board> ClearedBoard(int rows, int cols) {
  auto board = std::make_unique<Board>();
  board->Rows = static_cast<int16_t>(rows);
  board->Cols = static_cast<int16_t>(cols);
  board->ClearBoard();
  return board;
}

TEST(ClearBoard, OneByOneBoardHasFrameRingAndOneWhiteCell) {
  auto b = ClearedBoard(1, 1);
  EXPECT_EQ(b->Grid(1, 1).State, csWhite);
  EXPECT_EQ(b->Grid(1, 1).Clue, ' ');
  EXPECT_EQ(b->WhiteCount, 1);
  EXPECT_EQ(b->RoomCount, 0);
  for (int c = 0; c <= 2; ++c) {
    EXPECT_EQ(b->Grid(0, c).State, esThick) << c;
    EXPECT_EQ(b->Grid(2, c).State, esThick) << c;
  }
  EXPECT_EQ(b->Grid(1, 0).State, esThick);
  EXPECT_EQ(b->Grid(1, 2).State, esThick);
  // From -1 to 3 the ring's corners are covered too.
  for (int k = -1; k <= 3; ++k) {
    EXPECT_EQ(b->Grid(-1, k).State, esOutside) << k;
    EXPECT_EQ(b->Grid(3, k).State, esOutside) << k;
    EXPECT_EQ(b->Grid(k, -1).State, esOutside) << k;
    EXPECT_EQ(b->Grid(k, 3).State, esOutside) << k;
  }
}

TEST(ClearBoard, LargestBoardUsesTheWholeIndexRange) {
  auto b = ClearedBoard(MaxSide, MaxSide);
  // With side 126 the last cell is at 2*126-1 = 251, the frame at 252 and the ring at 253; (250,
  // 251) is the edge between the last two cells of the last column.
  EXPECT_EQ(b->WhiteCount, 126 * 126);
  EXPECT_EQ(b->Grid(253, 253).State, esOutside);
  EXPECT_EQ(b->Grid(252, 252).State, esThick);
  EXPECT_EQ(b->Grid(251, 251).State, csWhite);
  EXPECT_EQ(b->Grid(250, 251).State, esThin);
}

TEST(ClearBoard, SmallerBoardAfterLargerPutsTheRingAtTheNewSize) {
  auto b = ClearedBoard(10, 10);
  // A wall left from the 10 by 10 board, at a place that is still an inner edge in the 3 by 4 one,
  // so it must turn thin again.
  b->Grid(5, 6).State = esThick;
  b->Rows = 3;
  b->Cols = 4;
  b->ClearBoard();
  EXPECT_EQ(b->Grid(7, 3).State, esOutside);   // row 2*3+1
  EXPECT_EQ(b->Grid(3, 9).State, esOutside);   // column 2*4+1
  EXPECT_EQ(b->Grid(6, 3).State, esThick);     // bottom frame
  EXPECT_EQ(b->Grid(5, 6).State, esThin);      // inside the new board
  EXPECT_EQ(b->WhiteCount, 12);
}

// Loads decode into a board reused from earlier loads: what a larger board with rooms and clues
// left in the frame and ring must not make two boards of the same picture differ.
TEST(ClearBoard, GivesTheSameEntriesWhateverBoardCameBefore) {
  auto used = ClearedBoard(10, 10);
  // Fills the whole 10 by 10 grid, ring included (2*10+1 = 21), so that a room number, state or
  // clue ClearBoard leaves behind shows up below.
  for (int r = -1; r <= 21; ++r)
    for (int c = -1; c <= 21; ++c) used->Grid(r, c) = GridEntry{7, csGreen, 'Z'};
  used->Rows = 3;
  used->Cols = 4;
  used->ClearBoard();
  auto fresh = ClearedBoard(3, 4);
  for (int r = -1; r <= 7; ++r)
    for (int c = -1; c <= 9; ++c) {
      const GridEntry &x = used->Grid(r, c), &y = fresh->Grid(r, c);
      EXPECT_TRUE(x.RoomNo == y.RoomNo && x.State == y.State && x.Clue == y.Clue) << r << "," << c;
    }
}

TEST(ResetPlay, KeepsWallsCluesAndRoomsAndZeroesTheCounts) {
  auto b = ClearedBoard(2, 2);
  b->Grid(1, 2).State = esThick;  // wall between (1,1) and (1,2)
  // With the wall above, this parts the left column from the right: rooms 1 and 2.
  b->Grid(3, 2).State = esThick;
  b->Grid(1, 1).Clue = '1';
  ASSERT_TRUE(BuildRoomsOf(*b).Ok);
  ASSERT_EQ(b->RoomCount, 2);
  b->Cell(1, 1).State = csGreen;
  b->Cell(2, 2).State = csYellow;
  b->Rooms[1].Greens = 1;
  b->Rooms[2].Yellows = 1;
  // Set by hand to agree with the two coloured cells: 4 - 2 = 2 white.
  b->WhiteCount = 2;
  b->GreenCount = 1;
  b->YellowCount = 1;

  b->ResetPlay();

  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(b->Cell(i, j).State, csWhite);
  EXPECT_EQ(b->RoomCount, 2);
  EXPECT_EQ(b->Rooms[1].Greens, 0);
  EXPECT_EQ(b->Rooms[2].Yellows, 0);
  // The room's clue is the number 1, read from the character '1' when the rooms were built.
  EXPECT_EQ(b->Rooms[1].Clue, 1);
  EXPECT_EQ(b->Grid(1, 2).State, esThick);
  EXPECT_EQ(b->Grid(1, 1).Clue, '1');
  EXPECT_EQ(b->Cell(2, 2).RoomNo, 2);
  EXPECT_EQ(b->WhiteCount, 4);
  EXPECT_EQ(b->GreenCount, 0);
  EXPECT_EQ(b->YellowCount, 0);
}

TEST(Board, EveryCodeUpToTheBlankIsNoClue) {
  // The blank, code 32, is what ClearBoard writes into a cell's clue.
  for (int code = 0; code <= 32; ++code) EXPECT_FALSE(IsClueChar(static_cast<unsigned char>(code))) << code;
  EXPECT_TRUE(IsClueChar('0'));
  EXPECT_TRUE(IsClueChar('z'));
}

TEST(Board, SizeTablesMatchTheFourSizes) {
  EXPECT_EQ(BoardSizes[0].Rows, 10);
  EXPECT_EQ(BoardSizes[2].Rows, 31);
  EXPECT_EQ(BoardSizes[2].Cols, 45);
  EXPECT_EQ(BoardSizes[3].Cols, 64);
  EXPECT_STREQ(SizeSuffixes[0], "");
  EXPECT_STREQ(SizeSuffixes[3], "S");
}

}  // namespace
}  // namespace kabefuda

// Clearing the board for a new size and resetting it for a new game.
#include "board/Board.h"

#include <algorithm>

namespace kabefuda {

void Board::ClearBoard() {
  const int lastRow = 2 * Rows, lastCol = 2 * Cols;
  // Whole entries, room and clue included, not just their states: a board of another size left
  // its rooms and clues here, and two clears of the same size must give the same board whatever
  // came before.
  const GridEntry outside{0, esOutside, NoClue}, frame{0, esThick, NoClue};
  for (int r = -1; r <= lastRow + 1; ++r) {
    Grid(r, -1) = outside;
    Grid(r, lastCol + 1) = outside;
  }
  for (int c = -1; c <= lastCol + 1; ++c) {
    Grid(-1, c) = outside;
    Grid(lastRow + 1, c) = outside;
  }
  for (int r = 0; r <= lastRow; ++r) {
    Grid(r, 0) = frame;
    Grid(r, lastCol) = frame;
  }
  for (int c = 0; c <= lastCol; ++c) {
    Grid(0, c) = frame;
    Grid(lastRow, c) = frame;
  }
  // Cells, edges and corners alike: 1 is csWhite on a cell and esThin on an edge.
  for (int r = 1; r < lastRow; ++r)
    for (int c = 1; c < lastCol; ++c) Grid(r, c) = GridEntry{0, 1, NoClue};
  YellowCount = 0;
  GreenCount = 0;
  WhiteCount = static_cast<uint16_t>(Rows * Cols);
  RoomCount = 0;
}

void Board::ResetPlay() {
  for (int i = 1; i <= Rows; ++i)
    for (int j = 1; j <= Cols; ++j) Cell(i, j).State = csWhite;
  for (int k = 1; k <= RoomCount; ++k) {
    Rooms[k].Yellows = 0;
    Rooms[k].Greens = 0;
  }
  WhiteCount = static_cast<uint16_t>(Rows * Cols);
  YellowCount = 0;
  GreenCount = 0;
}

void Board::CopyInUseFrom(const Board& other) {
  Rows = other.Rows;
  Cols = other.Cols;
  RoomCount = other.RoomCount;
  WhiteCount = other.WhiteCount;
  YellowCount = other.YellowCount;
  GreenCount = other.GreenCount;
  std::copy(other.Rooms, other.Rooms + RoomCount + 1, Rooms);
  for (int r = -1; r <= 2 * Rows + 1; ++r) {
    const GridEntry* row = &other.Grid(r, -1);
    std::copy(row, row + 2 * Cols + 3, &Grid(r, -1));
  }
}

}  // namespace kabefuda

// The room builder. One pass over the cells: the first cell of a room that the row-by-row visit
// meets is its top-left cell, the scans down its first column and along its first row find the
// room's extent, and the rectangle test proves that the walls close exactly that rectangle.
#include "board/RoomBuilder.h"

#include <vector>

#include "board/RadixDigits.h"

namespace kabefuda {

bool IsRectangularRoom(const Board& board, int top, int bottom, int left, int right) {
  for (int c = left; c <= right; c += 2)
    if (board.Grid(top - 1, c).State != esThick || board.Grid(bottom + 1, c).State != esThick) return false;
  for (int r = top; r <= bottom; r += 2)
    if (board.Grid(r, left - 1).State != esThick || board.Grid(r, right + 1).State != esThick) return false;
  for (int r = top + 1; r <= bottom - 1; r += 2)
    for (int c = left; c <= right; c += 2)
      if (board.Grid(r, c).State != esThin) return false;
  for (int c = left + 1; c <= right - 1; c += 2)
    for (int r = top; r <= bottom; r += 2)
      if (board.Grid(r, c).State != esThin) return false;
  return true;
}

namespace {

// Numbers the cells of room k (rows i..b, columns j..m) and takes its clue from the top-left cell.
RoomBuildResult NumberRoomCells(Board& board, int k, int i, int b, int j, int m) {
  Room& room = board.Rooms[k];
  for (int r = i; r <= b; ++r) {
    for (int c = j; c <= m; ++c) {
      GridEntry& cell = board.Cell(r, c);
      cell.RoomNo = static_cast<uint16_t>(k);
      if (!IsClueChar(cell.Clue)) continue;
      if (r != i || c != j) return {false, MsgClueNotTopLeft};
      // A character that is none of the 62 digits would silently count as 0; refuse it instead.
      const int value = RadixDigitValue(cell.Clue);
      if (value < 0) return {false, MsgClueNotDigit};
      room.Clue = static_cast<int8_t>(value);
    }
  }
  return {true, {}};
}

}  // namespace

RoomBuildResult BuildRoomsOf(Board& board) {
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) board.Cell(i, j).RoomNo = 0;

  int k = 0;
  for (int i = 1; i <= board.Rows; ++i) {
    for (int j = 1; j <= board.Cols; ++j) {
      if (board.Cell(i, j).RoomNo != 0) continue;
      ++k;
      int b = i;
      while (board.Grid(2 * b, 2 * j - 1).State == esThin) ++b;
      int m = j;
      while (board.Grid(2 * i - 1, 2 * m).State == esThin) ++m;
      if (!IsRectangularRoom(board, 2 * i - 1, 2 * b - 1, 2 * j - 1, 2 * m - 1))
        return {false, MsgRoomNotRectangular};
      board.Rooms[k] = Room{static_cast<int16_t>(i), static_cast<int16_t>(j),
                             static_cast<uint16_t>((b - i + 1) * (m - j + 1)), -1, 0, 0};
      RoomBuildResult numbered = NumberRoomCells(board, k, i, b, j, m);
      if (!numbered.Ok) return numbered;
    }
  }
  board.RoomCount = static_cast<uint16_t>(k);
  return {true, {}};
}

int CountAreaCells(const Board& board, Cell cell) {
  std::vector<bool> reached(static_cast<size_t>(board.Rows) * board.Cols, false);
  const auto indexOf = [&](Cell c) { return static_cast<size_t>(c.Row - 1) * board.Cols + (c.Col - 1); };
  std::vector<Cell> waiting{cell};
  reached[indexOf(cell)] = true;
  int count = 0;
  constexpr Cell Steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  while (!waiting.empty()) {
    const Cell at = waiting.back();
    waiting.pop_back();
    ++count;
    for (const Cell step : Steps) {
      // The edge between the two cells; the frame is thick, so no step leaves the board.
      const GridPos centre = GridPosOf(at);
      if (board.Grid(centre.R + step.Row, centre.C + step.Col).State != esThin) continue;
      const Cell next{at.Row + step.Row, at.Col + step.Col};
      if (reached[indexOf(next)]) continue;
      reached[indexOf(next)] = true;
      waiting.push_back(next);
    }
  }
  return count;
}

}  // namespace kabefuda

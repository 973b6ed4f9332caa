// Rooms from walls: a flood across thin edges gives each room's cells; a room is a rectangle when
// it fills its bounding box and no thick edge runs inside it.
#include "solve/RoomReading.h"

#include <algorithm>

#include "board/RadixDigits.h"

namespace kabefuda::solve {

namespace {

// Takes 0-based cells: the edge right of cell (0, 0) is Grid(1, 2). Any state other than esThin
// counts as a wall.
bool IsThinRight(const Board& board, int r, int c) { return board.Grid(2 * r + 1, 2 * c + 2).State == esThin; }
bool IsThinBelow(const Board& board, int r, int c) { return board.Grid(2 * r + 2, 2 * c + 1).State == esThin; }

// The cells of the room holding cell start (0-based index), labelled label in rooms.
std::vector<int> FloodRoom(const Board& board, int start, int label, std::vector<int>& rooms) {
  const int cols = board.Cols;
  std::vector<int> cells{start};
  rooms[start] = label;
  // A negative entry in rooms means not yet reached, and labelling a cell as it is added keeps it
  // from being listed twice. The bounds tests below must stay ahead of reach, which indexes rooms
  // without checking.
  for (size_t k = 0; k < cells.size(); ++k) {
    const int v = cells[k], r = v / cols, c = v % cols;
    auto reach = [&](int w, bool open) {
      if (open && rooms[w] < 0) {
        rooms[w] = label;
        cells.push_back(w);
      }
    };
    if (c + 1 < cols) reach(v + 1, IsThinRight(board, r, c));
    // The edge to the left is the right edge of the left neighbour, and likewise the one above is
    // the lower edge of the cell above.
    if (c > 0) reach(v - 1, IsThinRight(board, r, c - 1));
    if (r + 1 < board.Rows) reach(v + cols, IsThinBelow(board, r, c));
    if (r > 0) reach(v - cols, IsThinBelow(board, r - 1, c));
  }
  return cells;
}

bool IsRectangle(const Board& board, const std::vector<int>& cells, RoomRect& rect) {
  const int cols = board.Cols;
  int top = board.Rows, left = cols, bottom = -1, right = -1;
  for (int v : cells) {
    top = std::min(top, v / cols);
    bottom = std::max(bottom, v / cols);
    left = std::min(left, v % cols);
    right = std::max(right, v % cols);
  }
  // The bounding box is filled in even when the answer is false, because ReadRooms stores it
  // either way.
  rect.Top = top;
  rect.Left = left;
  rect.Height = bottom - top + 1;
  rect.Width = right - left + 1;
  // An L of 3 cells has a box of 4 and fails here.
  if (static_cast<int>(cells.size()) != rect.Size()) return false;
  // A full box can still hide a wall: in a 2 x 2 room with a thick edge between the upper cells,
  // the flood goes round through the lower ones and finds all 4.
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      if ((c < right && !IsThinRight(board, r, c)) || (r < bottom && !IsThinBelow(board, r, c))) return false;
  return true;
}

}  // namespace

bool ReadRooms(const Board& board, Puzzle& puzzle, std::vector<int>& faultCells, std::string& why) {
  faultCells.clear();
  // On this failure puzzle is left untouched and faultCells empty.
  if (board.Rows < 1 || board.Rows > MaxSide || board.Cols < 1 || board.Cols > MaxSide) {
    why = "board size outside 1..126";
    return false;
  }
  puzzle = Puzzle{};
  puzzle.Rows = board.Rows;
  puzzle.Cols = board.Cols;
  const int n = puzzle.CellCount();
  puzzle.RoomOf.assign(n, -1);
  bool shapesOk = true, cluesOk = true;
  for (int start = 0; start < n; ++start) {
    if (puzzle.RoomOf[start] >= 0) continue;
    // The label is the index this room is about to get, so a faulty room must be pushed as well or
    // later labels would point at the wrong room.
    const int label = static_cast<int>(puzzle.Rooms.size());
    const std::vector<int> cells = FloodRoom(board, start, label, puzzle.RoomOf);
    RoomRect rect;
    if (!IsRectangle(board, cells, rect)) {
      shapesOk = false;
      faultCells.insert(faultCells.end(), cells.begin(), cells.end());
    }
    const unsigned char clue = board.Cell(start / puzzle.Cols + 1, start % puzzle.Cols + 1).Clue;
    rect.Clue = IsClueChar(clue) ? RadixDigitValue(clue) : kNoClue;
    puzzle.Rooms.push_back(rect);
  }
  // Clues are checked in a second pass over all cells, since the first reads only the cell where
  // each room was discovered.
  for (int v = 0; v < n; ++v) {
    const unsigned char clue = board.Cell(v / puzzle.Cols + 1, v % puzzle.Cols + 1).Clue;
    if (!IsClueChar(clue)) continue;
    const RoomRect& room = puzzle.Rooms[puzzle.RoomOf[v]];
    const bool topLeft = v == puzzle.Index(room.Top, room.Left);
    if (!topLeft || RadixDigitValue(clue) < 0) {
      cluesOk = false;
      faultCells.push_back(v);
    }
  }
  // A misplaced clue in a misshapen room is recorded twice, so duplicates are removed, which needs
  // the sorted order.
  std::sort(faultCells.begin(), faultCells.end());
  faultCells.erase(std::unique(faultCells.begin(), faultCells.end()), faultCells.end());
  if (!shapesOk) why = "a room is not a rectangle";
  else if (!cluesOk) why = "a number stands outside its room's top-left cell or is no digit";
  return shapesOk && cluesOk;
}

}  // namespace kabefuda::solve

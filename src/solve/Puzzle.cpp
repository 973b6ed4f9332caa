// The problem model: its conversions from and to the board, a room's cells, and IsSolution, which
// gathers the check of a finished colouring from each rule's file.
#include "solve/Puzzle.h"

#include <algorithm>

#include "board/RoomBuilder.h"
#include "board/RadixDigits.h"
#include "solve/ConnectivityRule.h"
#include "solve/GreensApartRule.h"
#include "solve/RoomCountRule.h"
#include "solve/YellowRunRule.h"

namespace kabefuda::solve {

// Needs only Rows, Cols and Rooms, and must run again whenever Rooms changes, since RoomOf holds
// positions in that list. Refilling with -1 drops the old numbering; a cell that no room covers
// would keep -1.
void IndexRooms(Puzzle& puzzle) {
  puzzle.RoomOf.assign(puzzle.CellCount(), -1);
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k) {
    const RoomRect& room = puzzle.Rooms[k];
    for (int r = room.Top; r < room.Top + room.Height; ++r)
      for (int c = room.Left; c < room.Left + room.Width; ++c) puzzle.RoomOf[puzzle.Index(r, c)] = k;
  }
}

// Works from the rectangle alone, so it does not need RoomOf to be filled. k must be a valid index
// into Rooms.
std::vector<int> CellsOfRoom(const Puzzle& puzzle, int k) {
  const RoomRect& room = puzzle.Rooms[k];
  std::vector<int> cells;
  cells.reserve(room.Size());
  for (int r = room.Top; r < room.Top + room.Height; ++r)
    for (int c = room.Left; c < room.Left + room.Width; ++c) cells.push_back(puzzle.Index(r, c));
  return cells;
}

// On refusal puzzle keeps its earlier contents and only why is written; on success why is left as
// it was.
bool PuzzleFromBoard(Board& board, Puzzle& puzzle, std::string& why) {
  const RoomBuildResult built = BuildRoomsOf(board);
  if (!built.Ok) {
    why = built.Message;
    return false;
  }
  puzzle = Puzzle{};
  puzzle.Rows = board.Rows;
  puzzle.Cols = board.Cols;
  // The board numbers rooms and cells from 1, the puzzle from 0: board room k becomes Rooms[k -
  // 1].
  for (int k = 1; k <= board.RoomCount; ++k) {
    const Room& record = board.Rooms[k];
    RoomRect room;
    room.Top = record.Top - 1;
    room.Left = record.Left - 1;
    room.Width = 1;
    // Walks right along the room's top row until the board ends or another room's number appears.
    while (record.Left + room.Width <= board.Cols && board.Cell(record.Top, record.Left + room.Width).RoomNo == k)
      ++room.Width;
    // Exact only because the room is a rectangle: 6 cells at width 3 give height 2.
    room.Height = record.Size / room.Width;
    room.Clue = record.Clue;
    puzzle.Rooms.push_back(room);
  }
  IndexRooms(puzzle);
  return true;
}

// Walls are derived from RoomOf, so the puzzle must be indexed first.
void BoardFromPuzzle(const Puzzle& puzzle, Board& board) {
  board.Rows = static_cast<int16_t>(puzzle.Rows);
  board.Cols = static_cast<int16_t>(puzzle.Cols);
  board.ClearBoard();
  for (int r = 0; r < puzzle.Rows; ++r) {
    for (int c = 0; c < puzzle.Cols; ++c) {
      const int room = puzzle.RoomOf[puzzle.Index(r, c)];
      // Cell (r, c) sits at grid position (2r + 1, 2c + 1), so cell (0, 0) has its right wall at
      // (1, 2) and its lower wall at (2, 1). Looking only right and down meets each inner border
      // once.
      if (c + 1 < puzzle.Cols && puzzle.RoomOf[puzzle.Index(r, c + 1)] != room)
        board.Grid(2 * r + 1, 2 * c + 2).State = esThick;
      if (r + 1 < puzzle.Rows && puzzle.RoomOf[puzzle.Index(r + 1, c)] != room)
        board.Grid(2 * r + 2, 2 * c + 1).State = esThick;
    }
  }
  for (const RoomRect& room : puzzle.Rooms)
    if (room.Clue != kNoClue)
      board.Cell(room.Top + 1, room.Left + 1).Clue = static_cast<unsigned char>(RadixDigits[room.Clue]);
}

bool IsSolution(const Puzzle& puzzle, const Colouring& colours, std::string& why) {
  const int n = puzzle.CellCount();
  // Comes first because the checks below index colours by cell number.
  if (static_cast<int>(colours.size()) != n) {
    why = "colouring has the wrong size";
    return false;
  }
  // Names a cell counting from 1: with 5 columns, v = 13 gives cell (3, 4).
  auto where = [&](int v) { return "cell (" + std::to_string(v / puzzle.Cols + 1) + ", " + std::to_string(v % puzzle.Cols + 1) + ")"; };
  for (int v = 0; v < n; ++v)
    if (colours[v] != csYellow && colours[v] != csGreen) {
      why = where(v) + " is undecided";
      return false;
    }
  if (int v = 0; FindGreensSideBySide(puzzle, colours, v)) {
    why = where(v) + " is green next to a green cell";
    return false;
  }
  if (int k = 0; FindRoomOffItsClue(puzzle, colours, k)) {
    const RoomRect& room = puzzle.Rooms[k];
    why = "room at (" + std::to_string(room.Top + 1) + ", " + std::to_string(room.Left + 1) + ") holds " +
          std::to_string(GreensOfRoom(puzzle, colours, k)) + " green cells, its clue is " + std::to_string(room.Clue);
    return false;
  }
  if (RoomLine run{}; FindYellowRun(puzzle, colours, run)) {
    why = "a yellow run through " + where(run.Cell(1)) + " spans three rooms";
    return false;
  }
  if (!AreYellowsConnected(puzzle, colours)) {
    why = "the yellow cells are not connected";
    return false;
  }
  return true;
}

}  // namespace kabefuda::solve

// Conversions between the board and the composer's room list, and the rule check on a colouring.
#include "solve/Puzzle.h"

#include <algorithm>

#include "board/RoomBuilder.h"
#include "board/RadixDigits.h"

namespace kabefuda::solve {

// Every cell starts at -1, so one that no room covers keeps -1, and where two rooms overlap the
// later one wins. The table is not kept in step with Rooms by itself: after a change to Rooms it
// is stale until this runs again.
void IndexRooms(Puzzle& puzzle) {
  puzzle.RoomOf.assign(puzzle.CellCount(), -1);
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k) {
    const RoomRect& room = puzzle.Rooms[k];
    for (int r = room.Top; r < room.Top + room.Height; ++r)
      for (int c = room.Left; c < room.Left + room.Width; ++c) puzzle.RoomOf[puzzle.Index(r, c)] = k;
  }
}

// BuildRoomsOf works on the caller's own board, and the rooms are then read back from it. On a
// refusal puzzle keeps its former contents.
bool PuzzleFromBoard(Board& board, Puzzle& puzzle, std::string& why) {
  const RoomBuildResult built = BuildRoomsOf(board);
  if (!built.Ok) {
    why = built.Message;
    return false;
  }
  puzzle = Puzzle{};
  puzzle.Rows = board.Rows;
  puzzle.Cols = board.Cols;
  // The board counts rooms, rows and columns from 1 and the puzzle from 0, so room k ends up as
  // Rooms[k - 1].
  for (int k = 1; k <= board.RoomCount; ++k) {
    const Room& record = board.Rooms[k];
    RoomRect room;
    room.Top = record.Top - 1;
    room.Left = record.Left - 1;
    // The width is found by walking along the top row until the room number changes. The column
    // bound is tested first, so no cell beyond the last column is looked at.
    room.Width = 1;
    while (record.Left + room.Width <= board.Cols && board.Cell(record.Top, record.Left + room.Width).RoomNo == k)
      ++room.Width;
    // The division is exact because the builder has already refused rooms that are not rectangles:
    // 6 cells at width 3 give height 2.
    room.Height = record.Size / room.Width;
    room.Clue = record.Clue;
    puzzle.Rooms.push_back(room);
  }
  IndexRooms(puzzle);
  return true;
}

// Walls come from RoomOf alone, so IndexRooms must have run on the current Rooms.
void BoardFromPuzzle(const Puzzle& puzzle, Board& board) {
  board.Rows = static_cast<int16_t>(puzzle.Rows);
  board.Cols = static_cast<int16_t>(puzzle.Cols);
  board.ClearBoard();
  for (int r = 0; r < puzzle.Rows; ++r) {
    for (int c = 0; c < puzzle.Cols; ++c) {
      const int room = puzzle.RoomOf[puzzle.Index(r, c)];
      // Cell (r, c) sits at (2r + 1, 2c + 1) of the doubled grid, its right edge one column on and
      // its lower edge one row on. Looking only right and down meets each inner edge once; the
      // outer border is not written here.
      if (c + 1 < puzzle.Cols && puzzle.RoomOf[puzzle.Index(r, c + 1)] != room)
        board.Grid(2 * r + 1, 2 * c + 2).State = esThick;
      if (r + 1 < puzzle.Rows && puzzle.RoomOf[puzzle.Index(r + 1, c)] != room)
        board.Grid(2 * r + 2, 2 * c + 1).State = esThick;
    }
  }
  // kNoClue is -1 and would index before the first digit, so rooms without a clue are skipped.
  for (const RoomRect& room : puzzle.Rooms)
    if (room.Clue != kNoClue)
      board.Cell(room.Top + 1, room.Left + 1).Clue = static_cast<unsigned char>(RadixDigits[room.Clue]);
}

SpanLineTable SpanLineTableOf(const Puzzle& puzzle) {
  SpanLineTable lines;
  std::vector<int>& start = lines.Cells.Start;
  std::vector<int>& cells = lines.Cells.Items;
  // Start has one entry more than there are lines: line k runs from Start[k] up to, but not
  // including, Start[k + 1].
  start.push_back(0);
  auto addLine = [&](int room, int first, int step, int length) {
    lines.Room.push_back(room);
    for (int i = 0; i < length; ++i) cells.push_back(first + i * step);
    start.push_back(static_cast<int>(cells.size()));
  };
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k) {
    const RoomRect& room = puzzle.Rooms[k];
    const int right = room.Left + room.Width, bottom = room.Top + room.Height;
    // A room touching the left or right border cannot be crossed sideways, and the test also keeps
    // both outside cells on the board. With 8 columns, a room at Left 2 of Width 3 gives cells 1
    // to 5 in row 0.
    if (room.Left > 0 && right < puzzle.Cols)
      for (int r = room.Top; r < bottom; ++r) addLine(k, puzzle.Index(r, room.Left - 1), 1, room.Width + 2);
    if (room.Top > 0 && bottom < puzzle.Rows)
      for (int c = room.Left; c < right; ++c) addLine(k, puzzle.Index(room.Top - 1, c), puzzle.Cols, room.Height + 2);
  }
  return lines;
}

FlatLists LinesOfEachCell(const Puzzle& puzzle, const SpanLineTable& lines) {
  std::vector<int> lineOf(lines.Cells.Items.size());  // entry i of the table is a cell of line lineOf[i]
  for (int k = 0; k < lines.Count(); ++k)
    std::fill(lineOf.begin() + lines.Cells.Start[k], lineOf.begin() + lines.Cells.Start[k + 1], k);
  return FlatLists::Group(
      puzzle.CellCount(), static_cast<int>(lineOf.size()), [&](int i) { return lines.Cells.Items[i]; },
      [&](int i) { return lineOf[i]; });
}

std::vector<SpanLine> SpanLinesOf(const Puzzle& puzzle) {
  const SpanLineTable table = SpanLineTableOf(puzzle);
  std::vector<SpanLine> lines(table.Count());
  for (int k = 0; k < table.Count(); ++k) {
    lines[k].Room = table.Room[k];
    lines[k].Cells.assign(table.Cells[k].begin(), table.Cells[k].end());
  }
  return lines;
}

std::vector<std::vector<int>> YellowAreas(const Puzzle& puzzle, const Colouring& colours) {
  const int n = puzzle.CellCount();
  std::vector<char> seen(n, 0);
  std::vector<std::vector<int>> areas;
  for (int start = 0; start < n; ++start) {
    if (colours[start] != csYellow || seen[start]) continue;
    std::vector<int> cells{start};
    seen[start] = 1;
    // The list is its own queue and grows during the loop, hence the index instead of an iterator.
    // Cells are marked when pushed, so two neighbours cannot both add the same one.
    for (size_t k = 0; k < cells.size(); ++k)
      for (int w : SideNeighbours(puzzle, cells[k]))
        if (w >= 0 && colours[w] == csYellow && !seen[w]) {
          seen[w] = 1;
          cells.push_back(w);
        }
    areas.push_back(std::move(cells));
  }
  return areas;
}

bool AreYellowsConnected(const Puzzle& puzzle, const Colouring& colours) {
  return YellowAreas(puzzle, colours).size() <= 1;
}

bool IsSolution(const Puzzle& puzzle, const Colouring& colours, std::string& why) {
  const int n = puzzle.CellCount();
  // This comes first because all later checks index colours by cell.
  if (static_cast<int>(colours.size()) != n) {
    why = "colouring has the wrong size";
    return false;
  }
  std::vector<int> greens(puzzle.Rooms.size(), 0);
  auto where = [&](int v) { return "cell (" + std::to_string(v / puzzle.Cols + 1) + ", " + std::to_string(v % puzzle.Cols + 1) + ")"; };
  for (int v = 0; v < n; ++v) {
    const int r = v / puzzle.Cols, c = v % puzzle.Cols;
    if (colours[v] != csYellow && colours[v] != csGreen) {
      why = where(v) + " is undecided";
      return false;
    }
    if (colours[v] != csGreen) continue;
    ++greens[puzzle.RoomOf[v]];
    // Right and below are enough, since a pair is met from its left or upper cell. The column test
    // stops the last cell of a row from being compared with the first of the next.
    if ((c + 1 < puzzle.Cols && colours[v + 1] == csGreen) ||
        (r + 1 < puzzle.Rows && colours[v + puzzle.Cols] == csGreen)) {
      why = where(v) + " is green next to a green cell";
      return false;
    }
  }
  for (size_t k = 0; k < puzzle.Rooms.size(); ++k) {
    const RoomRect& room = puzzle.Rooms[k];
    if (room.Clue != kNoClue && greens[k] != room.Clue) {
      why = "room at (" + std::to_string(room.Top + 1) + ", " + std::to_string(room.Left + 1) + ") holds " +
            std::to_string(greens[k]) + " green cells, its clue is " + std::to_string(room.Clue);
      return false;
    }
  }
  const SpanLineTable lines = SpanLineTableOf(puzzle);
  for (int k = 0; k < lines.Count(); ++k) {
    const std::span<const int> line = lines.Cells[k];
    // Every cell is known to be decided by now, so a line without green is wholly yellow. line[0]
    // lies outside the room, so the message names line[1], the first cell inside.
    if (std::none_of(line.begin(), line.end(), [&](int v) { return colours[v] == csGreen; })) {
      why = "a yellow run through " + where(line[1]) + " spans three rooms";
      return false;
    }
  }
  if (!AreYellowsConnected(puzzle, colours)) {
    why = "the yellow cells are not connected";
    return false;
  }
  return true;
}

}  // namespace kabefuda::solve

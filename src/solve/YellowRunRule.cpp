// The yellow-run rule's line tables, its clauses, the final check and the maker's test of a room
// (see YellowRunRule.h; the lines found from the rooms and the reasoning step, which reasoning
// runs for every cell it decides, are inline there).
#include "solve/YellowRunRule.h"

#include <algorithm>


namespace kabefuda::solve {

SpanLineTable SpanLineTableOf(const Puzzle& puzzle) {
  SpanLineTable lines;
  std::vector<int>& start = lines.Cells.Start;
  std::vector<int>& cells = lines.Cells.Items;
  start.push_back(0);
  auto addLine = [&](int room, int first, int step, int length) {
    lines.Room.push_back(room);
    for (int i = 0; i < length; ++i) cells.push_back(first + i * step);
    start.push_back(static_cast<int>(cells.size()));
  };
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k) {
    const RoomRect& room = puzzle.Rooms[k];
    const int right = room.Left + room.Width, bottom = room.Top + room.Height;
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

void WriteYellowRunClauses(const Puzzle& puzzle, const ClauseWriter& out) {
  std::vector<int> clause;
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()); ++k)
    ForEachLineOfRoom(puzzle, k, [&](const RoomLine& line) {
      clause.clear();
      for (int i = 0; i < line.Length; ++i) clause.push_back(CellVariable(line.Cell(i)));
      out.Add(clause);
    });
}

bool FindYellowRun(const Puzzle& puzzle, const Colouring& colours, RoomLine& run) {
  bool found = false;
  for (int k = 0; k < static_cast<int>(puzzle.Rooms.size()) && !found; ++k)
    ForEachLineOfRoom(puzzle, k, [&](const RoomLine& line) {
      if (found) return;
      for (int i = 0; i < line.Length; ++i)
        if (colours[line.Cell(i)] == csGreen) return;
      run = line;
      found = true;
    });
  return found;
}

// Whether every line of the room (a row or column with the cells just outside at both ends)
// holds a green cell of the colouring, so that no yellow run crosses the room.
bool RoomLinesBroken(const Puzzle& p, const RoomRect& room, const Colouring& colours) {
  const int bottom = room.Top + room.Height, right = room.Left + room.Width;
  auto lineBroken = [&](int r0, int c0, int dr, int dc, int length) {
    for (int k = 0; k < length; ++k)
      if (colours[p.Index(r0 + k * dr, c0 + k * dc)] == csGreen) return true;
    return false;
  };
  if (room.Left > 0 && right < p.Cols)
    for (int r = room.Top; r < bottom; ++r)
      if (!lineBroken(r, room.Left - 1, 0, 1, room.Width + 2)) return false;
  if (room.Top > 0 && bottom < p.Rows)
    for (int c = room.Left; c < right; ++c)
      if (!lineBroken(room.Top - 1, c, 1, 0, room.Height + 2)) return false;
  return true;
}

}  // namespace kabefuda::solve

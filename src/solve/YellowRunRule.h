// The rule that no straight run of yellow cells spans three rooms, in every form the solver and
// the maker state it. Each form rests on the rule's lines: a row (or column) of a room together
// with the cell just outside it at both ends. All of a line yellow would be a yellow run that
// enters the room from one neighbour and leaves it into another, spanning three rooms. Rooms are
// rectangles, so every such run crosses some room completely and contains one of these lines;
// "each line holds a green" therefore states the rule exactly.
//
//  - the lines: SpanLineTableOf and LinesOfEachCell as tables (the maker's colouring, the facts
//    for the benchmarks' other solver), ForEachLineOfRoom and LinesOfCell found from the rooms as
//    reasoning, the clauses and the check go;
//  - the reasoning step (StepOnLine, which Solver::CheckLine applies): a line with no green and
//    one open cell left makes that cell green; with none left the rule is broken;
//  - the clauses of the complete search (WriteYellowRunClauses): each line holds a green;
//  - the check of a finished colouring (FindYellowRun), and the maker's test that a room it lays
//    suits its solution (RoomLinesBroken).
// The move check that refuses the one step making such a run is play's (CheckMoveStep in
// src/play/MoveRules.cpp, refusal YellowRunAcrossThreeRooms): play lies below the solver, and
// neither includes the other.
#pragma once

#include <algorithm>
#include <vector>

#include "solve/FlatLists.h"
#include "solve/Puzzle.h"
#include "solve/RuleClauses.h"

namespace kabefuda::solve {

// Every line in one piece, room by room in their order (each room's rows, then its columns), for
// the maker, which builds them for every colouring it tries: line k crosses room Room[k] and its
// cells are Cells[k], the outside cell, the room's segment and the outside cell.
struct SpanLineTable {
  std::vector<int> Room;
  FlatLists Cells;
  int Count() const { return static_cast<int>(Room.size()); }
};
SpanLineTable SpanLineTableOf(const Puzzle& puzzle);

// For each of the puzzle's cells, the lines of the table that hold it, in the table's order.
FlatLists LinesOfEachCell(const Puzzle& puzzle, const SpanLineTable& lines);

// A line found from its room's place, with no table: cells First + i * Step for i < Length, the
// two outside cells at the ends. The composer builds a solver for every change it tries, and
// tables of every line, cell and room made that most of its work, so reasoning finds the lines
// from the rooms as it goes.
struct RoomLine {
  int Room, First, Step, Length;
  int Cell(int i) const { return First + i * Step; }
  std::vector<int> Cells() const {
    std::vector<int> cells(Length);
    for (int i = 0; i < Length; ++i) cells[i] = Cell(i);
    return cells;
  }
};

// The lines of room k in the order of SpanLineTableOf: its rows, then its columns.
template <typename Visit>
void ForEachLineOfRoom(const Puzzle& puzzle, int k, Visit visit) {
  const RoomRect& room = puzzle.Rooms[k];
  const int right = room.Left + room.Width, bottom = room.Top + room.Height;
  if (room.Left > 0 && right < puzzle.Cols)
    for (int r = room.Top; r < bottom; ++r) visit(RoomLine{k, puzzle.Index(r, room.Left - 1), 1, room.Width + 2});
  if (room.Top > 0 && bottom < puzzle.Rows)
    for (int c = room.Left; c < right; ++c)
      visit(RoomLine{k, puzzle.Index(room.Top - 1, c), puzzle.Cols, room.Height + 2});
}

// The lines holding cell v (at most six) in the order of SpanLineTableOf; returns how many.
// A cell lies on the row and the column of its own room, and is the outside end of a line of
// each room beside it: the line of that room's row or column through the cell.
inline int LinesOfCell(const Puzzle& puzzle, int v, RoomLine (&lines)[6]) {
  const int cols = puzzle.Cols, r = v / cols, c = v % cols, own = puzzle.RoomOf[v];
  int count = 0;
  auto rowLine = [&](int k) {
    const RoomRect& room = puzzle.Rooms[k];
    if (room.Left > 0 && room.Left + room.Width < cols) lines[count++] = {k, puzzle.Index(r, room.Left - 1), 1, room.Width + 2};
  };
  auto columnLine = [&](int k) {
    const RoomRect& room = puzzle.Rooms[k];
    if (room.Top > 0 && room.Top + room.Height < puzzle.Rows)
      lines[count++] = {k, puzzle.Index(room.Top - 1, c), cols, room.Height + 2};
  };
  rowLine(own);
  columnLine(own);
  if (c > 0 && puzzle.RoomOf[v - 1] != own) rowLine(puzzle.RoomOf[v - 1]);
  if (c + 1 < cols && puzzle.RoomOf[v + 1] != own) rowLine(puzzle.RoomOf[v + 1]);
  if (r > 0 && puzzle.RoomOf[v - cols] != own) columnLine(puzzle.RoomOf[v - cols]);
  if (r + 1 < puzzle.Rows && puzzle.RoomOf[v + cols] != own) columnLine(puzzle.RoomOf[v + cols]);
  // Rooms in order, each room's row line before its column line: an insertion sort, since there
  // are at most six and this runs for every cell reasoning decides.
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && (lines[j].Room != lines[j - 1].Room ? lines[j].Room < lines[j - 1].Room
                                                                  : lines[j].Step < lines[j - 1].Step);
         --j)
      std::swap(lines[j], lines[j - 1]);
  return count;
}

// The reasoning step on one line (Solver::CheckLine applies it): Holds while the line has a
// green or two open cells, Broken when it is all yellow, Forced when one open cell is left, which
// must then be green (in cell).
enum class LineStep { Holds, Broken, Forced };
inline LineStep StepOnLine(const Colouring& colours, const RoomLine& line, int& cell) {
  int undecided = 0;
  for (int i = 0; i < line.Length; ++i) {
    const int v = line.Cell(i);
    if (colours[v] == csGreen) return LineStep::Holds;
    if (colours[v] == csWhite) {
      ++undecided;
      cell = v;
    }
  }
  return undecided == 0 ? LineStep::Broken : undecided == 1 ? LineStep::Forced : LineStep::Holds;
}


// The clauses: each line holds a green (cell v is variable CellVariable(v), true for green).
void WriteYellowRunClauses(const Puzzle& puzzle, const ClauseWriter& out);

// The check of a finished colouring: the first line, in the order of SpanLineTableOf, without a
// green in run; false when every line holds one.
bool FindYellowRun(const Puzzle& puzzle, const Colouring& colours, RoomLine& run);

// Whether every line of room (a rectangle on puzzle's board, not necessarily one of its rooms)
// holds a green cell of the colouring, so that no yellow run crosses it.
bool RoomLinesBroken(const Puzzle& puzzle, const RoomRect& room, const Colouring& colours);

}  // namespace kabefuda::solve

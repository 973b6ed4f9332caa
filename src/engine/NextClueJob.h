// Where the next clue goes, as a job for the window (solve/NextClue.h): a copy of the problem on
// show, run on any thread off the window's, and the proposal with the room it names, so that the
// window can frame the whole room without reading rooms from walls it may be editing meanwhile.
// Numbers stay within what the editor's clue picker offers, so that the proposal is set through
// the editor's own clue edit and its undo takes it back.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/Positions.h"
#include "solve/NextClue.h"
#include "solve/SettledCells.h"

namespace kabefuda {

// A proposal as the window shows it.
struct NextClueAdvice {
  solve::NextClue Next;
  // Next.Found: the room's size in cells; its top-left cell is Next.Clue.Room.
  int RoomRows = 0;
  int RoomCols = 0;
};

struct NextClueJob {
  std::shared_ptr<const Board> Problem;
  std::string ProblemText;  // what the proposal is of
  // The live check's complete analysis of the same problem, when there is one: not made again.
  std::shared_ptr<const solve::Settlement> Settled;
  // Runs on any thread; stops within a tenth of a second when limits say so.
  NextClueAdvice Run(const solve::Limits& limits) const;
};

// The job of board's problem (walls and clues; cell states are ignored), with settled when it is
// a complete analysis of that problem.
NextClueJob NextClueJobFor(const Board& board, std::shared_ptr<const solve::Settlement> settled = nullptr);

// The size of the rectangular room whose top-left cell is topLeft, read from board's walls
// (rows, then columns). Precondition: topLeft is on the board.
std::pair<int, int> RoomExtentFrom(const Board& board, Cell topLeft);

}  // namespace kabefuda

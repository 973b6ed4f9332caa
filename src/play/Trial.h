// A trial (仮置き): moves made from a position the player can come back to in one step. It
// begins at the position on show and remembers what taking it back must give back whole: the
// history's length, the moves waiting to be redone and every cell's colour. Each move after that
// is a trial move, held in the history like any other, so that undo takes it back one at a time
// and a saved game or a recovery copy keeps it as an ordinary move; keeping the trial only ends
// it. The cells whose colour differs from the trial's start carry the trial mark
// (board/CellMarks.h), which the screen shows and no file keeps.
//
// Trials do not nest: one begins only while none is under way.
//
//   history  m1 m2 m3 | t1 t2 t3      StartMoveCount = 3: t1..t3 are the trial's moves
//   taken back:  m1 m2 m3             board, history and the moves to redo as at the bar
#pragma once

#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/CellMarks.h"
#include "board/Positions.h"
#include "play/MoveHistory.h"
#include "play/RedoList.h"

namespace kabefuda {

struct Trial {
  bool Active = false;
  // The history's length when the trial began: the entries after it are the trial's moves.
  uint16_t StartMoveCount = 0;
  // The moves that waited to be redone when it began, given back when it is taken back.
  RedoList StartRedo;
  // The board's size and each cell's colour (row-major) when it began.
  int16_t Rows = 0;
  int16_t Cols = 0;
  std::vector<int8_t> StartColours;
};

// A trial begun at the position of board, history and redo.
Trial BeginTrialAt(const Board& board, const MoveHistory& history, const RedoList& redo);

// How many moves of history were made in trial (none when it is not under way or the history is
// shorter than its start).
int TrialMoveCount(const Trial& trial, const MoveHistory& history);

// Whether cell (i, j) of board has another colour than when trial began. Precondition: trial is
// under way on a board of board's size and (i, j) is one of its cells.
bool DiffersFromTrialStart(const Trial& trial, const Board& board, int i, int j);

// Gives cell (i, j) the trial mark when it differs from the trial's start and takes the mark away
// when it does not; true when the mark changed. Without a trial under way on a board of this
// size, nothing is marked.
bool MarkTrialCell(const Trial& trial, const Board& board, CellMarks& marks, int i, int j);

// The cells that carry the trial mark, as (row i, column j), in reading order.
std::vector<Cell> TrialMarkedCells(const Board& board, const CellMarks& marks);

}  // namespace kabefuda

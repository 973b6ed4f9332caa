// A trial's start and the cells it changed (Trial.h).
#include "play/Trial.h"

namespace kabefuda {

namespace {

// Row-major index from 1-based cells, using the trial's own width: with 5 columns, cell (2, 3)
// gives 1 * 5 + 2 = 7. It checks no range.
size_t IndexOf(const Trial& trial, int i, int j) {
  return static_cast<size_t>(i - 1) * static_cast<size_t>(trial.Cols) + static_cast<size_t>(j - 1);
}

bool IsOnTrialBoard(const Trial& trial, const Board& board) {
  return trial.Active && trial.Rows == board.Rows && trial.Cols == board.Cols;
}

}  // namespace

Trial BeginTrialAt(const Board& board, const MoveHistory& history, const RedoList& redo) {
  Trial trial;
  trial.Active = true;
  trial.StartMoveCount = history.MoveCount;
  // A copy, because the first trial move empties the live redo list.
  trial.StartRedo = redo;
  trial.Rows = board.Rows;
  trial.Cols = board.Cols;
  trial.StartColours.reserve(static_cast<size_t>(board.Rows) * static_cast<size_t>(board.Cols));
  // This order must match IndexOf, which reads the colours back.
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) trial.StartColours.push_back(board.Cell(i, j).State);
  return trial;
}

int TrialMoveCount(const Trial& trial, const MoveHistory& history) {
  // Undo can go back past the trial's start; without this test a start of 3 and a history of 2
  // would give -1.
  if (!trial.Active || history.MoveCount < trial.StartMoveCount) return 0;
  return history.MoveCount - trial.StartMoveCount;
}

bool DiffersFromTrialStart(const Trial& trial, const Board& board, int i, int j) {
  return board.Cell(i, j).State != trial.StartColours[IndexOf(trial, i, j)];
}

bool MarkTrialCell(const Trial& trial, const Board& board, CellMarks& marks, int i, int j) {
  const GridPos at = GridPosOf({i, j});
  // The size and range tests must come first: && stops there, so StartColours is never indexed
  // outside its cells. With no trial under way the result is false, which takes a leftover mark
  // away.
  const bool marked = IsOnTrialBoard(trial, board) && i >= 1 && i <= board.Rows && j >= 1 && j <= board.Cols &&
                      DiffersFromTrialStart(trial, board, i, j);
  if (marks.IsTrialMarked(at.R, at.C) == marked) return false;
  marks.SetTrialMark(at.R, at.C, marked);
  return true;
}

std::vector<Cell> TrialMarkedCells(const Board& board, const CellMarks& marks) {
  std::vector<Cell> cells;
  // Spares the scan of the whole board when nothing is marked.
  if (!marks.HasTrialMarks()) return cells;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j)
      if (const GridPos at = GridPosOf({i, j}); marks.IsTrialMarked(at.R, at.C)) cells.push_back({i, j});
  return cells;
}

}  // namespace kabefuda

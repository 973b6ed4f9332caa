// Snapshots of a problem and the undo and redo lists (EditHistory.h).
#include "edit/EditHistory.h"

#include <utility>

namespace kabefuda {

// Flattens a board into two vectors and writes them back by the same scan, so a value's index
// alone ties it to its place. The history moves such snapshots between two stacks, with the
// nearest step at the back of each. The caller passes in the current state, since neither stack
// holds it.
ProblemSnapshot SnapshotOf(const Board& board) {
  ProblemSnapshot snapshot;
  snapshot.Rows = board.Rows;
  snapshot.Cols = board.Cols;
  const int lastRow = 2 * board.Rows - 1, lastCol = 2 * board.Cols - 1;
  // An upper bound, as cells (both coordinates odd) are skipped: a 2 × 2 board scans 9 positions
  // and stores 5.
  snapshot.Edges.reserve(static_cast<size_t>(lastRow) * lastCol);
  snapshot.Clues.reserve(static_cast<size_t>(board.Rows) * board.Cols);
  for (int r = 1; r <= lastRow; ++r)
    for (int c = 1; c <= lastCol; ++c)
      if ((r % 2 == 0) || (c % 2 == 0)) snapshot.Edges.push_back(board.Grid(r, c).State);
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) snapshot.Clues.push_back(board.Cell(i, j).Clue);
  return snapshot;
}

bool RestoreSnapshot(Board& board, const ProblemSnapshot& snapshot) {
  const bool resized = board.Rows != snapshot.Rows || board.Cols != snapshot.Cols;
  if (resized) {
    board.Rows = snapshot.Rows;
    board.Cols = snapshot.Cols;
    board.ClearBoard();
  }
  // Computed after the resize, so the scan matches the snapshot's length.
  const int lastRow = 2 * board.Rows - 1, lastCol = 2 * board.Cols - 1;
  size_t edge = 0;
  for (int r = 1; r <= lastRow; ++r)
    for (int c = 1; c <= lastCol; ++c)
      if ((r % 2 == 0) || (c % 2 == 0)) board.Grid(r, c).State = snapshot.Edges[edge++];
  size_t clue = 0;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j) board.Cell(i, j).Clue = snapshot.Clues[clue++];
  return resized;
}

void EditHistory::Record(ProblemSnapshot before) {
  undo_.push_back(std::move(before));
  redo_.clear();
}

std::optional<ProblemSnapshot> EditHistory::TakeBack(ProblemSnapshot current) {
  // Returning before the push keeps an undo with nothing to take back from adding to redo_.
  if (undo_.empty()) return std::nullopt;
  ProblemSnapshot before = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(std::move(current));
  return before;
}

std::optional<ProblemSnapshot> EditHistory::MakeAgain(ProblemSnapshot current) {
  if (redo_.empty()) return std::nullopt;
  ProblemSnapshot after = std::move(redo_.back());
  redo_.pop_back();
  // Pushed directly, because Record would clear the redo steps still waiting.
  undo_.push_back(std::move(current));
  return after;
}

void EditHistory::Forget() {
  undo_.clear();
  redo_.clear();
}

}  // namespace kabefuda

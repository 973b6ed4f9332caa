// The next clue's job, run on any thread (NextClueJob.h).
#include "engine/NextClueJob.h"

#include <tuple>

#include "edit/CluePicker.h"
#include "files/PuzzleText.h"

namespace kabefuda {

NextClueAdvice NextClueJob::Run(const solve::Limits& limits) const {
  NextClueAdvice advice{solve::ProposeNextClue(*Problem, limits, LargestPickedClue, Settled.get())};
  if (advice.Next.Found) std::tie(advice.RoomRows, advice.RoomCols) = RoomExtentFrom(*Problem, advice.Next.Clue.Room);
  return advice;
}

NextClueJob NextClueJobFor(const Board& board, std::shared_ptr<const solve::Settlement> settled) {
  auto copy = std::make_shared<Board>();
  copy->CopyInUseFrom(board);
  NextClueJob job{std::move(copy), ProblemTextOf(board), nullptr};
  if (settled && settled->Complete) job.Settled = std::move(settled);
  return job;
}

std::pair<int, int> RoomExtentFrom(const Board& board, Cell topLeft) {
  const int i = topLeft.Row, j = topLeft.Col;
  int rows = 1, cols = 1;
  // The wall right of cell (i, j') is entry (2i - 1, 2j'), the one below (i', j) is (2i', 2j - 1).
  while (j + cols <= board.Cols && board.Grid(2 * i - 1, 2 * (j + cols - 1)).State == esThin) ++cols;
  while (i + rows <= board.Rows && board.Grid(2 * (i + rows - 1), 2 * j - 1).State == esThin) ++rows;
  return {rows, cols};
}

}  // namespace kabefuda

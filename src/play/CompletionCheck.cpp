// The completion check.
//
// The other rules need no test here: every step kept them, and with no white cell left they force
// each clue to be met exactly. Connectivity is tested by a flood over the yellow cells; when it
// reaches fewer cells than there are yellow cells, the reached area stays marked over the board
// to show the player which part is cut off.
#include "play/CompletionCheck.h"

namespace kabefuda {

void FloodYellow(CellQueue& queue, const Board& board, Repaints& repaints, int r, int c) {
  queue.Restart();
  QueuePush(queue, board, repaints, r, c);
  // First in, first out: the marks spread outward from the start cell as they are painted.
  while (queue.HasUnread()) {
    const CellQueue::Position p = QueuePop(queue);
    const int neighbours[4][2] = {{p.Row - 2, p.Col}, {p.Row + 2, p.Col}, {p.Row, p.Col - 2}, {p.Row, p.Col + 2}};
    for (const auto& n : neighbours)
      if (board.Grid(n[0], n[1]).State == csYellow && queue.Marks.At(n[0], n[1]) == NoMark)
        QueuePush(queue, board, repaints, n[0], n[1]);
  }
  queue.ReachedCount = queue.QueueLength;
}

bool FloodShowsYellowConnected(CellQueue& queue, const Board& board, Repaints& repaints) {
  // The first yellow cell in reading order. With no white cell and no green side neighbours, cell
  // (1, 1) or (1, 2) is yellow on any board two or more columns wide; this also finds a start on a
  // board one column wide. A board with no yellow cell at all is connected by itself.
  queue.ReachedCount = 0;
  for (int i = 1; i <= board.Rows; ++i)
    for (int j = 1; j <= board.Cols; ++j)
      if (board.Cell(i, j).State == csYellow) {
        FloodYellow(queue, board, repaints, 2 * i - 1, 2 * j - 1);
        return queue.ReachedCount >= board.YellowCount;
      }
  return true;
}

}  // namespace kabefuda

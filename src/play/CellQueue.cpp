// The mark queue of the flood and the chain trace.
#include "play/CellQueue.h"

namespace kabefuda {

void CellQueue::Restart() {
  for (int k = 1; k <= QueueLength; ++k)
    if (CellMarks::Covers(Entries[k].Row, Entries[k].Col)) Marks.At(Entries[k].Row, Entries[k].Col) = NoMark;
  QueueLength = 0;
  QueueRead = 1;
}

void QueuePush(CellQueue& queue, const Board& board, Repaints& repaints, int r, int c) {
  // No flood or trace pushes a cell twice, so a board of at most 126 x 126 cells never comes near
  // the capacity; the guard only keeps a broken caller from writing past the queue, and stops one
  // entry short so that the 16-bit QueueRead cannot wrap to 0 after the last pop and loop forever.
  if (queue.QueueLength >= CellQueue::Capacity - 1) return;
  queue.QueueLength += 1;
  queue.Entries[queue.QueueLength] = CellQueue::Position{static_cast<int16_t>(r), static_cast<int16_t>(c)};
  queue.Marks.At(r, c) = FirstMarkOver(board.Grid(r, c).State);
  repaints.DrawCell(r, c);
}

CellQueue::Position QueuePop(CellQueue& queue) { return queue.Entries[queue.QueueRead++]; }

void ClearMarks(CellQueue& queue, const Board& board, Repaints& repaints) {
  while (queue.QueueLength > 0) {
    const CellQueue::Position p = queue.Entries[queue.QueueLength];
    queue.QueueLength -= 1;
    if (CellMarks::Covers(p.Row, p.Col)) queue.Marks.At(p.Row, p.Col) = NoMark;
    // A position listed for a larger board may lie on or beyond this board's ring: there is no
    // cell of this board to repaint.
    if (!board.IsInterior(p.Row, p.Col)) continue;
    repaints.DrawCell(p.Row, p.Col);
  }
}

}  // namespace kabefuda

// The mark queue of the flood and the chain trace.
#include "play/CellQueue.h"

namespace kabefuda {

void QueuePush(CellQueue& queue, Board& board, Repaints& repaints, int r, int c) {
  // No flood or trace pushes a cell twice, so a board of at most 126 x 126 cells never comes near
  // the capacity; the guard only keeps a broken caller from writing past the queue, and stops one
  // entry short so that the 16-bit QueueRead cannot wrap to 0 after the last pop and loop forever.
  if (queue.QueueLength >= CellQueue::Capacity - 1) return;
  queue.QueueLength += 1;
  queue.Entries[queue.QueueLength] = CellQueue::Position{static_cast<int16_t>(r), static_cast<int16_t>(c)};
  board.Grid(r, c).State += 3;
  repaints.DrawCell(r, c);
}

CellQueue::Position QueuePop(CellQueue& queue) { return queue.Entries[queue.QueueRead++]; }

void ClearMarks(CellQueue& queue, Board& board, Repaints& repaints) {
  while (queue.QueueLength > 0) {
    const CellQueue::Position p = queue.Entries[queue.QueueLength];
    queue.QueueLength -= 1;
    // A position listed for a larger board may lie on or beyond this board's ring: leave it.
    if (!board.IsInterior(p.Row, p.Col)) continue;
    int8_t& state = board.Grid(p.Row, p.Col).State;
    // A cell made white by a new start meanwhile stays white.
    if (state == csYellowReached)
      state = csYellow;
    else if (state >= csChainFree)
      state = csGreen;
    repaints.DrawCell(p.Row, p.Col);
  }
}

}  // namespace kabefuda

// The green chain warning. Green cells never share a side but may touch at corners, and a chain
// of them linked corner to corner blocks every yellow path across it. A chain that runs from the
// border to the border, or closes a loop, cuts the yellow area apart.
//
//   . G .     G at (1,2) and (2,1) both lie on the border: the chain cuts off cell (1,1),
//   G . .     class 7. One border cell gives 6: one more link to the border would cut.
//   . . .     No border cell and no loop gives 5.
//
// The class value 5 + B + 2*L (B border cells, L a loop) becomes the mark of every cell of the
// chain and is shown as a colour until the next ClearMarks; the cells themselves stay green.
#include "play/ChainTrace.h"

#include <algorithm>

namespace kabefuda {

namespace {

// The largest value an 8-bit mark can hold; only a chain with more than 120 border cells on a
// board declared by a file could go beyond it.
constexpr int MaxChainClass = 127;

}  // namespace

void TraceGreenChain(CellQueue& queue, const Board& board, Repaints& repaints, int r, int c) {
  // Earlier marks go first: the queue is about to be reused, and a cell of this very chain may
  // still carry the class of the last trace.
  ClearMarks(queue, board, repaints);
  if (!board.IsInterior(r, c) || board.Grid(r, c).State != csGreen) return;

  queue.Restart();
  int borderCells = 0;
  bool loop = false;
  QueuePush(queue, board, repaints, r, c);
  while (queue.HasUnread()) {
    const CellQueue::Position p = QueuePop(queue);
    bool touches = false;
    int marked = 0;
    const int diagonals[4][2] = {
        {p.Row - 2, p.Col - 2}, {p.Row + 2, p.Col - 2}, {p.Row - 2, p.Col + 2}, {p.Row + 2, p.Col + 2}};
    for (const auto& d : diagonals) {
      const int8_t state = board.Grid(d[0], d[1]).State, mark = queue.Marks.At(d[0], d[1]);
      if (mark == csChainFree)
        marked += 1;
      else if (state == csGreen)
        QueuePush(queue, board, repaints, d[0], d[1]);
      else if (state == esOutside)
        touches = true;
    }
    if (touches) borderCells += 1;
    // Only the cell that pushed this one can already be in the chain, unless two paths lead here.
    if (marked > 1) loop = true;
  }

  const int value = std::min(csChainFree + borderCells + (loop ? 2 : 0), MaxChainClass);
  for (int k = 1; k <= queue.QueueLength; ++k) {
    const CellQueue::Position p = queue.Entries[k];
    queue.Marks.At(p.Row, p.Col) = static_cast<int8_t>(value);
    repaints.DrawCell(p.Row, p.Col);
  }
}

}  // namespace kabefuda

// The work list shared by the connectivity flood and the chain trace, and the marks it shows over
// the board (board/CellMarks.h) while they last.
//
// Pushing a cell gives it the first mark over its colour (csYellow -> csYellowReached, csGreen ->
// csChainFree) in the queue's own layer, so a cell is never pushed twice; the board's cells keep
// their colours. The queue is never shortened by popping: entries 1..QueueLength are exactly the
// cells that carry a mark, and ClearMarks takes them away.
#pragma once

#include <cstdint>

#include "board/Board.h"
#include "board/CellMarks.h"
#include "board/Repaints.h"

namespace kabefuda {

struct CellQueue {
  static constexpr int Capacity = 65535;
  struct Position {
    int16_t Row;
    int16_t Col;
  };
  Position Entries[Capacity + 1] = {};
  uint16_t QueueLength = 0;
  uint16_t QueueRead = 1;
  uint16_t ReachedCount = 0;
  // The marks of the listed cells: what the painter shows over the board.
  CellMarks Marks;

  // Forgets every listed position and its mark, without a repaint: for a new flood or trace (the
  // marks are cleared before) or a board of another size (painted whole after).
  void Restart();
  bool HasUnread() const { return QueueRead <= QueueLength; }
};

// Lists grid position (r, c), marks it and repaints it.
void QueuePush(CellQueue& queue, const Board& board, Repaints& repaints, int r, int c);
// The next listed position, in the order they were pushed. Precondition: queue.HasUnread().
CellQueue::Position QueuePop(CellQueue& queue);
// Takes every mark away, last listed first, repainting each cell, and empties the list.
void ClearMarks(CellQueue& queue, const Board& board, Repaints& repaints);

}  // namespace kabefuda

// The work list shared by the connectivity flood and the chain trace, and the temporary marks it
// leaves on the board.
//
// Pushing a cell raises its State by 3 (csYellow -> csYellowReached, csGreen -> csChainFree), so a
// cell is never pushed twice. The queue is never shortened by popping: entries 1..QueueLength are
// exactly the cells that carry a mark, and ClearMarks restores them.
#pragma once

#include <cstdint>

#include "board/Board.h"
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

  // Forgets every listed position, for a new flood or trace (or a board of another size).
  void Restart() {
    QueueLength = 0;
    QueueRead = 1;
  }
  bool HasUnread() const { return QueueRead <= QueueLength; }
};

// Lists grid position (r, c), marks it and repaints it.
void QueuePush(CellQueue& queue, Board& board, Repaints& repaints, int r, int c);
// The next listed position, in the order they were pushed. Precondition: queue.HasUnread().
CellQueue::Position QueuePop(CellQueue& queue);
// Takes every mark off the board, last listed first, repainting each cell, and empties the list.
void ClearMarks(CellQueue& queue, Board& board, Repaints& repaints);

}  // namespace kabefuda

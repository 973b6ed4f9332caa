// The completion check: a board is solved when no cell is white and every yellow cell is
// connected to the others through shared sides.
#pragma once

#include "board/Board.h"
#include "board/Repaints.h"
#include "play/CellQueue.h"

namespace kabefuda {

// Marks every yellow cell reachable from grid position (r, c) in queue.Marks, nearest first, and
// sets queue.ReachedCount to their number. Precondition: (r, c) is a yellow cell.
void FloodYellow(CellQueue& queue, const Board& board, Repaints& repaints, int r, int c);

// Floods the yellow cells from the first yellow cell in reading order and tells whether the
// flood reached all of them. The reached cells stay marked either way (the caller shows a cut-off
// area by leaving them, or clears them). A board without yellow cells is connected.
// Precondition: no cell carries a mark.
bool FloodShowsYellowConnected(CellQueue& queue, const Board& board, Repaints& repaints);

}  // namespace kabefuda

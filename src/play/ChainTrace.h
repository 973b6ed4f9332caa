// The green chain warning: the chain of green cells linked corner to corner through a cell, and
// whether it cuts the yellow area apart.
#pragma once

#include "board/Board.h"
#include "board/Repaints.h"
#include "play/CellQueue.h"

namespace kabefuda {

// Clears earlier marks, then, when grid position (r, c) is a green cell, marks its whole chain
// in queue.Marks with the chain's class (csChainFree, csChainTouch, csChainSplit and above) and
// repaints it.
void TraceGreenChain(CellQueue& queue, const Board& board, Repaints& repaints, int r, int c);

}  // namespace kabefuda

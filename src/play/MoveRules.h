// The move rules on a plain board: one step of one cell along yellow <-> white <-> green, with
// every puzzle rule that a single step can break tested at that moment.
#pragma once

#include <cstdint>

#include "board/Board.h"

namespace kabefuda {

// Steps cell (row, col) one colour in the direction of kind (a MoveKind) and keeps the room and
// board counters. True when the step was accepted; a refused step leaves the board as it was.
// A kind other than the two move kinds, or a cell off the board, is refused.
// Precondition: the rooms are built and no cell carries a temporary mark.
bool ApplyMoveStep(Board& board, uint8_t kind, int row, int col);

}  // namespace kabefuda

// Which cell lies under a point of the board, for the pointer.
#pragma once

#include <optional>

#include "board/Board.h"
#include "board/Positions.h"

namespace kabefuda {

// Cell i spans world y from 2i - 2 - Rows to 2i - Rows; a point exactly on the line between two
// cells goes to the even one (round half to even). None when the point is off the board.
std::optional<Cell> CellAtPoint(const Board& board, BoardPoint at);

}  // namespace kabefuda

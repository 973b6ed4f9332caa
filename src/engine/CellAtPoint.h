// Which cell lies under a world point, for the pointer on the board.
#pragma once

#include "board/Board.h"

namespace kabefuda {

struct CellHit {
  int Row;  // 1-based cell, 0 when off the board
  int Col;
  bool OnBoard;
};

// Cell i spans world y from 2i - 2 - Rows to 2i - Rows; a point exactly on the line between two
// cells goes to the even one (round half to even).
CellHit CellAtPoint(const Board& board, double x, double y);

}  // namespace kabefuda

// The program's own completion rules applied to a colouring the solver reports: every cell is
// coloured through the move rules, one step at a time, and the completion flood must find the
// yellow cells connected. The tests and the debug build hold every reported solution to this.
#pragma once

#include <vector>

#include "board/Board.h"
#include "solve/Judge.h"

namespace kabefuda::solve {

// Whether the problem on board (walls and clues; the board itself is not changed) is solved by
// colours, judged by the move rules and the completion check of play.
bool PassesCompletionRules(const Board& board, const std::vector<CellColour>& colours);

}  // namespace kabefuda::solve

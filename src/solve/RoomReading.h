// Reading the rooms of a problem from its walls alone, as the editor or the loader left them:
// the board's room numbers may be stale or missing, so they are never looked at.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "solve/Puzzle.h"

namespace kabefuda::solve {

// Splits the cells into rooms along thick edges and reads each room's clue from its top-left
// cell. Fails with every cell of a room that is not a rectangle, every cell holding a clue that
// is not its room's top-left cell or not a digit, and a short reason; faults are 0-based indexes.
bool ReadRooms(const Board& board, Puzzle& puzzle, std::vector<int>& faultCells, std::string& why);

}  // namespace kabefuda::solve

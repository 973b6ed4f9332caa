// Between the solver's flat cell indices (row by row from 0) and the 1-based cells of Judge.h.
#pragma once

#include <vector>

#include "board/Positions.h"
#include "solve/Puzzle.h"

namespace kabefuda::solve {

inline Cell PositionOf(const Puzzle& puzzle, int v) { return {v / puzzle.Cols + 1, v % puzzle.Cols + 1}; }

inline std::vector<Cell> PositionsOf(const Puzzle& puzzle, const std::vector<int>& cells) {
  std::vector<Cell> positions;
  positions.reserve(cells.size());
  for (int v : cells) positions.push_back(PositionOf(puzzle, v));
  return positions;
}

}  // namespace kabefuda::solve

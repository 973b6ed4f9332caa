// The cell under a point of the board.
#include "engine/CellAtPoint.h"

#include <cmath>

namespace kabefuda {

std::optional<Cell> CellAtPoint(const Board& board, BoardPoint at) {
  const double i = std::nearbyint((at.Y + board.Rows + 1) / 2);
  const double j = std::nearbyint((at.X + board.Cols + 1) / 2);
  const bool onBoard = i >= 1 && i <= board.Rows && j >= 1 && j <= board.Cols;
  if (!onBoard) return std::nullopt;
  return Cell{static_cast<int>(i), static_cast<int>(j)};
}

}  // namespace kabefuda

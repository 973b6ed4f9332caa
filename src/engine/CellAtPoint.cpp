// The cell under a world point.
#include "engine/CellAtPoint.h"

#include <cmath>

namespace kabefuda {

CellHit CellAtPoint(const Board& board, double x, double y) {
  const double i = std::nearbyint((y + board.Rows + 1) / 2);
  const double j = std::nearbyint((x + board.Cols + 1) / 2);
  const bool onBoard = i >= 1 && i <= board.Rows && j >= 1 && j <= board.Cols;
  if (!onBoard) return {0, 0, false};
  return {static_cast<int>(i), static_cast<int>(j), true};
}

}  // namespace kabefuda

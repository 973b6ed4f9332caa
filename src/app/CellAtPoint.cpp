// Which cell lies under a world point. Cell i spans world y from 2i - 2 - Rows to 2i - Rows; a
// point exactly on the line between two cells goes to the even one (round half to even).
#include <cmath>

#include "app/Engine.h"

namespace kabefuda {

CellHit Engine::CellAtPoint(double x, double y) const {
  const double i = std::nearbyint((y + board.Rows + 1) / 2);
  const double j = std::nearbyint((x + board.Cols + 1) / 2);
  const bool onBoard = i >= 1 && i <= board.Rows && j >= 1 && j <= board.Cols;
  if (!onBoard) return {0, 0, false};
  return {static_cast<int>(i), static_cast<int>(j), true};
}

}  // namespace kabefuda

// Drawing walls: a left press toggles the interior edge nearest the pointer between thin and
// thick, and dragging extends the toggle along that edge's grid line, following the pointer back
// and forth until the button is released.
//
// While a drag is under way the edges of the run from the anchor to the end hold the opposite of
// their state before the press, and every other edge holds its old state.
#include "edit/EdgeEditing.h"

#include <algorithm>
#include <cmath>

namespace kabefuda {

namespace {

// Far-off pointer positions are held to a range that still lies outside every board.
int ClampedFloor(double v) { return static_cast<int>(std::clamp(std::floor(v), -1.0e6, 1.0e6)); }

}  // namespace

// The plane is cut into diamonds by the lines where row + column is even and those where
// column - row is even; each diamond has one edge midpoint at its centre. A point on a diamond's
// border goes to the side of the larger row + column, or of the larger column - row.
std::pair<int, int> NearestEdge(const Board& board, double x, double y) {
  const int p = ClampedFloor((x + y + board.Rows + board.Cols) / 2);
  const int q = ClampedFloor((x - y - board.Rows + board.Cols) / 2);
  return {p - q, p + q + 1};
}

bool BeginEdgeDrag(Board& board, EditState& edit, Repaints& repaints, double x, double y) {
  const auto [r, c] = NearestEdge(board, x, y);
  edit.Dragging = board.IsInterior(r, c);
  if (!edit.Dragging) return false;
  edit.AnchorRow = edit.EndRow = static_cast<int16_t>(r);
  edit.AnchorCol = edit.EndCol = static_cast<int16_t>(c);
  ToggleEdgeRun(board, repaints, edit.AnchorRow, edit.AnchorCol, edit.EndRow, edit.EndCol);
  return true;
}

void ContinueEdgeDrag(Board& board, EditState& edit, Repaints& repaints, double x, double y) {
  const auto [r, c] = NearestEdge(board, x, y);
  if (!board.IsInterior(r, c)) return;
  const bool sameOrientation = (edit.AnchorRow % 2 == 0 && c % 2 != 0) || (edit.AnchorCol % 2 == 0 && r % 2 != 0);
  if (!sameOrientation) return;
  ToggleEdgeRun(board, repaints, edit.AnchorRow, edit.AnchorCol, edit.EndRow, edit.EndCol);
  edit.EndRow = static_cast<int16_t>(r);
  edit.EndCol = static_cast<int16_t>(c);
  ToggleEdgeRun(board, repaints, edit.AnchorRow, edit.AnchorCol, edit.EndRow, edit.EndCol);
}

void EndEdgeDrag(EditState& edit) { edit.Dragging = false; }

// 3 - s turns esThin (1) into esThick (2) and back.
void ToggleEdgeRun(Board& board, Repaints& repaints, int row1, int col1, int row2, int col2) {
  if (row1 % 2 != 0) {
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); r += 2) {
      GridEntry& edge = board.Grid(r, col1);
      edge.State = static_cast<int8_t>(3 - edge.State);
      repaints.DrawEdge(r, col1);
    }
  } else {
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); c += 2) {
      GridEntry& edge = board.Grid(row1, c);
      edge.State = static_cast<int8_t>(3 - edge.State);
      repaints.DrawEdge(row1, c);
    }
  }
}

}  // namespace kabefuda

// Drawing walls on a plain board: a press toggles the interior edge nearest the pointer between
// thin and thick, and a drag extends the toggle along that edge's grid line.
#pragma once

#include <cstdint>
#include <utility>

#include "board/Board.h"
#include "board/Repaints.h"

namespace kabefuda {

// The state of the edit drag and of the clue picker's cell.
struct EditState {
  bool Dragging = false;
  int16_t AnchorRow = 0, AnchorCol = 0;  // the edge pressed
  int16_t EndRow = 0, EndCol = 0;        // the edge the run now reaches
  int16_t PickRow = 1, PickCol = 1;      // the cell whose clue the picker sets (grid coordinates)
};

// The grid position of the edge whose midpoint is nearest the world point (x, y); it may lie on
// the frame or outside the board.
std::pair<int, int> NearestEdge(const Board& board, double x, double y);

// Starts a drag at the edge nearest (x, y) and toggles it. False, with no drag under way, when
// that edge is not an interior one.
bool BeginEdgeDrag(Board& board, EditState& edit, Repaints& repaints, double x, double y);
// Moves the end of the run to the edge nearest (x, y) when it is an interior edge on the anchor's
// grid line; the edges between anchor and end hold the opposite of their old state.
// Precondition: a drag is under way.
void ContinueEdgeDrag(Board& board, EditState& edit, Repaints& repaints, double x, double y);
void EndEdgeDrag(EditState& edit);

// Toggles every edge from (row1, col1) to (row2, col2) along their common grid line.
void ToggleEdgeRun(Board& board, Repaints& repaints, int row1, int col1, int row2, int col2);

}  // namespace kabefuda

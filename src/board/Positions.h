// The three ways a place on the board is named, each its own type so that an operation says which
// it takes and a cell is never passed where a grid position is meant:
//
//   Cell        a cell, row and column counted from 1                       (2, 3)
//   GridPos     an entry of the doubled grid (Board.h): a cell, an edge or   (3, 5) is cell (2, 3),
//               a corner                                                     (3, 6) the edge right of it
//   BoardPoint  a point in world units, as the pointer gives it: grid entry  (5 - Cols, 3 - Rows) is
//               (r, c) lies at (c - Cols, r - Rows), a cell is 2 x 2 units   the centre of cell (2, 3)
//               and the board is centred on the origin
#pragma once

namespace kabefuda {

struct Cell {
  int Row = 0;
  int Col = 0;
  bool operator==(const Cell&) const = default;
};

struct GridPos {
  int R = 0;
  int C = 0;
  bool operator==(const GridPos&) const = default;
};

struct BoardPoint {
  double X = 0;
  double Y = 0;
};

// Where cell sits in the doubled grid.
inline constexpr GridPos GridPosOf(Cell cell) { return {2 * cell.Row - 1, 2 * cell.Col - 1}; }

}  // namespace kabefuda

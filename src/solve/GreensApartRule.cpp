// The rule that greens never share a side: the clauses and the checks (see GreensApartRule.h).
#include "solve/GreensApartRule.h"

namespace kabefuda::solve {

// Looking only right and down writes each pair once: a 3 x 3 board gives 6 + 6 = 12 clauses. The
// column test keeps a row's last cell from being paired with the first cell of the next row.
void WriteGreensApartClauses(const Puzzle& puzzle, const ClauseWriter& out) {
  for (int v = 0; v < puzzle.CellCount(); ++v) {
    const int r = v / puzzle.Cols, c = v % puzzle.Cols;
    if (c + 1 < puzzle.Cols) out.Add({-CellVariable(v), -CellVariable(v + 1)});
    if (r + 1 < puzzle.Rows) out.Add({-CellVariable(v), -CellVariable(v + puzzle.Cols)});
  }
}

// Leaves cell unchanged when it returns false.
bool FindGreensSideBySide(const Puzzle& puzzle, const Colouring& colours, int& cell) {
  for (int v = 0; v < puzzle.CellCount(); ++v) {
    if (colours[v] != csGreen) continue;
    const int r = v / puzzle.Cols, c = v % puzzle.Cols;
    if ((c + 1 < puzzle.Cols && colours[v + 1] == csGreen) || (r + 1 < puzzle.Rows && colours[v + puzzle.Cols] == csGreen)) {
      cell = v;
      return true;
    }
  }
  return false;
}

bool HasGreenNeighbour(const Puzzle& puzzle, const Colouring& colours, int v) {
  // A negative entry stands for a side with no neighbour and must be skipped before it is used as
  // an index.
  for (int w : SideNeighbours(puzzle, v))
    if (w >= 0 && colours[w] == csGreen) return true;
  return false;
}

}  // namespace kabefuda::solve

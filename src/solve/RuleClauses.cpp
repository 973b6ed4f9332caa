// The clauses of the rules: neighbours, span lines and edge chains.
#include "solve/RuleClauses.h"

#include "solve/GreensApartRule.h"
#include "solve/YellowRunRule.h"

namespace kabefuda::solve {

namespace {

bool IsOnEdge(const Puzzle& puzzle, int v) {
  const int r = v / puzzle.Cols, c = v % puzzle.Cols;
  return r == 0 || c == 0 || r == puzzle.Rows - 1 || c == puzzle.Cols - 1;
}

}  // namespace

void WriteRuleClauses(const Puzzle& puzzle, const Colouring& known, const ClauseWriter& out) {
  const int n = puzzle.CellCount();
  for (int v = 0; v < n; ++v) {
    if (known[v] == csGreen) out.Add({CellVariable(v)});
    if (known[v] == csYellow) out.Add({-CellVariable(v)});
  }
  WriteGreensApartClauses(puzzle, out);
  WriteYellowRunClauses(puzzle, out);
}

// Greens never touch by a side, so greens that hang together do so corner to corner, as a
// chain. A chain that joins two different cells of the board's edge parts the yellow cells: the
// edge cells beside either end are yellow, and they lie on different sides of the chain. A board
// can hold exponentially many such chains, so they are ruled out at once: a variable per cell and
// edge is true when the cell is green and a chain joins it to that edge, and being true on
// another edge cell is a contradiction. Three edges suffice: any two different edges include the
// left, the top or the bottom one. (Chains from an edge back to the same edge are left out.)
bool WriteEdgeChainClauses(const Puzzle& puzzle, const ClauseWriter& out, const std::function<bool()>& stop) {
  const int rows = puzzle.Rows, cols = puzzle.Cols;
  if (rows < 2 || cols < 2) return true;
  const std::function<bool(int, int)> edges[] = {
      [](int, int c) { return c == 0; },
      [](int r, int) { return r == 0; },
      [rows](int r, int) { return r == rows - 1; },
  };
  for (const auto& fromEdge : edges) {
    std::vector<int> joined(rows * cols);
    for (int& var : joined) var = out.NewVar();
    for (int r = 0; r < rows; ++r) {
      // A large board takes a while (a variable and about six clauses a cell and edge).
      if (stop && stop()) return false;
      for (int c = 0; c < cols; ++c) {
        const int v = r * cols + c;
        out.Add({-joined[v], CellVariable(v)});
        if (fromEdge(r, c))
          out.Add({-CellVariable(v), joined[v]});
        else if (IsOnEdge(puzzle, v))
          out.Add({-joined[v]});
        for (int dr : {-1, 1})
          for (int dc : {-1, 1}) {
            const int r2 = r + dr, c2 = c + dc;
            if (r2 >= 0 && r2 < rows && c2 >= 0 && c2 < cols)
              out.Add({-joined[v], -CellVariable(r2 * cols + c2), joined[r2 * cols + c2]});
          }
      }
    }
  }
  return true;
}

}  // namespace kabefuda::solve

// The rules' clauses gathered from their files: the cells known beforehand as units, then the
// greens apart and the yellow runs.
#include "solve/RuleClauses.h"

#include "solve/GreensApartRule.h"
#include "solve/YellowRunRule.h"

namespace kabefuda::solve {

void WriteRuleClauses(const Puzzle& puzzle, const Colouring& known, const ClauseWriter& out) {
  const int n = puzzle.CellCount();
  for (int v = 0; v < n; ++v) {
    if (known[v] == csGreen) out.Add({CellVariable(v)});
    if (known[v] == csYellow) out.Add({-CellVariable(v)});
  }
  WriteGreensApartClauses(puzzle, out);
  WriteYellowRunClauses(puzzle, out);
}

}  // namespace kabefuda::solve

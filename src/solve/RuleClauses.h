// Where the complete search (ConnectedSearch) takes the rules' clauses, and their numbering.
// Variables are numbered from 1 as in the DIMACS format, a negative number standing for the
// negation; cell v is variable v + 1, true for green. Each rule writes its own clauses in its
// file: no two greens side by side (GreensApartRule.h), no yellow run across three rooms
// (YellowRunRule.h) and, on request, no chain of greens from one edge of the board to another
// (ConnectivityRule.h). The clues and yellow connectivity are theories of the search
// (RoomCountRule.h, ConnectivityRule.h).
#pragma once

#include <functional>
#include <vector>

#include "solve/Puzzle.h"

namespace kabefuda::solve {

inline int CellVariable(int v) { return v + 1; }

// Where the clauses go: NewVar returns the next unused variable's number, Add takes a clause.
struct ClauseWriter {
  std::function<int()> NewVar;
  std::function<void(const std::vector<int>& literals)> Add;
};

// The greens-apart and yellow-run rules' clauses, and the cells known beforehand (csWhite where
// open) as units. Precondition: variables 1..CellCount are the cells.
void WriteRuleClauses(const Puzzle& puzzle, const Colouring& known, const ClauseWriter& out);

}  // namespace kabefuda::solve

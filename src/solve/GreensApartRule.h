// The rule that no two green cells share a side, in every form the solver and the maker state it:
//  - the reasoning step: a green's side neighbours are yellow (Solver::KeepGreensApart, kept in
//    Solver.cpp beside the work list that runs it for every cell decided, so that it is inlined);
//  - the clauses of the complete search (WriteGreensApartClauses): one binary clause per pair of
//    side neighbours;
//  - the check of a finished colouring (FindGreensSideBySide), and the maker's test of a cell it
//    would turn green (HasGreenNeighbour).
// The theory of yellow connectivity (ConnectivityRule.h) rests on this rule: greens that hang
// together do so corner to corner. The move check that refuses a green beside a green is play's
// (CheckMoveStep in src/play/MoveRules.cpp, refusal GreenBesideGreen): play lies below the
// solver, and neither includes the other.
#pragma once

#include "solve/Puzzle.h"
#include "solve/RuleClauses.h"

namespace kabefuda::solve {

// The clauses: of two side neighbours, one at least is yellow.
void WriteGreensApartClauses(const Puzzle& puzzle, const ClauseWriter& out);

// The check of a finished colouring: the first green cell, in reading order, with a green cell
// to its right or below it, in cell; false when greens are all apart.
bool FindGreensSideBySide(const Puzzle& puzzle, const Colouring& colours, int& cell);

// Whether a side neighbour of cell v is green.
bool HasGreenNeighbour(const Puzzle& puzzle, const Colouring& colours, int v);

}  // namespace kabefuda::solve

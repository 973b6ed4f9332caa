// Judge: rooms from the walls, reasoning until nothing follows, then the complete search for a
// first and a second solution (the first one's mirror image, when the board maps onto itself
// and the image differs), then the grade. Every solution reported is checked against the rules
// once more before it leaves.
#include "solve/Judge.h"

#include <algorithm>
#include <cassert>

#include "solve/CellIndices.h"
#include "solve/ConnectedSearch.h"
#include "solve/Grading.h"
#include "solve/RoomReading.h"
#include "solve/SolutionCheck.h"
#include "solve/Solver.h"
#include "solve/StopTest.h"

namespace kabefuda::solve {

namespace {

void Report(const Limits& limits, int percent) {
  if (limits.OnProgress) limits.OnProgress(percent);
}

// The claims leave only after the rules have confirmed them; a failure here is a fault of ours,
// so the answer is withheld rather than given wrong.
bool ClaimsHold(const Board& board, const Puzzle& puzzle, const Verdict& verdict) {
  std::string why;
  bool holds = IsSolution(puzzle, verdict.Solution, why);
  if (verdict.Kind == VerdictKind::Several) holds = holds && IsSolution(puzzle, verdict.OtherSolution, why);
#ifndef NDEBUG
  holds = holds && PassesCompletionRules(board, verdict.Solution);
  if (verdict.Kind == VerdictKind::Several) holds = holds && PassesCompletionRules(board, verdict.OtherSolution);
  assert(holds);
#else
  (void)board;
#endif
  return holds;
}

Verdict Search(const Board& board, const Puzzle& puzzle, const Limits& limits, const StopTest& stop) {
  Verdict verdict;
  Solver solver(puzzle);
  solver.SetStopTest(stop.AsFunction());
  Colouring known;
  Contradiction contradiction;
  Report(limits, 5);
  if (!solver.Reason(false, known, nullptr, Solver::kUnlimited, &contradiction)) {
    verdict.Kind = VerdictKind::None;
    verdict.Conflict = PositionsOf(puzzle, contradiction.Cells);
    return verdict;
  }
  Report(limits, 30);
  Colouring first, second;
  const int solutions =
      FindUpToTwoSolutions(puzzle, known, stop.AsFunction(), first, second, [&] { Report(limits, 60); });
  if (solutions == 0) {
    verdict.Kind = VerdictKind::None;
    return verdict;
  }
  const bool several = solutions == 2;
  Report(limits, 80);
  verdict.Kind = several ? VerdictKind::Several : VerdictKind::Unique;
  verdict.Solution = first;
  if (several) {
    verdict.OtherSolution = second;
    for (int v = 0; v < puzzle.CellCount(); ++v)
      if (first[v] != second[v]) verdict.Differences.push_back(PositionOf(puzzle, v));
  } else {
    const Grading grading = GradeWithinBudget(puzzle, limits, stop.AsFunction(), &verdict.Reason);
    verdict.Grade = grading.Grade;
    verdict.TrialSteps = grading.TrialSteps;
  }
  if (!ClaimsHold(board, puzzle, verdict)) {
    verdict = Verdict{};
    verdict.Kind = VerdictKind::Stopped;
    verdict.Reason = "internal check of the solution failed";
  }
  return verdict;
}

}  // namespace

Verdict Judge(const Board& board, const Limits& limits) {
  const StopTest stop(limits);
  Puzzle puzzle;
  std::vector<int> faults;
  std::string why;
  if (!ReadRooms(board, puzzle, faults, why)) {
    Verdict verdict;
    verdict.Kind = VerdictKind::BadBoard;
    verdict.Reason = why;
    if (board.Rows >= 1 && board.Cols >= 1) verdict.FaultCells = PositionsOf(puzzle, faults);
    Report(limits, 100);
    return verdict;
  }
  Verdict verdict;
  try {
    verdict = Search(board, puzzle, limits, stop);
  } catch (const SolveStopped&) {
    verdict = Verdict{};
    verdict.Kind = VerdictKind::Stopped;
    verdict.Reason = stop.Why();
  }
  Report(limits, 100);
  return verdict;
}

}  // namespace kabefuda::solve

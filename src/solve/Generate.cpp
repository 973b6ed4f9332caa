// Generate and MakeProblem: the composer's method (see Generator.h) with the window's stop test,
// written onto a cleared board.
#include "solve/CellIndices.h"
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "solve/StopTest.h"

namespace kabefuda::solve {

namespace {

// Composes with the limits' stop test and progress; false when stopped or nothing was found.
bool ComposeWithin(ComposeOptions options, const Limits& limits, Composition& result) {
  const StopTest stop(limits);
  options.Stop = stop.AsFunction();
  options.OnProgress = limits.OnProgress;
  try {
    if (!Compose(options, result)) return false;
  } catch (const SolveStopped&) {
    return false;
  }
  if (limits.OnProgress) limits.OnProgress(100);
  return true;
}

bool IsSideOfBoard(int side) { return side >= 1 && side <= MaxSide; }

}  // namespace

bool Generate(int rows, int cols, uint64_t seed, Board& out, const Limits& limits) {
  if (!IsSideOfBoard(rows) || !IsSideOfBoard(cols)) return false;
  ComposeOptions options;
  options.Rows = rows;
  options.Cols = cols;
  options.Seed = seed;
  // Plain reasoning only: composing is quicker without trial, and every problem made this way
  // can be solved step by step with hints.
  options.TrialBudget = 0;
  Composition result;
  if (!ComposeWithin(options, limits, result)) return false;
  BoardFromPuzzle(result.Problem, out);
  return true;
}

bool MakeProblem(int rows, int cols, Difficulty level, uint64_t seed, Board& out, Verdict& verdict,
                 const Limits& limits) {
  if (!IsSideOfBoard(rows) || !IsSideOfBoard(cols) || level == Difficulty::Search) return false;
  Composition result;
  if (!ComposeWithin(OptionsForLevel(rows, cols, level, seed), limits, result)) return false;
  BoardFromPuzzle(result.Problem, out);
  verdict = Verdict{};
  verdict.Kind = VerdictKind::Unique;
  verdict.Solution = result.Solution;
  verdict.Grade = result.Grade.Grade;
  verdict.TrialSteps = result.Grade.TrialSteps;
  return true;
}

}  // namespace kabefuda::solve

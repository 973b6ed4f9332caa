// Generate: the composer's method (see Generator.h) with the window's stop test, written onto a
// cleared board.
#include "solve/Generator.h"
#include "solve/Judge.h"
#include "solve/StopTest.h"

namespace kabefuda::solve {

bool Generate(int rows, int cols, uint64_t seed, Board& out, const Limits& limits) {
  if (rows < 1 || rows > MaxSide || cols < 1 || cols > MaxSide) return false;
  const StopTest stop(limits);
  ComposeOptions options;
  options.Rows = rows;
  options.Cols = cols;
  options.Seed = seed;
  // Plain reasoning only: composing is quicker without trial, and every problem made this way
  // can be solved step by step with hints.
  options.TrialBudget = 0;
  options.Stop = stop.AsFunction();
  options.OnProgress = limits.OnProgress;
  Composition result;
  try {
    if (!Compose(options, result)) return false;
  } catch (const SolveStopped&) {
    return false;
  }
  BoardFromPuzzle(result.Problem, out);
  if (limits.OnProgress) limits.OnProgress(100);
  return true;
}

}  // namespace kabefuda::solve

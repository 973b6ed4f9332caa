// Grading: the local rules, then every rule with trial, each from the empty board.
#include "solve/Grading.h"

#include <algorithm>

#include "board/UserText.h"
#include "solve/Solver.h"
#include "solve/StopTest.h"

namespace kabefuda::solve {

namespace {
bool IsComplete(const Colouring& colours) { return std::find(colours.begin(), colours.end(), csWhite) == colours.end(); }

// Both tests are needed: reasoning can end without failing and still leave cells white, which
// means undecided.
bool LocalRulesDecide(const Puzzle& puzzle, const std::function<bool()>& stop) {
  Colouring colours;
  Solver local(puzzle, Rules::Local);
  if (stop) local.SetStopTest(stop);
  return local.Reason(false, colours) && IsComplete(colours);
}

}  // namespace

// Tries the cheapest reasoning first and returns at the first that completes the board, which is
// what makes the grade the lowest level that fits. The second solver starts from an empty
// colouring and takes nothing over from the local pass.
Grading GradePuzzle(const Puzzle& puzzle, const std::function<bool()>& stop) {
  if (LocalRulesDecide(puzzle, stop)) return {Difficulty::Easy, 0};
  Colouring colours;
  Solver all(puzzle, Rules::All);
  if (stop) all.SetStopTest(stop);
  int steps = 0;
  if (!all.Reason(true, colours, &steps) || !IsComplete(colours)) return {Difficulty::Search, 0};
  // Trial was allowed but may not have been needed: zero steps means the rules alone finished,
  // hence Medium.
  return steps == 0 ? Grading{Difficulty::Medium, 0} : Grading{Difficulty::Hard, steps};
}

// Solve's reasoning is Reason(true, ...) from the empty board, as GradePuzzle's: it decided every
// cell exactly when that would, with the same trial steps.
Grading GradeSolved(const Puzzle& puzzle, const SolveReport& report, const std::function<bool()>& stop) {
  if (LocalRulesDecide(puzzle, stop)) return {Difficulty::Easy, 0};
  if (!report.ByReasoning) return {Difficulty::Search, 0};
  return report.TrialDeductions == 0 ? Grading{Difficulty::Medium, 0} : Grading{Difficulty::Hard, report.TrialDeductions};
}

// Turns a stop into a grade instead of letting SolveStopped through, so a caller sees Search both
// for a problem beyond trial and for grading cut short; only reason tells them apart, and it is
// written in the second case alone.
Grading GradeWithinBudget(const Puzzle& puzzle, const Limits& limits, const std::function<bool()>& stop,
                          std::string* reason) {
  Limits budget;
  // Only the grading time is copied; the other limits keep their defaults, and the caller's own
  // limits act through stop.
  budget.TimeLimitSeconds = limits.GradingSeconds;
  const StopTest gradingStop(budget);
  try {
    // The caller's stop is asked first, and either one ends the grading with the same exception
    // and the same reason text.
    return GradePuzzle(puzzle, [&] { return stop() || gradingStop.ShouldStop(); });
  } catch (const SolveStopped&) {
    if (reason) *reason = "grading stopped before trial finished";
    return {Difficulty::Search, 0};
  }
}

const char* LevelName(Difficulty level) {
  switch (level) {
    case Difficulty::Easy: return KABEFUDA_TRANSLATE_NOOP("Core", "やさしい");
    case Difficulty::Medium: return KABEFUDA_TRANSLATE_NOOP("Core", "ふつう");
    case Difficulty::Hard: return KABEFUDA_TRANSLATE_NOOP("Core", "むずかしい");
    case Difficulty::Search: break;
  }
  // Reached by Search; with no default label in the switch, a compiler can warn when a new level
  // is left out.
  return KABEFUDA_TRANSLATE_NOOP("Core", "むずかしいより上");
}

// LevelOfWord compares against these words, so changing one also changes what is accepted as
// input.
const char* LevelWord(Difficulty level) {
  switch (level) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Medium: return "medium";
    case Difficulty::Hard: return "hard";
    case Difficulty::Search: break;
  }
  return "search";
}

// The match is exact, capitals included. "search" is refused because Search is not among the
// candidates, and level keeps its old value on false.
bool LevelOfWord(const std::string& word, Difficulty& level) {
  for (Difficulty candidate : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
    if (word == LevelWord(candidate)) {
      level = candidate;
      return true;
    }
  return false;
}

}  // namespace kabefuda::solve

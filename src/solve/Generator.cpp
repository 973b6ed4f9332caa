// The maker's course: stages 1 to 5 of Generator.h in turn, attempt after attempt, each finished
// problem confirmed by the complete search and graded; and its random numbers.
#include "solve/Generator.h"

#include <algorithm>
#include <ostream>

#include "solve/ComposeStages.h"

namespace kabefuda::solve {

// The state only ever grows by a fixed odd step, wrapping modulo 2^64, and the mixing works on a
// copy. Changing a constant, a shift or their order would change the problem every seed gives.
uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Takes exactly one draw per call, so an extra call anywhere shifts every later choice made from
// the same seed. A bound of 0 would divide by zero.
int Random::Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }

ComposeOptions OptionsForLevel(int rows, int cols, Difficulty level, uint64_t seed) {
  ComposeOptions options;
  options.Rows = rows;
  options.Cols = cols;
  options.Seed = seed;
  options.TrialBudget = 0;
  options.Reasoning = level == Difficulty::Easy ? Rules::Local : Rules::All;
  options.MaxRoomCells = level == Difficulty::Easy ? kEasyMaxRoomCells : kMaxRoomCells;
  // Integer division, with 3 as the floor: 10 x 10 gives 100 / 200 = 0 and so 3, while 40 x 40
  // gives 1600 / 200 = 8.
  options.TrialSteps = level == Difficulty::Hard ? std::max(3, rows * cols / 200) : 0;
  options.Level = level;
  return options;
}

bool Compose(const ComposeOptions& options, Composition& result, std::ostream* log) {
  using namespace composing;
  // One generator serves all attempts and is not seeded again, so a failed attempt leaves it
  // further along and the next one draws a different layout.
  Random random(options.Seed);
  for (int attempt = 1; attempt <= options.MaxAttempts; ++attempt) {
    Puzzle p = MakeRooms(options.Rows, options.Cols, random, options.MaxRoomCells);
    Colouring solution;
    if (!MakeColouring(p, options.GreenPercent, random, solution, options.Stop)) {
      if (log) *log << "attempt " << attempt << ": no colouring fits the rooms\n";
      continue;
    }
    if (options.OnProgress) options.OnProgress(10);
    if (!MakeDecidable(p, solution, options, random)) {
      if (log) *log << "attempt " << attempt << ": reasoning does not decide every cell\n";
      continue;
    }
    if (options.OnProgress) options.OnProgress(50);
    JoinSmallRooms(p, solution, options, random);
    PollStop(options);
    RemoveClues(p, solution, options, random);
    // The stage runs only when trial steps are asked for; its failure costs the whole attempt, as
    // the clues already removed are not put back.
    if (options.TrialSteps > 0 && !RemoveCluesForTrial(p, solution, options, random)) {
      if (log) *log << "attempt " << attempt << ": trial decides fewer than " << options.TrialSteps << " cells\n";
      continue;
    }
    if (options.OnProgress) options.OnProgress(90);
    Solver solver(p);
    LetStop(solver, options);
    result.Report = solver.Solve();
    // Being unique is not enough: the one solution must also be the colouring the clues were taken
    // from, since that colouring is what the caller receives.
    if (result.Report.Solutions != 1 || result.Report.Solution != solution) {
      if (log) *log << "attempt " << attempt << ": the solver disagrees with the composed solution\n";
      continue;
    }
    if (options.Level) {
      result.Grade = GradeSolved(p, result.Report, options.Stop);
      // The trial count is tested again here because grading counts the steps over the whole
      // finished problem. Without a level this block is skipped and result.Grade stays as it was
      // passed in.
      if (result.Grade.Grade != *options.Level || result.Grade.TrialSteps < options.TrialSteps) {
        if (log) *log << "attempt " << attempt << ": graded " << LevelWord(result.Grade.Grade) << "\n";
        continue;
      }
    }
    // Moving is safe only here, after the last check. A false return leaves Problem and Solution
    // untouched, though Report may hold a rejected attempt's result.
    result.Problem = std::move(p);
    result.Solution = std::move(solution);
    result.Attempts = attempt;
    return true;
  }
  return false;
}

}  // namespace kabefuda::solve

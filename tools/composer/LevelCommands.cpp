// composer make and composer grade (see LevelCommands.h).
#include "LevelCommands.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "Arguments.h"
#include "TextFormat.h"
#include "solve/Grading.h"

namespace kabefuda::composer {

using solve::Difficulty;
using solve::Verdict;
using solve::VerdictKind;

namespace {

// Returns 2 so that a caller can end with return Usage(); a failure after the arguments were
// accepted gives 1 instead.
int Usage() {
  std::cerr << "usage: composer make ROWS COLS --level easy|medium|hard [--seed N]\n"
               "       composer grade FILE...\n";
  return 2;
}

// The level, or the verdict when there is no unique solution, or why grading stopped.
std::string LevelLine(const Verdict& verdict) {
  switch (verdict.Kind) {
    case VerdictKind::Unique:
      // Search covers two cases that only Reason tells apart: empty when trial steps were not
      // enough, filled when grading stopped before it could tell.
      if (verdict.Grade != Difficulty::Search) return solve::LevelWord(verdict.Grade);
      return verdict.Reason.empty() ? "beyond hard (search needed)" : "undecided (" + verdict.Reason + ")";
    case VerdictKind::Several: return "several solutions";
    case VerdictKind::None: return "no solution";
    case VerdictKind::Stopped:
    case VerdictKind::BadBoard: break;
  }
  return "undecided (" + verdict.Reason + ")";
}

}  // namespace

// Reads Grade and never Kind, so the caller must already know that the solution is unique; for
// other verdicts the words would mean nothing.
std::string GradeText(const Verdict& verdict) {
  switch (verdict.Grade) {
    case Difficulty::Easy: return "easy: local reasoning suffices";
    case Difficulty::Medium: return "medium: reasoning with connectivity suffices";
    case Difficulty::Hard: return "hard: reasoning with " + std::to_string(verdict.TrialSteps) + " trial steps";
    case Difficulty::Search: break;
  }
  return verdict.Reason.empty() ? "beyond hard: search needed" : "not graded (" + verdict.Reason + ")";
}

int MakeAtLevel(int argc, char** argv) {
  // The shortest valid call has six arguments: composer make 10 10 --level easy. This also makes
  // argv[2] and argv[3] safe to read below.
  if (argc < 6) return Usage();
  uint64_t seed = std::random_device{}();
  bool levelGiven = false;
  Difficulty level = Difficulty::Easy;
  std::string refusal;
  const auto rows = WholeNumberFor("ROWS", argv[2], 1, MaxSide, refusal);
  const auto cols = WholeNumberFor("COLS", argv[3], 1, MaxSide, refusal);
  if (!rows || !cols) return UsageSaying(Usage, refusal);
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    // LevelOfWord fills level as part of the test. A missing or unknown level word fails the
    // condition and ends in the usage text below.
    if (arg == "--level" && i + 1 < argc && solve::LevelOfWord(argv[i + 1], level)) {
      levelGiven = true;
      ++i;
    } else if (arg == "--seed" && i + 1 < argc) {
      const auto value = WholeNumberFor("--seed", argv[++i], 0, UINT64_MAX, refusal);
      if (!value) return UsageSaying(Usage, refusal);
      seed = *value;
    } else {
      return Usage();
    }
  }
  // Six arguments can be reached without a level, as in make 10 10 --seed 5, and level would then
  // still hold its initial Easy.
  if (!levelGiven) return Usage();
  auto board = std::make_unique<Board>();
  Verdict verdict;
  if (!solve::MakeProblem(static_cast<int>(*rows), static_cast<int>(*cols), level, seed, *board, verdict)) {
    std::cerr << "no " << solve::LevelWord(level) << " problem of " << *rows << " x " << *cols << " found (seed " << seed
              << ")\n";
    return 1;
  }
  // The summary goes to standard error so that standard output holds the puzzle text alone and can
  // be redirected to a file. Naming the seed lets a randomly seeded run be repeated.
  std::cerr << *rows << " x " << *cols << ", seed " << seed << ": " << GradeText(verdict) << "\n";
  std::cout << PuzzleText(*board);
  return 0;
}

int GradeFiles(int argc, char** argv) {
  if (argc < 3) return Usage();
  solve::Limits limits;
  limits.GradingSeconds = 0;  // the grade in full, however long trial takes
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    PuzzleTextContent content;
    // The call has already printed this file's line, so only the status is set and the remaining
    // files are still graded.
    if (!ReadPuzzleFileOrSayWhy(name, content)) {
      status = 1;
      continue;
    }
    const Verdict verdict = solve::Judge(*content.Grid, limits);
    std::cout << name << ": " << LevelLine(verdict) << "\n";
    if (verdict.Kind != VerdictKind::Unique || verdict.Grade == Difficulty::Search) status = 1;
  }
  return status;
}

}  // namespace kabefuda::composer

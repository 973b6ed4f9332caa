// The long work of judging and making (solve/Judge.h), as jobs: each holds what it needs (a copy of
// the problem on show, a size and a seed) and runs on any thread, off the window's, stopping
// within a tenth of a second when its limits say so. The judging service hands them out
// (Judging.h) and takes their results back; the window's runner runs them (app/LongWork.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/Board.h"
#include "solve/Judge.h"
#include "solve/RedundantClues.h"
#include "solve/SettledCells.h"

namespace kabefuda {

// A judgement to run: a copy of the problem on show, safe to read on any thread.
struct JudgeJob {
  std::shared_ptr<const Board> Problem;
  // The problem's text: what the verdict is of, the key of the verdict kept.
  std::string ProblemText;
  // Runs on any thread; stops within a tenth of a second when limits say so.
  solve::Verdict Run(const solve::Limits& limits) const;
};

// The live check's analysis to run: the cells settled in every solution of a copy of the problem
// on show, safe to read on any thread.
struct SettleJob {
  std::shared_ptr<const Board> Problem;
  std::string ProblemText;  // what the settlement is of
  solve::Settlement Run(const solve::Limits& limits) const;
};

// The clues that are not needed (solve/RedundantClues.h) of a copy of the problem on show, safe to
// read on any thread: the live check looks for them once it has found the problem unique, and the
// command that removes one asks for the first of them when no such look is kept.
struct RedundantJob {
  std::shared_ptr<const Board> Problem;
  std::string ProblemText;  // what the clues found are of
  solve::RedundantClues Run(const solve::Limits& limits) const;
  // Only as far as the first removable clue (solve::LookForFirstRedundantClue).
  solve::RedundantClues RunFirst(const solve::Limits& limits) const;
};

// Making a problem with a unique solution of a board's size, on any thread.
struct MakeJob {
  int Rows = 0;
  int Cols = 0;
  uint64_t Seed = 0;
  // The problem made (walls and clues on an emptied board), or null when stopped.
  std::shared_ptr<Board> Run(const solve::Limits& limits) const;
};

// A problem made at a level, with its verdict (which holds the solution, kept for the hints and
// for showing the solution). A null problem when stopped or none was found.
struct MadeProblem {
  std::shared_ptr<Board> Problem;
  solve::Verdict Verdict;
};

// Making a problem of rows x cols cells graded at level (Easy, Medium or Hard), on any thread.
struct LevelJob {
  int Rows = 0;
  int Cols = 0;
  solve::Difficulty Level = solve::Difficulty::Easy;
  uint64_t Seed = 0;
  MadeProblem Run(const solve::Limits& limits) const;
};

// The jobs of board's problem (walls and clues; cell states are ignored), of its size.
JudgeJob JudgeJobFor(const Board& board);
SettleJob SettleJobFor(const Board& board);
RedundantJob RedundantJobFor(const Board& board);
MakeJob MakeJobFor(const Board& board, uint64_t seed);

}  // namespace kabefuda

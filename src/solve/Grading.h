// The levels of a problem, each defined by the reasoning that decides every cell of it. A
// problem gets the lowest level whose reasoning decides every cell:
//
//   Easy    the local rules alone, each looking at one thing at a time: a room (its number, no
//           two of its greens side by side, no yellow run crossing it from one yellow cell
//           outside to another), a pair of side neighbours (a green's neighbours are yellow),
//           or a run (a run across three rooms with one open cell left: that cell is green).
//   Medium  the local rules and connectivity: an open area with no yellow cell, cut off from
//           the yellow cells by greens, is green; an open cell whose green would cut yellow
//           cells apart is yellow.
//   Hard    the above and trial: an open cell is given one colour and reasoned from with the
//           rules of Medium; when a rule breaks, the cell has the other colour. One cell at a
//           time, never a trial inside a trial.
//   Search  beyond the levels: trial stops short too, and only the complete search shows the
//           solution to be the only one.
//
// Each level's reasoning is sound and reaches the same end in any order (a rule that decides a
// cell still decides it once more is known), so the level does not depend on the order in
// which cells are looked at. The trial steps of a Hard problem are counted in one fixed order:
// the open cells in reading order, over and over, each cell trial decides followed by every
// rule until nothing more follows.
#pragma once

#include <functional>
#include <string>

#include "solve/Judge.h"
#include "solve/Puzzle.h"
#include "solve/Solver.h"

namespace kabefuda::solve {

struct Grading {
  Difficulty Grade = Difficulty::Search;
  int TrialSteps = 0;  // Hard: the cells decided by trial
};

// Precondition: puzzle is indexed and has exactly one solution (reasoning is sound, so a
// problem it completes has no other; with no solution at all the grade would mean nothing).
// Throws SolveStopped when stop (if given) returns true.
Grading GradePuzzle(const Puzzle& puzzle, const std::function<bool()>& stop = {});

// The same grade, given what Solver::Solve with every rule and its default options reported on
// the puzzle: its reasoning and trial are the ones grading would repeat, so only the local rules
// run again (the maker grades every problem it has just solved, and on a large board that trial
// was a second pass over the whole board).
Grading GradeSolved(const Puzzle& puzzle, const SolveReport& report, const std::function<bool()>& stop = {});

// The grade as Judge gives it: within limits.GradingSeconds of its own (0: as long as it takes)
// and until stop says so. Cut short, the grade is Search and reason (if given) says why.
Grading GradeWithinBudget(const Puzzle& puzzle, const Limits& limits, const std::function<bool()>& stop,
                          std::string* reason);

// The level's word in the composer's output and options: "easy", "medium", "hard", "search".
const char* LevelWord(Difficulty level);

// Reads "easy", "medium" or "hard". False for anything else.
bool LevelOfWord(const std::string& word, Difficulty& level);

}  // namespace kabefuda::solve

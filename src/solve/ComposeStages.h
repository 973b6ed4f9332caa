// The maker's stages (Generator.h lists them) and what they share, for the files that hold one
// stage each: MakeRooms.cpp and MakeColouring.cpp (stage 1), MakeDecidable.cpp (2),
// JoinSmallRooms.cpp (3), RemoveClues.cpp (4), RemoveCluesForTrial.cpp (5), and the estimates of
// what reasoning decides after a change, which stages 2 to 5 judge their changes by
// (ComposeEstimates.cpp). Generator.cpp runs the stages in turn. Not for use outside the maker.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "solve/Generator.h"
#include "solve/Puzzle.h"
#include "solve/RoomCountRule.h"
#include "solve/Solver.h"

namespace kabefuda::solve::composing {

// --- shared by the stages ---

struct Bounds {
  int Top, Left, Bottom, Right;  // rows Top..Bottom-1, columns Left..Right-1
};

// The order of rooms in a Puzzle: by their top-left cells, row by row. An object rather than a
// function, so that the sorts and merges that take it inline the comparison: sorting rooms is
// much of the walk's work on a large board.
struct RoomOrder {
  bool operator()(const RoomRect& a, const RoomRect& b) const {
    return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
  }
};
inline constexpr RoomOrder ComesFirst{};

// Throws SolveStopped when the stop test (if any) says so: composing a large board takes long
// enough that every stage asks it as it goes.
inline void PollStop(const std::function<bool()>& stop) {
  if (stop && stop()) throw SolveStopped{};
}
inline void PollStop(const ComposeOptions& options) { PollStop(options.Stop); }

// Tiles the cells of region (a union of rectangles lying within bounds) with random rooms,
// adding them to p.Rooms in the order of their top-left cells (MakeRooms.cpp).
void TileRegion(Puzzle& p, std::vector<char> region, const Bounds& bounds, Random& random, int maxCells);

// Joins room k with a side neighbour of the same extent when the union is still a small room
// (at most 5 long, 3 wide and maxCells cells) whose lines the solution breaks (MakeDecidable.cpp).
// Precondition: p's clues are the solution's.
bool MergeRoom(Puzzle& p, const Colouring& solution, int k, Random& random, int maxCells);

// --- the estimates (ComposeEstimates.cpp) ---

bool IsDecided(const Colouring& colours);
int CountDecided(const Colouring& known);

// Reasoning alone decides every cell, leaving at most trialBudget cells to trial.
bool SolvesByReasoning(const Solver& solver, int trialBudget);

// The number of cells reasoning decides, and what it decides: plain reasoning, and once only a
// few cells (kFewCellsLeft) are left, shallow trial within the budget.
constexpr int kFewCellsLeft = 64;
int DecidedCells(const Solver& solver, int trialBudget, Colouring& known);
int DecidedCells(const Puzzle& p, const ComposeOptions& options, Colouring& known);

// A solver that reasons over a whole large board answers the stop test, so that a cancel does
// not wait for it.
void LetStop(Solver& solver, const ComposeOptions& options);

// Far enough around a change that the rooms there and their neighbours are reasoned afresh: the
// walk only compares estimates with each other and confirms the last one.
constexpr int kMargin = 4;
// Far enough that cells given beyond it rarely decide anything reasoning would not decide
// itself: joins and clue removals are kept on the estimate alone, so it should be near the truth.
constexpr int kJudgeMargin = 16;

// The cells of the box `around`, widened by margin on every side within the board.
std::vector<int> CellsNear(const Puzzle& p, const Bounds& around, int margin = kMargin);
// The cells around room k that judging a change to it reasons over again.
std::vector<int> CellsNearRoom(const Puzzle& p, int k);
// The cells within kMargin rows and columns of a cell known leaves open.
std::vector<char> NearOpenCells(const Puzzle& p, const Colouring& known);

// An estimate of the cells reasoning decides after a change, reasoning again only near it.
int DecidedNearChange(const Puzzle& before, const Colouring& beforeSolution, const Colouring& beforeKnown,
                      const Puzzle& after, const Colouring& afterSolution, Colouring& afterKnown, Rules rules,
                      int margin = kMargin);
// Whether reasoning, estimated near room k, still decides every cell of a solved problem.
bool DecidedNearRoom(const Solver& solver, const Puzzle& p, const Colouring& solution, int k);

// --- clues taken away and given back (RemoveClues.cpp), for stages 4 and 5 ---

using RemovedClues = std::vector<std::pair<int, int>>;  // (room, clue)

// Gives back the clues of pending whose rooms lie near the cells known leaves open, or all of
// them when none does, and moves them from pending to restored.
void GiveBackCluesNearOpenCells(Puzzle& p, const Colouring& known, RemovedClues& pending, RemovedClues& restored);

// --- the stages after the first ---

bool MakeDecidable(Puzzle& p, Colouring& solution, const ComposeOptions& options, Random& random);
void JoinSmallRooms(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random);
void RemoveClues(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random);
bool RemoveCluesForTrial(Puzzle& p, const Colouring& solution, const ComposeOptions& options, Random& random);

}  // namespace kabefuda::solve::composing

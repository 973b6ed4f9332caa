// Where the next clue goes: for a problem with several solutions, one number for a room without
// one that settles the most open cells while at least one solution stays. "Open" and "settled"
// are the live check's (SettledCells.h): a cell is settled when every solution gives it the same
// colour.
//
// How: the settled cells of the problem as it stands, and two of its solutions S and T (Judge).
// Every room without a number that holds an open cell is a candidate, with each number it can
// hold. The counts S and T give it come first, as either keeps that solution; among them, a
// number on which S and T disagree rules one of them out, so those rooms come first, then rooms
// with more open cells; the room's other numbers follow in the same order (they may leave no
// solution, which the analysis says). The candidates are tried in that order with the settled
// cells of the problem with the number set, at most kCandidatesTried of them (shared among a
// few threads, AdviceThreads.h), and the one that settles the most cells wins (the first of
// equals); a number that leaves no solution is never proposed. A candidate that leaves one
// solution settles every open cell: nothing after it can do better, so the trying stops there.
// On a small board every candidate is tried, and the proposal is the best number there is.
#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Positions.h"
#include "solve/ClueOnBoard.h"
#include "solve/Judge.h"
#include "solve/SettledCells.h"

namespace kabefuda::solve {

// The candidates tried at most, which bounds the time a proposal takes on a large board (each is
// one analysis of the live check).
constexpr int kCandidatesTried = 48;

struct NextClue {
  // The problem as it stands: Several when a proposal was looked for; Unique, None, BadBoard, or
  // Stopped (cancelled or out of time before the problem's own settled cells were known).
  VerdictKind Kind = VerdictKind::Stopped;
  bool Found = false;  // a number that settles at least one more cell, in Clue
  ClueOnBoard Clue;
  int OpenBefore = 0;    // open cells of the problem as it stands
  int NewlySettled = 0;  // Found: the open cells the number settles (OpenBefore - open after)
  bool LeavesOneSolution = false;  // Found: with the number the solution is unique
  int Candidates = 0;       // candidates there were (at most kCandidatesTried of them are tried)
  int CandidatesTried = 0;  // analyses of the problem with a candidate set
  // Several: the cells where two solutions differ (Judge's Verdict::Differences), for the window
  // to show beside the proposal.
  std::vector<Cell> Differences;
  std::string Reason;  // why nothing was found, or why the search stopped
};

// board: walls and clues as the editor left them (cell states ignored). Limits bound the whole
// proposal; a stop while candidates are tried keeps the best found so far. No number above
// largestNumber is proposed (the editor's clue picker offers fewer numbers than a file holds).
// settled, when given, is the problem's settled cells as the live check found them, which are not
// looked for again. Preconditions: 0 <= largestNumber <= kMaxClue; settled is of board's problem.
NextClue ProposeNextClue(const Board& board, const Limits& limits = {}, int largestNumber = kMaxClue,
                         const Settlement* settled = nullptr);

}  // namespace kabefuda::solve
